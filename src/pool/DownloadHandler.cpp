#include "pool/DownloadHandler.h"

#include "core/Serializer.h"
#include "core/WebFetch.h"
#include "engine/Codec.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"

#include <algorithm>
#include <cstdio>

namespace Vantoro::Pool {

// The stored form of the dates: a list, since records hold no maps.
struct SavedPictureDate {
    std::string uniqueName;
    // Seconds since 1970 on the wall clock.
    std::int64_t savedAt = 0;
    VANTORO_RECORD(SavedPictureDate, uniqueName, savedAt)
};

struct SavedPictureDates {
    std::vector<SavedPictureDate> pictures;
    VANTORO_RECORD(SavedPictureDates, pictures)
};

namespace {

// A cached copy is what a download brought, and the network port brings no more than 32 MB.
constexpr std::size_t MAX_CACHED_FILE = 32u << 20;
// How often a running download reports to the log, in game seconds.
constexpr Seconds PROGRESS_PERIOD = 0.1;

Settings* Prefs() {
    return Engine::Exists() ? &Engine::Get().Prefs() : nullptr;
}

DownloadHandler::DateTime Now() {
    return std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
}

// For the log: the address without its query, which may carry a signature.
std::string_view Address(std::string_view url) {
    return url.substr(0, url.find('?'));
}

// "12.5%", the progress as the log shows it.
std::string Percent(float progress) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(progress) * 100);
    return buffer;
}

// Holds one of the limited places for as long as a counted download runs, however it ends: a download stopped
// with its handler's object gives its place back too, or the queue would stall for good.
class CountedPlace {
public:
    explicit CountedPlace(int* count) : count(count) {
        if (count)
            ++*count;
    }
    ~CountedPlace() { Release(); }
    CountedPlace(const CountedPlace&) = delete;
    CountedPlace& operator=(const CountedPlace&) = delete;

    // True when the place was held.
    bool Release() {
        if (!count)
            return false;
        --*count;
        count = nullptr;
        return true;
    }

private:
    int* count;
};

} // namespace

DownloadHandler* DownloadHandler::Instance() {
    if (instance)
        return instance;
    if (!Engine::Exists())
        return nullptr;
    auto& scenes = Engine::Get().Scenes();
    for (Scene* scene : {scenes.Active(), &scenes.Persistent()})
        if (scene)
            for (Object* root : scene->Roots())
                if (auto* found = root->GetComponentInChildren<DownloadHandler>(true))
                    return found;
    return nullptr;
}

// Dates

std::optional<DownloadHandler::ImageDates> DownloadHandler::GetImageData() {
    auto* prefs = Prefs();
    std::string text = prefs ? prefs->GetString(IMAGE_DATA_PREF) : std::string();
    if (text.empty())
        return std::nullopt;
    auto bytes = Codec::Base64Decode(text);
    auto stored = bytes ? Serializer::Deserialize<SavedPictureDates>(*bytes) : std::nullopt;
    if (!stored) {
        Log::Warning("The saved pictures' dates don't read; their pictures will be fetched again");
        return std::nullopt;
    }
    ImageDates dates;
    for (auto& picture : stored->pictures)
        dates[picture.uniqueName] = DateTime(std::chrono::seconds(picture.savedAt));
    return dates;
}

void DownloadHandler::SetGetImageData(const ImageDates& dates) {
    auto* prefs = Prefs();
    if (!prefs)
        return;
    SavedPictureDates stored;
    for (auto& [name, date] : dates)
        stored.pictures.push_back({name, date.time_since_epoch().count()});
    prefs->SetString(IMAGE_DATA_PREF, Codec::Base64Encode(Serializer::Serialize(stored)));
}

// Files

std::string DownloadHandler::GetFileName(std::string_view uniqueName) {
    auto name = uniqueName.empty() ? std::nullopt : Files::EncodeName(uniqueName);
    return name ? *name + ".png" : std::string();
}

std::string DownloadHandler::GetFilePath(std::string_view folderName, std::string_view uniqueName) {
    auto root = Files::DataFolder();
    auto name = GetFileName(uniqueName);
    if (root.empty() || name.empty())
        return {};
    return Files::Join(Files::Join(root, folderName), name);
}

bool DownloadHandler::ValidateImage(const std::string& uniqueName) {
    auto dates = GetImageData();
    if (!dates)
        return false;
    auto found = dates->find(uniqueName);
    if (found == dates->end())
        return false;
    // Whole days, the part day dropped.
    auto days = std::chrono::duration_cast<std::chrono::days>(Now() - found->second).count();
    return days < DAYS_KEPT;
}

