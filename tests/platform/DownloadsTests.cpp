/*
 * Runs the two download paths, DownloadManager's routine and the avatar cache of
 * Pool::DownloadHandler, through curl against a loopback server with scripted replies. The fixture
 * sets up a data folder, an engine with one scene and the server's pages; a test then starts
 * downloads and steps frames until their callbacks have run. The pages separate a good picture, a
 * successful reply that is no picture, an HTTP error and a connection that gives no reply. The
 * data folder and the log sink are shared by the process, so whoever sets them puts them back.
 */
#include "core/DownloadManager.h"
#include "core/TempFolder.h"
#include "engine/Codec.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/http/CurlHttp.h"
#include "pool/DownloadHandler.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Vantoro {
namespace {

using Testing::LoopbackServer;

// Has no behaviour of its own; it gives the download routine a component to run on.
struct Host : Component {};

// The odd size, 5 by 3, lets a test recognise this picture by its width.
std::string Png() {
    Texture texture(5, 3);
    return Codec::AsText(texture.EncodeToPng());
}

// The downloads over the real network port, against a server on this machine.
class DownloadsTest : public ::testing::Test {
protected:
    DownloadsTest() : http(Platform::CreateCurlHttp()), engine(Ports{.http = http.get()}) {
        // Set before the scene loads, so the cache's files land in this test's own folder.
        Files::SetDataFolder(folder.Path());
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        engine.Frame(0.016);
        server.On("/picture.png", [](auto&) { return LoopbackServer::Reply(200, Png()); });
        // Arrives with status 200, so only decoding the body can show that it is no picture.
        server.On("/page.png", [](auto&) { return LoopbackServer::Reply(200, "<html>a proxy's page</html>"); });
        server.On("/missing.png", [](auto&) { return LoopbackServer::Reply(404, "<html>not here</html>"); });
        // An empty reply has not even a status line, so the transfer itself fails, unlike the 404.
        server.On("/cut.png", [](auto&) { return std::string(); });
    }
    ~DownloadsTest() override { Files::SetDataFolder(""); }

    // Replies come at the machine's pace, not the frames'.
    bool StepUntil(const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Steps without sleeping and tells the engine 16 ms each time, so game time is not tied to
        // real time; only the ten-second limit follows the clock.
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            engine.Frame(0.016);
        return condition();
    }

    Testing::TempFolder folder;
    std::unique_ptr<HttpPort> http;
    Engine engine;
    LoopbackServer server;
};

TEST_F(DownloadsTest, APictureArrivesAndEveryFailureEndsTheDownload) {
    auto& host = engine.Scenes().Active()->CreateObject("Host").AddComponent<Host>();
    // An unreadable picture is not a failed download: /page.png ends with no texture, but isNull
    // stays false and error stays empty.
    struct Case {
        std::string url;
        bool picture;
        bool failed;
    } cases[] = {
        {server.Url("/picture.png"), true, false},      {server.Url("/page.png"), false, false},
        {server.Url("/missing.png"), false, true},      {server.Url("/cut.png"), false, true},
        {"http://127.0.0.1:1/nobody.png", false, true},
    };
    for (auto& c : cases) {
        auto request = std::make_shared<DownloadManager::DownloadParameters>(
            c.url, "doc", DownloadManager::DownloadType::AlwaysDownload);
        bool ended = false;
        // The event is shared by all downloads, so the handler picks out its own by the request's
        // pointer. It is added before the routine starts, so that an early end is not missed.
        auto end = DownloadManager::OnEndDownload.Add([&](DownloadManager::Request r) { ended |= r == request; });
        host.StartRoutine(DownloadManager::Download(request));
        ASSERT_TRUE(StepUntil([&] { return ended; })) << c.url;
        EXPECT_EQ(request->texture != nullptr, c.picture) << c.url;
        EXPECT_EQ(request->isNull, c.failed) << c.url;
        EXPECT_EQ(request->error.empty(), !c.failed) << c.url;
    }
}

TEST_F(DownloadsTest, TheAvatarCacheKeepsOnlyGoodPictures) {
    auto& handler = engine.Scenes().Active()->CreateObject("Images").AddComponent<Pool::DownloadHandler>();
    std::map<std::string, std::shared_ptr<Pool::Sprite>> answers;
    for (auto path : {"/picture.png", "/page.png", "/missing.png", "/cut.png"}) {
        auto request = std::make_shared<Pool::ImageData>();
        request->imageUrl = server.Url(path);
        request->uniqueName = path;
        request->wantToSave = true;
        // The path is captured by value, since the loop variable is gone by the time the answer
        // comes.
        request->onGetImageCompletion = [&answers, path](std::shared_ptr<Pool::Sprite> sprite) {
            answers[path] = std::move(sprite);
        };
        handler.DownlaodImage(request);
    }
    // Failures must answer too, with a null sprite; a silent one would leave the count below 4.
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 4; }));
    ASSERT_TRUE(answers["/picture.png"]);
    EXPECT_EQ(answers["/picture.png"]->texture->Width(), 5);
    EXPECT_FALSE(answers["/page.png"] || answers["/missing.png"] || answers["/cut.png"]);
    // The unique name is escaped and given an extension: "/picture.png" becomes "%2Fpicture.png"
    // plus ".png". The three failures leave no file behind.
    EXPECT_EQ(Files::FileNames(Files::Join(folder.Path(), Pool::DownloadHandler::kFolderPath)),
              (std::vector<std::string>{"%2Fpicture.png.png"}));
    // Failed requests must give back their place in the count just as the good one does.
    EXPECT_EQ(handler.runningApiCount, 0);
}

