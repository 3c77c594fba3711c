// What the game reads back from disk: the first byte picks the reader, the rest is the file. Save files read as
// their record or as nothing, and a record that reads must save and read back the same; the stored settings and
// the deployment settings read any file, damaged ones included; the key-value store's texts and the language files
// read any text.

#include "../Folder.h"
#include "../Input.h"
#include "core/DataManager.h"
#include "core/PlayerData.h"
#include "core/Serializer.h"
#include "engine/Config.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "localization/Language.h"
#include "localization/Utility.h"

#include <filesystem>
#include <fstream>

namespace Vantoro::Fuzz {
namespace {

// The folder is made on the first call and kept until the program ends, so the inputs of a run
// share it. It is declared before the path because the path is read out of it.
const std::string& FolderPath() {
    static const Folder folder("carrom-fuzz-stored");
    static const std::string path = folder.path.string();
    return path;
}

std::string WriteFile(std::string_view name, std::string_view bytes) {
    std::string path = FolderPath() + "/" + std::string(name);
    // An earlier input may have left a file of this name beside the path, so it goes first and
    // each input starts without one. Removing a file that isn't there is no error.
    std::filesystem::remove(path + ".damaged");
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before a reader opens the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

template <typename T>
void SaveFile(std::string_view bytes) {
    auto record = Serializer::Deserialize<T>(Codec::AsBytes(bytes));
    if (!record)
        return;
    auto saved = Serializer::Serialize(*record);
    auto again = Serializer::Deserialize<T>(saved);
    Expect(again.has_value(), "a saved record does not read back");
    // Records are compared by their saved bytes, so a field that Serialize leaves out would not be
    // noticed here.
    Expect(Serializer::Serialize(*again) == saved, "a saved record reads back changed");
    Expect(Serializer::Unzip<T>(Serializer::Zip(*record)).has_value(), "a zipped record does not unzip");
}

void StoredSettings(std::string_view bytes) {
    // The getters run on whatever the input left in the file, and their results don't matter. Only
    // the two values set afterwards have to survive.
    std::string path = WriteFile("settings", bytes);
    Settings settings(path);
    (void)settings.GetInt("coins");
    (void)settings.GetFloat("volume");
    (void)settings.GetString("token");
    settings.SetString("token", "kept");
    // 0.5 has an exact binary form, so the check below can compare with == once the value has been
    // through the file.
    settings.SetFloat("volume", 0.5f);
    Expect(settings.Save(), "the stored settings cannot be written");
    // A second object has to take the values from the file, since the first still holds them in
    // memory.
    Settings again(path);
    Expect(again.GetString("token") == "kept" && again.GetFloat("volume") == 0.5f,
           "the stored settings read back changed");
}

void Deployment(std::string_view bytes) {
    Config config;
    config.Declare("servicesUrl", Config::Kind::Text, "http://127.0.0.1:7531");
    config.Declare("matchSeconds", Config::Kind::Number, "30");
    config.Declare("ads", Config::Kind::Flag, "true");
    // Load may report any number of errors for a damaged file, but each must carry a text. The
    // three settings are then read under the kinds they were declared with.
    for (const std::string& error : config.Load(WriteFile("settings.conf", bytes)))
        Expect(!error.empty(), "an empty error");
    (void)config.Text("servicesUrl");
    (void)config.Number("matchSeconds");
    (void)config.Flag("ads");
}

// The number given to CutValue follows from the text's length and runs from -5 to 34: an empty
// text gives -5, 6 bytes give 1, and 45 bytes give 0.
void KeyValueTexts(std::string_view text) {
    (void)DataManager::Vector3FromString(text);
    (void)DataManager::QuaternionFromString(text);
    if (auto colour = DataManager::ColorFromString(text))
        (void)DataManager::ColorToString(*colour);
    for (const std::string& entry : DataManager::ConvertArrayDataToStringArray(text))
        (void)DataManager::ConvertDataToStringArray(entry);
    (void)DataManager::CutValue(std::string(text), static_cast<int>(text.size() % 40) - 5);
    // Only the decoded name is compared, not the text it came from. A name that EncodeName refuses
    // is passed over.
    if (auto name = Files::DecodeName(text))
        if (auto encoded = Files::EncodeName(*name))
            Expect(Files::DecodeName(*encoded) == name, "a key's file name reads back changed");
}

void LanguageFile(std::string_view text) {
    (void)ParseLanguageList(text);
    auto language = ReadRecord<Language>(text);
    if (!language)
        return;
    // The dictionary is built from data before Text looks a key up in it.
    language->BuildDictionary();
    (void)language->Text("PLAY");
    for (const KeyValue& entry : language->data)
        (void)Utility::ConvertToChanakya(entry.value);
}

using Reader = void (*)(std::string_view bytes);
// The first byte picks by position, so moving or inserting an entry changes which reader a stored
// input reaches.
constexpr Reader READERS[] = {
    SaveFile<Carrom::PlayerData>, SaveFile<PlayerProfileData>, StoredSettings, Deployment, KeyValueTexts, LanguageFile,
};

} // namespace

void Stored(Bytes bytes) {
    Input input(bytes);
    std::uint8_t choice = input.Byte();
    std::string_view rest = input.Rest();
    READERS[choice % std::size(READERS)](rest);
    // With six readers, a first byte of 6 or more also has the rest read as zipped player data: 7
    // runs the PlayerProfileData reader (7 % 6 = 1) and then Unzip.
    if (choice >= std::size(READERS))
        (void)Serializer::Unzip<Carrom::PlayerData>(rest);
}

} // namespace Vantoro::Fuzz
