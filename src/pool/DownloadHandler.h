#pragma once
// Pictures by link, turned into sprites: at most three downloads at a time, the rest waiting in the order they
// came, and a forced request going ahead of the queue and the limit. A request that asks for it keeps the picture
// on disc, under ImagePath of the data folder, and the copy is used instead of the link for 8 days after it was
// saved; after that the link is fetched again and a good picture replaces the copy.
//
// Every request hears back exactly once, in a later frame: with the sprite, or with nothing when the link failed,
// was not http or https, or did not give a picture (not a PNG or JPEG, or larger than a texture may be). Nothing
// is kept on disc for a failure. A cached copy that no longer reads as a picture is thrown away and the link is
// fetched instead. A request whose handler goes away before its answer hears nothing.
//
// The dates of the saved pictures are one stored setting, "GetImageData": Base64 of the serialized map from unique
// name to the moment of saving. They are instants of the wall clock, so a change of time zone ages no picture. A
// setting that doesn't read is taken for no dates, and the pictures it named are fetched again.
//
// One component is the instance; it survives scene loads, and a second one destroys its own object.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Texture.h"

#include <glm/vec4.hpp>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vantoro::Pool {

// A picture ready to be shown: the whole texture, placed by its bottom-left corner.
struct Sprite {
    std::shared_ptr<Texture> texture;
    // The part of the texture shown, in pixels: x, y from the bottom-left corner, then width and height.
    glm::vec4 rect{0};
    // The point the sprite is placed by, as a fraction of its size from the bottom-left corner.
    Vec2 pivot{0};

    // What an Image's source takes.
    std::string Image() const { return texture ? texture->Address() : std::string(); }
};

// One request for a picture.
struct ImageData {
    std::string imageUrl;
    // The picture's name in the cache; the link itself will do.
    std::string uniqueName;
    // Keep a copy on disc after a good download.
    bool wantToSave = false;
    // Goes ahead of the queue and the limit.
    bool isForceFully = false;
    // The sprite, or nothing after a failure.
    std::function<void(std::shared_ptr<Sprite>)> onGetImageCompletion;
};

class DownloadHandler : public Component {
public:
    // Downloads that run at once, not counting forced ones: enough for a screen's avatars, few enough that a slow
    // network is not shared out too thinly.
    static constexpr int MAX_RUNNING = 3;
    // Whole days a saved picture is used before its link is fetched again.
    static constexpr int DAYS_KEPT = 8;
    static constexpr const char* kFolderPath = "ImagePath";
    static constexpr const char* IMAGE_DATA_PREF = "GetImageData";

    using DateTime = std::chrono::sys_seconds;
    using ImageDates = std::map<std::string, DateTime>;

    // The live component; until one has woken, the first one found in the open scenes.
    static DownloadHandler* Instance();

    // Counted downloads under way.
    int runningApiCount = 0;
    // Waiting requests, oldest first.
    std::deque<std::shared_ptr<ImageData>> imageDataList;
    // Raised when a counted download ends; the queue step listens while the component is enabled.
    Event<> onApiComplete;

    // The saved pictures' dates; nothing when none are stored, or when the stored text doesn't read.
    static std::optional<ImageDates> GetImageData();
    static void SetGetImageData(const ImageDates& dates);

    void DownlaodImage(std::shared_ptr<ImageData> imageData);
    void ForceFullyDownloadImage(std::shared_ptr<ImageData> imageData);

    // <data folder>/<folderName>/<file name>; empty without a data folder or a file name.
    static std::string GetFilePath(std::string_view folderName, std::string_view uniqueName);
    // The unique name made into one file name, with ".png"; empty when the name is empty or too long for one.
    static std::string GetFileName(std::string_view uniqueName);
    // Whether the saved copy is young enough to be used instead of the link.
    static bool ValidateImage(const std::string& uniqueName);
    // Keeps the downloaded bytes and the date, unless a copy that is still valid is there already.
    static void SaveFile(std::string_view bytes, const std::string& uniqueName);
    // Deletes the saved copy of that unique name, when there is one.
    static void DeleteOldFile(const std::string& filename);

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct FetchProgress {
        float value = 0;
        bool done = false;
    };

    void QueueList();
    void GetImage(std::shared_ptr<ImageData> imageData, bool counted);
    Routine Download(std::shared_ptr<ImageData> imageData, std::string cachedPath, bool counted);
    Routine LogProgress(std::shared_ptr<FetchProgress> progress);

    static inline DownloadHandler* instance = nullptr;
    Subscription queueStep;
};

} // namespace Vantoro::Pool
