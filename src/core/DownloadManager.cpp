/*
 * Maps typed values and links to files under the saved-data folder, and runs downloads as routines
 * spread over frames. Paths are built from a folder and an encoded name, and an empty path means
 * there is nowhere to store. Saving and loading the game data both go folder by folder, and on
 * loading the folder alone decides a value's type. A download takes its data from the kept copy or
 * from a fetch, then fills the shared request before announcing the end.
 */
#include "core/DownloadManager.h"

#include "core/WebFetch.h"
#include "engine/Codec.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Text.h"

#include <set>

namespace Vantoro {

namespace {

constexpr std::string_view EXTENSION = ".dat";
constexpr std::int32_t TYPES[] = {DataManager::INT_TYPE, DataManager::FLOAT_TYPE, DataManager::STRING_TYPE};
constexpr std::string_view FILE_LINK = "file://";

// The folder a value of any type goes to: anything that is neither an integer nor a float is kept as text.
std::int32_t StoredType(std::int32_t typeId) {
    // A value of type 7, for example, is saved under String and so comes back from loading as type
    // 3.
    return typeId == DataManager::INT_TYPE || typeId == DataManager::FLOAT_TYPE ? typeId : DataManager::STRING_TYPE;
}

// One file name of a folder for a key or a link, with the extension; nothing when it is too long.
std::optional<std::string> FileNameOf(std::string_view key) {
    auto name = Files::EncodeName(key);
    if (!name)
        return std::nullopt;
    return *name + std::string(EXTENSION);
}

} // namespace

DownloadManager::DownloadParameters::DownloadParameters(std::string url, std::string name, DownloadType downloadType)
    : URL(std::move(url)), name(std::move(name)), downloadType(downloadType) {
    // Uses the member URL because the argument url has already been moved from. The link is set
    // whether or not a copy exists yet.
    if (downloadType != DownloadType::AlwaysDownload)
        if (auto path = DocumendPath(URL); !path.empty())
            localURL = std::string(FILE_LINK) + path;
}

void DownloadManager::DownloadParameters::SetData(std::vector<std::uint8_t> newBytes, std::string newText,
                                                  std::shared_ptr<Texture> newTexture) {
    bytes = std::move(newBytes);
    text = std::move(newText);
    texture = std::move(newTexture);
}

// Folders

std::string DownloadManager::SavedDataFolder() {
    auto root = Files::DataFolder();
    // An empty root stays empty and is not joined, so callers need only test the resulting string
    // to learn that there is no data folder.
    return root.empty() ? std::string() : Files::Join(root, "SavedData");
}

std::string DownloadManager::DocumendsFolder() {
    auto saved = SavedDataFolder();
    return saved.empty() ? std::string() : Files::Join(saved, "Documends");
}

std::string DownloadManager::KeyValueStorageFolder(std::int32_t typeId) {
    auto saved = SavedDataFolder();
    if (saved.empty())
        return {};
    auto type = StoredType(typeId);
    const char* folder = type == DataManager::INT_TYPE ? "Int" : type == DataManager::FLOAT_TYPE ? "Float" : "String";
    return Files::Join(saved, std::string("KeyValueStorage/") + folder);
}

void DownloadManager::CheckDirectory() {
    if (auto saved = SavedDataFolder(); !saved.empty())
        Files::MakeFolders(saved);
}

void DownloadManager::CheckKeyValueStorageDirectory() {
    CheckDirectory();
    for (auto typeId : TYPES)
        if (auto folder = KeyValueStorageFolder(typeId); !folder.empty())
            Files::MakeFolders(folder);
}

void DownloadManager::CheckDocumendsDirectory() {
    CheckDirectory();
    if (auto folder = DocumendsFolder(); !folder.empty())
        Files::MakeFolders(folder);
}

// Removes only the files. Values already loaded into DataManager's map stay there, and a later
// save writes them again.
void DownloadManager::DeleteKeyValuFromPersistentStorage() {
    if (auto saved = SavedDataFolder(); !saved.empty())
        Files::RemoveAll(Files::Join(saved, "KeyValueStorage"));
}

void DownloadManager::DeleteDocumendsFromPersistentStorage() {
    if (auto folder = DocumendsFolder(); !folder.empty())
        Files::RemoveAll(folder);
}

// Values

std::string DownloadManager::GetKeyValueStoragePath(std::int32_t typeId, std::string_view key) {
    CheckKeyValueStorageDirectory();
    auto folder = KeyValueStorageFolder(typeId);
    auto name = FileNameOf(key);
    if (folder.empty() || !name)
        return {};
    return Files::Join(folder, *name);
}

bool DownloadManager::SaveString(std::int32_t typeId, std::string_view key, std::string_view value) {
    auto path = GetKeyValueStoragePath(typeId, key);
    if (path.empty()) {
        Log::Error("Can't store the value {0}: no data folder, or the key is too long", key);
        return false;
    }
    if (!Files::WriteAtomically(path, value, true)) {
        Log::Error("Can't write the stored value {0}", path);
        return false;
    }
    return true;
}

std::string DownloadManager::LoadString(std::int32_t typeId, std::string_view key) {
    auto path = GetKeyValueStoragePath(typeId, key);
    if (path.empty())
        return {};
    // A missing file, an unreadable one and a stored empty string all give the same empty result.
    return Files::Read(path).value_or(std::string());
}

// Each value is replaced on its own and only then are the files of dropped keys removed, so a save cut short
// leaves every value old or new and loses none.
void DownloadManager::SaveGameDataToDocumends(const std::optional<GameData>& gameDataDictionary) {
    // An absent map means the data was never loaded, and must not be treated as an empty one: with
    // an empty map, the removal loop below clears all three folders.
    if (!gameDataDictionary)
        return;
    // Checked once up front, so a missing data folder logs one error and not one for each key.
    if (SavedDataFolder().empty()) {
        Log::Error("No data folder: the game data is not saved");
        return;
    }
    CheckKeyValueStorageDirectory();
    for (auto typeId : TYPES) {
        auto folder = KeyValueStorageFolder(typeId);
        // Holds encoded file names and not keys, so it can be compared directly with the folder's
        // listing.
        std::set<std::string> kept;
        for (auto& [key, data] : *gameDataDictionary) {
            if (StoredType(data.typeId) != typeId)
                continue;
            auto name = FileNameOf(key);
            if (!name) {
                Log::Error("The key {0} is too long to be saved", key);
                continue;
            }
            if (SaveString(typeId, key, data.value))
                kept.insert(*name);
            else if (Files::Exists(Files::Join(folder, *name)))
                kept.insert(*name); // the value of the last save is better than none
        }
        // Besides deleted keys, this removes the old file of a key whose type changed, which would
        // otherwise be loaded as a second value for that key.
        for (auto& name : Files::FileNames(folder))
            if (!kept.contains(name))
                Files::Remove(Files::Join(folder, name));
    }
}

DownloadManager::GameData DownloadManager::LoadGameDataFromDocumends() {
    GameData map;
    // DataManager keeps this empty map as loaded, so its later reads don't try the disk again.
    if (SavedDataFolder().empty())
        return map;
    CheckKeyValueStorageDirectory();
    for (auto typeId : TYPES) {
        auto folder = KeyValueStorageFolder(typeId);
        for (auto& name : Files::FileNames(folder)) {
            if (!EndsWith(name, EXTENSION))
                continue;
            // Cuts the extension off before decoding: of a name with 9 characters, the first 5 are
            // decoded.
            auto key = Files::DecodeName(std::string_view(name).substr(0, name.size() - EXTENSION.size()));
            auto value = Files::Read(Files::Join(folder, name));
            if (!key || !value) {
                Log::Warning("Passing over the stored value {0}", Files::Join(folder, name));
                continue;
            }
            // If two folders hold the same key, the one later in TYPES wins, so a String file
            // replaces an Int one.
            map[*key] = DataManager::Data{typeId, std::move(*value)};
        }
    }
    return map;
}

// Downloads

std::string DownloadManager::DocumendPath(std::string_view url) {
    auto folder = DocumendsFolder();
    auto name = FileNameOf(url);
    if (folder.empty() || !name)
        return {};
    return Files::Join(folder, *name);
}

void DownloadManager::KeepCopy(const DownloadParameters& parameters, std::string_view data) {
    if (parameters.downloadType == DownloadType::AlwaysDownload)
        return;
    auto path = DocumendPath(parameters.URL);
    if (path.empty())
        return;
    CheckDocumendsDirectory();
    // A failed copy is only a warning, because the download still delivers its data from memory.
    if (!Files::WriteAtomically(path, data, false))
        Log::Warning("Can't keep a copy of the download {0}", parameters.name);
}

// The request is taken by value, so the routine holds a share of it and it stays alive between
// frames even if the caller lets go.
Routine DownloadManager::Download(Request parameters) {
    OnStartDownload.Raise(parameters);
    // Waiting here puts at least one frame between the start and end events, even when the data
    // comes from disk.
    co_await NextFrame();

    std::optional<std::string> data;
    // A copy that is missing or can't be read leaves data empty, and the fetch below takes over.
    // Update skips this read, so it fetches each time.
    if (parameters->downloadType == DownloadType::DownloadOrLoadFromDisc)
        if (auto path = DocumendPath(parameters->URL); !path.empty())
            data = Files::Read(path);

    if (!data) {
        WebFetch fetch(parameters->URL);
        while (!fetch.IsDone()) {
            // With no listeners, progress and downloading are left alone until the transfer has
            // ended.
            if (!OnDownloading.Empty()) {
                parameters->downloading = true;
                parameters->progress = fetch.Progress();
                OnDownloading.Raise(parameters);
            }
            co_await NextFrame();
        }
        co_await NextFrame();
        if (fetch.Error().empty()) {
            // An empty body still counts as data, because the optional is set; only an error text
            // makes the download a failure.
            data = fetch.TakeBody();
            KeepCopy(*parameters, *data);
        } else {
            parameters->isNull = true;
            parameters->error = fetch.Error();
        }
    }

    parameters->downloading = false;
    if (data) {
        parameters->progress = 1;
        auto span = Codec::AsBytes(*data);
        // The bytes are copied and the picture decoded while the data is intact; the call below
        // moves it into the text, so these steps must come first.
        std::vector<std::uint8_t> bytes(span.begin(), span.end());
        auto texture = Texture::Decode(Codec::AsBytes(*data));
        parameters->SetData(std::move(bytes), std::move(*data), std::move(texture));
    }
    // Raised last, on success and failure alike, so listeners find the request complete.
    OnEndDownload.Raise(parameters);
}

} // namespace Vantoro
