#include "engine/Codec.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "screens/UiManager.h"

#include <memory>
#include <optional>

namespace Vantoro::Carrom {

namespace {

bool WebLink(const std::string& url) {
    std::string lower = ToLower(url);
    return StartsWith(lower, "http://") || StartsWith(lower, "https://");
}

struct PictureTransfer {
    HttpPort* port = nullptr;
    std::uint64_t id = 0;
    std::shared_ptr<std::optional<HttpResponse>> reply = std::make_shared<std::optional<HttpResponse>>();
    ~PictureTransfer() {
        if (port && id && !reply->has_value())
            port->Cancel(id);
    }
};

} // namespace

void UiManager::GetProfilePic(std::string url, std::function<void(bool, std::string)> callback,
                              std::function<void(bool, std::string, std::string)> callback2, std::string ID) {
    // The earlier download keeps running: each caller hears its own picture.
    playerAvatarCoroutine =
        StartRoutine(FetchProfilePic(std::move(url), std::move(callback), std::move(callback2), std::move(ID)));
}

Routine UiManager::FetchProfilePic(std::string url, std::function<void(bool, std::string)> callback,
                                   std::function<void(bool, std::string, std::string)> callback2, std::string ID) {
    PictureTransfer transfer;
    transfer.port = GetEngine().GetPorts().http;
    std::optional<std::string> picture;
    if (transfer.port && WebLink(url)) {
        auto reply = transfer.reply;
        transfer.id =
            transfer.port->Send({"GET", url, {}, {}}, [reply](HttpResponse response) { *reply = std::move(response); });
        auto arrived = [reply] { return reply->has_value(); };
        co_await Until(arrived);
        const HttpResponse& response = **reply;
        Texture texture;
        if (response.transportOk && response.status < 400 && texture.LoadImage(Codec::AsBytes(response.body)))
            picture = Codec::Base64Encode(texture.EncodeToPng());
    } else {
        co_await NextFrame();
    }
    if (!picture) {
        if (callback)
            callback(false, "");
        co_return;
    }
    Log::Info("AVATAR UPDATED");
    if (callback)
        callback(true, *picture);
    if (callback2)
        callback2(true, *picture, ID);
}

} // namespace Vantoro::Carrom
