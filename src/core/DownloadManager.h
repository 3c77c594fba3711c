#pragma once
// The saved-data folders and the download of one link.
//
// Everything the game keeps for itself lives under SavedData of the data folder:
//
//     SavedData/KeyValueStorage/Int, Float, String     the game data's values, one <key>.dat file each
//     SavedData/Documends                              copies of downloaded documents (the folder is spelled so)
//
// A key or a link becomes one file name of its folder through Files::EncodeName, so nothing can reach outside it,
// and every file is replaced atomically. A key too long to be a file name is not stored, and says so in the log.
// Without a data folder nothing is written and the paths are empty.
//
// A download is a routine that its caller starts, or awaits, on one of its own components. It announces itself
// through three static events, carrying the request: OnStartDownload, then OnDownloading once a frame while the
// fetch runs (only when anybody listens), and OnEndDownload, after which the request holds the data or the failure.
// Every download that is not stopped ends so, failed or not; a stopped one cancels its transfer and says no more.
// Several downloads may run at once. The policies decide what the copy in Documends is for:
//
//     AlwaysDownload            fetches, and keeps no copy
//     Update                    fetches, and replaces the copy with what came
//     DownloadOrLoadFromDisc    reads the copy when there is one; otherwise fetches and keeps a copy
//
// Only http and https links are fetched; anything else is a failed download.

#include "core/DataManager.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro {

class DownloadManager {
public:
    enum class DownloadType { AlwaysDownload = 0, Update = 1, DownloadOrLoadFromDisc = 2 };

    // One download: what to fetch, how it is going, and what came.
    class DownloadParameters {
    public:
        DownloadParameters(std::string url, std::string name, DownloadType downloadType);

        std::string URL;
        // The caller's name for the request, for its own bookkeeping.
        std::string name;
        // The file link of the copy in Documends; empty under AlwaysDownload, or when the link is too long to name
        // a file.
        std::string localURL;
        DownloadType downloadType = DownloadType::AlwaysDownload;
        bool isNull = false;
        std::string error;
        bool downloading = false;
        float progress = 0;
        std::vector<std::uint8_t> bytes;
        std::string text;
        // The data as a picture, applied and ready to show; nothing when the data is not a picture.
        std::shared_ptr<Texture> texture;

        void SetData(std::vector<std::uint8_t> newBytes, std::string newText, std::shared_ptr<Texture> newTexture);
    };
    using Request = std::shared_ptr<DownloadParameters>;

    static inline Event<Request> OnStartDownload;
    static inline Event<Request> OnDownloading;
    static inline Event<Request> OnEndDownload;

    using GameData = std::map<std::string, DataManager::Data>;

    static void CheckDirectory();
    static void CheckKeyValueStorageDirectory();
    static void CheckDocumendsDirectory();
    static void DeleteKeyValuFromPersistentStorage();
    static void DeleteDocumendsFromPersistentStorage();

    // The folder of one type's values: "Int" for 1, "Float" for 2, "String" for any other type.
    static std::string KeyValueStorageFolder(std::int32_t typeId);
    // <data folder>/SavedData/KeyValueStorage/<folder>/<key>.dat, the folders made first; empty without a data
    // folder or when the key is too long to be a file name.
    static std::string GetKeyValueStoragePath(std::int32_t typeId, std::string_view key);
    // False (and logged) when the value could not be written; the old file is then as it was.
    static bool SaveString(std::int32_t typeId, std::string_view key, std::string_view value);
    // Empty when there is no such value.
    static std::string LoadString(std::int32_t typeId, std::string_view key);

    // Makes each type folder hold exactly the map's values of its type. Nothing for an absent map.
    static void SaveGameDataToDocumends(const std::optional<GameData>& gameDataDictionary);
    // Every value of the three type folders. A file whose name no key was encoded into, or that can't be read,
    // is passed over with a warning.
    static GameData LoadGameDataFromDocumends();

    static Routine Download(Request parameters);

    // Where a link's copy is kept: <data folder>/SavedData/Documends/<link>.dat; empty without a data folder or
    // when the link is too long to name a file.
    static std::string DocumendPath(std::string_view url);

private:
    static std::string SavedDataFolder();
    static std::string DocumendsFolder();
    static void KeepCopy(const DownloadParameters& parameters, std::string_view data);
};

} // namespace Vantoro