// The cache's log follows the bytes as they arrive: a reply held at half its body shows as about half.
TEST_F(DownloadsTest, TheAvatarCacheLogsTheShareOfThePictureReceived) {
    // The added zeros make the body long enough to be stopped midway.
    std::string picture = Png() + std::string(4000, '\0');
    std::string reply = LoopbackServer::Reply(200, picture);
    server.On("/slow.png", [reply](auto&) { return reply; });
    // Reply length less body length is the length of the headers. With 80 bytes of headers and a
    // body of 4100, the server stops after 80 + 2050 = 2130 bytes.
    server.HoldAfter("/slow.png", reply.size() - picture.size() + picture.size() / 2);
    std::vector<std::string> logged;
    // The sink is a plain function that can capture nothing, so the vector travels as its context.
    Log::SetSink([](Log::Level, std::string_view line,
                    void* context) { static_cast<std::vector<std::string>*>(context)->emplace_back(line); },
                 &logged);
    auto& handler = engine.Scenes().Active()->CreateObject("Images").AddComponent<Pool::DownloadHandler>();
    auto request = std::make_shared<Pool::ImageData>();
    request->imageUrl = server.Url("/slow.png");
    request->uniqueName = "slow";
    bool answered = false;
    request->onGetImageCompletion = [&](std::shared_ptr<Pool::Sprite>) { answered = true; };
    handler.DownlaodImage(request);
    auto halfway = [&] {
        return std::any_of(logged.begin(), logged.end(), [](auto& line) {
            // Accepts a share that starts with 4 or 5, so a value just under one half counts as
            // well.
            return line.find("Downloaded 4") != std::string::npos || line.find("Downloaded 5") != std::string::npos;
        });
    };
    // Only stored here and checked at the end: the reply must be released and the sink removed
    // even when the half was not seen.
    bool sawHalf = StepUntil(halfway);
    server.Release();
    EXPECT_TRUE(StepUntil([&] { return answered; }));
    const std::string END = "Download progress = 1. Setting isDownloaded to true";
    EXPECT_TRUE(StepUntil([&] { return std::find(logged.begin(), logged.end(), END) != logged.end(); }));
    // The sink points at a local vector, so it has to be removed before the test returns; the
    // checks before it are EXPECTs, which do not leave early.
    Log::SetSink(nullptr, nullptr);
    EXPECT_TRUE(sawHalf) << "the log never showed the half received";
}

} // namespace
} // namespace Vantoro
