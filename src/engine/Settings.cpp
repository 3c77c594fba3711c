/*
 * Keeps typed values in a map in memory and mirrors them to a JSON file with one section per kind.
 * Construction fills the map through Load; after that the getters answer from the map alone, while
 * the setters and deletes change it and raise dirty. Save is the one step that writes the file,
 * and it skips the write while dirty is down.
 */
#include "engine/Settings.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace Vantoro {

namespace {
// The file's three sections, one per kind of value.
constexpr const char* INTS = "int";
constexpr const char* FLOATS = "float";
constexpr const char* TEXTS = "text";
} // namespace

Settings::Settings(std::string filePath) : path(std::move(filePath)) {
    Load();
}

void Settings::Load() {
    auto contents = Files::Read(path, 16u << 20);
    if (!contents)
        return;
    auto json = Json::Parse(*contents);
    if (!json || !json->IsObject()) {
        Log::Warning("The settings file was damaged; it is set aside as {0}.damaged", path);
        // The next write goes to this same path, so the damaged bytes must leave it first or they
        // would be replaced.
        Files::SetAside(path);
        return;
    }
    // A key present in two sections ends with the later one's kind: text over float over int.
    // Values that do not read as their section's kind are skipped, and dirty stays down, so
    // loading alone leads to no write.
    if (auto* ints = (*json)[INTS].GetMembers())
        for (auto& [key, value] : *ints)
            if (auto number = value.GetInteger())
                values[key] = *number;
    if (auto* floats = (*json)[FLOATS].GetMembers())
        for (auto& [key, value] : *floats)
            if (auto number = value.GetNumber())
                values[key] = *number;
    if (auto* texts = (*json)[TEXTS].GetMembers())
        for (auto& [key, value] : *texts)
            if (auto* text = value.GetString())
                values[key] = *text;
}

int Settings::GetInt(const std::string& key, int fallback) const {
    auto found = values.find(key);
    if (found == values.end())
        return fallback;
    // A key of another kind counts as absent: after SetFloat("a", 2), GetInt("a", 7) gives 7
    // although HasKey("a") is true.
    auto* number = std::get_if<std::int64_t>(&found->second);
    return number ? static_cast<int>(*number) : fallback;
}

float Settings::GetFloat(const std::string& key, float fallback) const {
    auto found = values.find(key);
    if (found == values.end())
        return fallback;
    auto* number = std::get_if<double>(&found->second);
    return number ? static_cast<float>(*number) : fallback;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    auto found = values.find(key);
    if (found == values.end())
        return fallback;
    auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : fallback;
}

void Settings::SetInt(const std::string& key, int value) {
    values[key] = std::int64_t{value};
    dirty = true;
}

void Settings::SetFloat(const std::string& key, float value) {
    values[key] = static_cast<double>(value);
    dirty = true;
}

void Settings::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    dirty = true;
}

bool Settings::HasKey(const std::string& key) const {
    return values.count(key) != 0;
}

void Settings::DeleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so it must not cause a write.
    if (values.erase(key))
        dirty = true;
}

void Settings::DeleteAll() {
    values.clear();
    dirty = true;
}

bool Settings::Save() {
    if (!dirty)
        return true;
    // Lowered before the write is tried: after a failed write, Save does nothing until the next
    // change raises the flag.
    dirty = false;
    // A store without a path lives in memory only.
    if (path.empty())
        return true;
    Json ints = Json::Object(), floats = Json::Object(), texts = Json::Object();
    // SetFloat widened a float to double, so the cast back to float here is exact for a number it
    // stored.
    for (auto& [key, value] : values) {
        if (auto* number = std::get_if<std::int64_t>(&value))
            ints.Add(key, Json(static_cast<long long>(*number)));
        else if (auto* real = std::get_if<double>(&value))
            floats.Add(key, Json(static_cast<float>(*real)));
        else
            texts.Add(key, Json(std::get<std::string>(value)));
    }
    Json file = Json::Object();
    file.Set(INTS, std::move(ints));
    file.Set(FLOATS, std::move(floats));
    file.Set(TEXTS, std::move(texts));
    std::string error;
    if (!Files::WriteAtomically(path, file.Dump(), true, &error)) {
        Log::Error("The settings could not be saved: {0}", error);
        return false;
    }
    return true;
}

} // namespace Vantoro
