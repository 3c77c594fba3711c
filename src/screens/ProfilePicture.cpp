/*
 * Downloads a player's picture and hands it to the callbacks as a base 64 PNG no larger than the
 * screens need. GetProfilePic starts a routine that sends the request, waits for the reply, passes
 * the body to DecodeAside and waits again until its thread sets done. The reply and the decoding
 * job are held by shared pointers, so the network callback and the thread can finish after the
 * routine is gone.
 */
#include "engine/Codec.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "screens/Pictures.h"
#include "screens/UiManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <semaphore>
#include <thread>

namespace Vantoro::Carrom {

namespace {

bool WebLink(const std::string& url) {
    std::string lower = ToLower(url);
    return StartsWith(lower, "http://") || StartsWith(lower, "https://");
}

// Lives in the routine's frame, so a routine destroyed while it waits cancels its request. After a
// reply, or with id still 0, there is nothing to cancel.
struct PictureTransfer {
    HttpPort* port = nullptr;
    std::uint64_t id = 0;
    std::shared_ptr<std::optional<HttpResponse>> reply = std::make_shared<std::optional<HttpResponse>>();
    ~PictureTransfer() {
        if (port && id && !reply->has_value())
            port->Cancel(id);
    }
};

// Two pictures at most are decoded at once, a huge one taking 64 MiB while it is.
std::counting_semaphore<2> decoders{2};

} // namespace

void ScaleDown(const Texture& source, int maxSide, Texture& into) {
    int longer = std::max(source.Width(), source.Height());
    double factor = longer > maxSide ? static_cast<double>(maxSide) / longer : 1.0;
    // At least one pixel a side: 1000 by 1 scaled to 100 would otherwise get a height of 0.
    int width = std::max(1, static_cast<int>(source.Width() * factor));
    int height = std::max(1, static_cast<int>(source.Height() * factor));
    into.Resize(width, height);
    for (int y = 0; y < height; ++y) {
        // Integer edges make neighbouring blocks meet without gap or overlap: 5 source columns
        // over 2 new ones give 0 to 1 and 2 to 4. The max keeps each block at least one pixel, so
        // count below is never 0.
        int y0 = y * source.Height() / height, y1 = std::max(y0 + 1, (y + 1) * source.Height() / height);
        for (int x = 0; x < width; ++x) {
            int x0 = x * source.Width() / width, x1 = std::max(x0 + 1, (x + 1) * source.Width() / width);
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    std::uint32_t p = source.GetPixel(sx, sy);
                    for (int c = 0; c < 4; ++c)
                        sum[c] += (p >> (24 - 8 * c)) & 0xff;
                }
            std::uint64_t count = static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
            std::uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c)
                pixel |= static_cast<std::uint32_t>(sum[c] / count) << (24 - 8 * c);
            into.SetPixel(x, y, pixel);
        }
    }
}

// The thread holds the job, so a caller that is gone by the time it ends costs nothing but the work.
std::shared_ptr<PictureDecoding> DecodeAside(std::string bytes, int maxSide) {
    auto job = std::make_shared<PictureDecoding>();
    std::thread([job, bytes = std::move(bytes), maxSide] {
        // A third job waits here on its own thread, so the frame is not held up.
        decoders.acquire();
        Texture decoded, scaled;
        if (decoded.LoadImage(Codec::AsBytes(bytes))) {
            ScaleDown(decoded, maxSide, scaled);
            job->picture = Codec::Base64Encode(scaled.EncodeToPng());
        }
        decoders.release();
        // Set even when decoding failed, or the waiting routine would never go on. The release
        // order pairs with the acquire load there, which makes the finished picture visible to it.
        job->done.store(true, std::memory_order_release);
    }).detach();
    return job;
}

void UiManager::GetProfilePic(std::string url, std::function<void(bool, std::string)> callback,
                              std::function<void(bool, std::string, std::string)> callback2, std::string ID) {
    // The earlier download keeps running: each caller hears its own picture.
    playerAvatarCoroutine =
        StartRoutine(FetchProfilePic(std::move(url), std::move(callback), std::move(callback2), std::move(ID)));
}

// The parameters are taken by value because the routine outlives the call that started it.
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
        HttpResponse& response = **reply;
        // A reply below 400 whose body is no picture passes here and fails in the decoding,
        // leaving picture empty.
        if (response.transportOk && response.status < 400) {
            // Scaled to the largest place a picture is shown, once, and off the frame.
            auto decoding = DecodeAside(std::move(response.body), PICTURE_SIDE);
            auto decoded = [decoding] { return decoding->done.load(std::memory_order_acquire); };
            co_await Until(decoded);
            picture = std::move(decoding->picture);
        }
    } else {
        // Without a port or a web link the failure is still reported a frame later.
        co_await NextFrame();
    }
    // Failure reaches the first callback alone; callback2 hears successes, with the ID it was
    // asked for.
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
