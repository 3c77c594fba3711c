/*
 * Turns names into paths, moves bytes to and from files, and checks what those bytes hold.
 * Failures come back as false, an empty path or nullopt, and only a failed write is logged here.
 * ReadEnvelope hands on just the inner record, which Deserialize then turns into a typed value.
 */
#include "core/Serializer.h"

#include "engine/Files.h"
#include "engine/Text.h"

#include <algorithm>

namespace Vantoro {

namespace {

// A profile file is a few kilobytes; anything far larger is not one of ours.
constexpr std::size_t MAX_FILE = std::size_t{16} * 1024 * 1024;

} // namespace

std::string Serializer::PathOf(std::string_view fileName) {
    auto folder = Files::DataFolder();
    auto name = Files::EncodeName(fileName);
    if (folder.empty() || !name)
        return {};
    return Files::Join(folder, *name + ".dat");
}

bool Serializer::WriteFile(std::string_view fileName, const std::vector<std::uint8_t>& bytes) {
    auto path = PathOf(fileName);
    if (path.empty()) {
        Log::Error("Can't save {0}: no data folder, or the name is too long", fileName);
        return false;
    }
    if (!Files::WriteAtomically(path, Codec::AsText(bytes), true)) {
        Log::Error("Can't write {0}", path);
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> Serializer::ReadFile(std::string_view fileName) {
    auto path = PathOf(fileName);
    if (path.empty())
        return std::nullopt;
    auto text = Files::Read(path, MAX_FILE);
    if (!text)
        return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<Json> Serializer::ReadEnvelope(std::span<const std::uint8_t> bytes, std::string_view typeName,
                                             const std::vector<std::string>& fields) {
    auto envelope = Json::Parse(Codec::AsText(bytes));
    if (!envelope || !envelope->IsObject())
        return std::nullopt;
    auto* type = envelope->Find("type");
    auto* record = envelope->Find("record");
    if (!type || !type->IsString() || !record || !record->IsObject())
        return std::nullopt;
    // A matching type name is enough, even if fields are missing. Under another name, every field
    // must be present: a record of x, y, z and w reads as Vector3Serializable, one of x and y
    // doesn't. With no fields to look for, all_of is true and any record object passes.
    bool sameType = *type->GetString() == typeName;
    bool holdsEveryField =
        std::all_of(fields.begin(), fields.end(), [&](auto& field) { return record->Find(field) != nullptr; });
    if (!sameType && !holdsEveryField)
        return std::nullopt;
    // Returns a copy, because record points into envelope, which ends with this call.
    return *record;
}

std::string Vector3Serializable::ToString() const {
    return Format("[ POSITION: X: {0} Y: {1} Z: {2} ]{3}", x, y, z, "\n");
}

} // namespace Vantoro