// A copy that is still valid stays as it is: it is what the picture was just read from. An older one gives way to
// the fresh download, so that a picture is cached again once its days have run out.
void DownloadHandler::SaveFile(std::string_view bytes, const std::string& uniqueName) {
    auto path = GetFilePath(kFolderPath, uniqueName);
    if (path.empty())
        return;
    if (Files::Exists(path) && ValidateImage(uniqueName))
        return;
    if (!Files::WriteAtomically(path, bytes, false)) {
        Log::Warning("Can't keep the picture {0}", path);
        return;
    }
    auto dates = GetImageData().value_or(ImageDates{});
    dates[uniqueName] = Now();
    SetGetImageData(dates);
}

void DownloadHandler::DeleteOldFile(const std::string& filename) {
    auto path = GetFilePath(kFolderPath, filename);
    if (!path.empty() && Files::Exists(path))
        Files::Remove(path);
}

// Requests

void DownloadHandler::DownlaodImage(std::shared_ptr<ImageData> imageData) {
    if (!imageData)
        return;
    imageDataList.push_back(std::move(imageData));
    QueueList();
}

void DownloadHandler::ForceFullyDownloadImage(std::shared_ptr<ImageData> imageData) {
    if (!imageData)
        return;
    std::erase(imageDataList, imageData);
    imageData->isForceFully = true;
    GetImage(std::move(imageData), false);
}

// Starts waiting requests while places are free. A disabled handler starts nothing; its queue waits for it.
void DownloadHandler::QueueList() {
    while (runningApiCount < MAX_RUNNING && !imageDataList.empty() && IsActiveAndEnabled()) {
        auto next = std::move(imageDataList.front());
        imageDataList.pop_front();
        GetImage(std::move(next), true);
    }
}

void DownloadHandler::GetImage(std::shared_ptr<ImageData> imageData, bool counted) {
    auto path = GetFilePath(kFolderPath, imageData->uniqueName);
    bool cached = !path.empty() && Files::Exists(path) && ValidateImage(imageData->uniqueName);
    StartRoutine(Download(std::move(imageData), cached ? path : std::string(), counted));
}

// Whether the download counts against the limit is settled when it starts: a request forced while its counted
// download runs must not keep that download from giving its place back.
Routine DownloadHandler::Download(std::shared_ptr<ImageData> imageData, std::string cachedPath, bool counted) {
    CountedPlace place(counted ? &runningApiCount : nullptr);
    auto progress = std::make_shared<FetchProgress>();
    StartRoutine(LogProgress(progress));

    std::optional<std::string> bytes;
    std::shared_ptr<Texture> picture;
    if (!cachedPath.empty()) {
        co_await NextFrame();
        bytes = Files::Read(cachedPath, MAX_CACHED_FILE);
        picture = bytes ? Texture::Decode(Codec::AsBytes(*bytes)) : nullptr;
        if (!picture) {
            Log::Warning("The saved picture {0} is damaged; fetching it again", cachedPath);
            Files::Remove(cachedPath);
        }
    }
    if (!picture) {
        WebFetch fetch(imageData->imageUrl);
        co_await Until([&fetch, &progress] {
            progress->value = fetch.Progress();
            return fetch.IsDone();
        });
        if (!fetch.Error().empty()) {
            Log::Warning("Can't download the picture {0}: {1}", Address(imageData->imageUrl), fetch.Error());
        } else {
            bytes = fetch.TakeBody();
            picture = Texture::Decode(Codec::AsBytes(*bytes));
            if (!picture)
                Log::Warning("{0} gave no picture that can be shown", Address(imageData->imageUrl));
        }
    }
    progress->value = 1;
    progress->done = true;

    std::shared_ptr<Sprite> sprite;
    if (picture) {
        auto size = glm::vec2(picture->Width(), picture->Height());
        sprite = std::make_shared<Sprite>(Sprite{picture, {0, 0, size.x, size.y}, {0, 0}});
        if (imageData->wantToSave)
            SaveFile(*bytes, imageData->uniqueName);
    }
    if (imageData->onGetImageCompletion)
        imageData->onGetImageCompletion(std::move(sprite));
    if (place.Release())
        onApiComplete.Raise();
}

Routine DownloadHandler::LogProgress(std::shared_ptr<FetchProgress> progress) {
    while (!progress->done) {
        Log::Info("Downloaded {0}", Percent(progress->value));
        co_await Wait(PROGRESS_PERIOD);
    }
    Log::Info("Download progress = {0}. Setting isDownloaded to true", progress->value);
}

// Lifecycle

void DownloadHandler::Wake() {
    if (instance && instance != this) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    if (!GetObject().Parent())
        KeepAcrossScenes(GetObject());
}

void DownloadHandler::OnEnable() {
    queueStep = onApiComplete.Add([this] { QueueList(); });
    QueueList();
}

void DownloadHandler::OnDisable() {
    queueStep.Reset();
}

void DownloadHandler::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

} // namespace Vantoro::Pool
