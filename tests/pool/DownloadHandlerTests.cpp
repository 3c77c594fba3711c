/*
 * Drives DownloadHandler against a scripted network and checks its queue, its forced requests, its
 * disc cache and its life as a single instance. Request builds a request whose callback appends to
 * answers, and Get sends one and steps the engine until that list grows. Tests that care about
 * order leave their links open and release them one by one with http.Answer, while the cache tests
 * script a standing reply with http.On. Saved dates live in a preference apart from the picture
 * files, so several tests change one and leave the other alone.
 */
#include "engine/Codec.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "pool/DownloadHandler.h"
#include "support/ScriptedHttpTest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Vantoro::Pool {
namespace {

namespace fs = std::filesystem;
using Testing::ScriptedHttp;
using namespace std::chrono_literals;

// Encodes a picture with one known pixel. The size doubles as a mark: tests give replies different
// sizes to tell which one a sprite came from.
std::string Png(int width = 4, int height = 2) {
    Texture texture(width, height);
    texture.SetPixel(0, 0, 0x102030ff);
    return Codec::AsText(texture.EncodeToPng());
}

struct Answer {
    std::string url;
    std::shared_ptr<Sprite> sprite;
};

class DownloadHandlerTest : public Testing::ScriptedHttpTest {
protected:
    DownloadHandlerTest() { handler = &scene().CreateObject("Images").AddComponent<DownloadHandler>(); }

    // The link doubles as the unique name, so the cache tests can look up a file or a date by url.
    // The request is shared so that a test can keep it and force it later.
    std::shared_ptr<ImageData> Request(const std::string& url, bool wantToSave = false) {
        auto request = std::make_shared<ImageData>();
        request->imageUrl = url;
        request->uniqueName = url;
        request->wantToSave = wantToSave;
        // Failures are recorded too, with a null sprite, so the length of answers counts
        // completions and not successes.
        request->onGetImageCompletion = [this, url](std::shared_ptr<Sprite> sprite) {
            answers.push_back({url, std::move(sprite)});
        };
        return request;
    }

    // Asks for one picture and steps until it is answered; the link answers with the reply from now on.
    std::shared_ptr<Sprite> Get(const std::string& url, bool wantToSave, std::optional<HttpResponse> reply) {
        // Answers pile up over a test, so the wait is for growth past this count and not for a
        // fixed size. A null result means a failure or no answer at all; the EXPECT below tells
        // the two apart.
        auto before = answers.size();
        if (reply)
            http.On(url, *reply);
        handler->DownlaodImage(Request(url, wantToSave));
        EXPECT_TRUE(StepUntil([&] { return answers.size() > before; })) << url << " was never answered";
        return answers.size() > before ? answers.back().sprite : nullptr;
    }

    fs::path Cache() { return fs::path(folder.Path()) / "ImagePath"; }

    // Dates the saved picture as saved that long ago.
    void Age(const std::string& uniqueName, std::chrono::seconds age) {
        // Starts from the stored dates, so the entries of other pictures survive. The current time
        // is cut to whole seconds before the age comes off, which can put the date just under a
        // second further back than asked.
        auto dates = DownloadHandler::GetImageData().value_or(DownloadHandler::ImageDates{});
        dates[uniqueName] = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()) - age;
        DownloadHandler::SetGetImageData(dates);
    }

    DownloadHandler* handler = nullptr;
    std::vector<Answer> answers;
};

TEST_F(DownloadHandlerTest, ThreeDownloadsRunAtOnceAndTheRestStartInOrder) {
    std::vector<std::string> urls;
    for (int i = 1; i <= 5; ++i)
        urls.push_back("https://example.test/avatar" + std::to_string(i) + ".png");
    for (auto& url : urls)
        handler->DownlaodImage(Request(url));
    EXPECT_EQ(http.Open(), (std::vector<std::string>{urls[0], urls[1], urls[2]}));
    EXPECT_EQ(handler->runningApiCount, 3);
    EXPECT_EQ(handler->imageDataList.size(), 2u);

    // Links 1 and 3 are answered while 2 stays open, which shows that whichever download ends
    // frees a place, while the waiting ones still start in order: 4, then 5.
    http.Answer(urls[0], ScriptedHttp::Ok(Png()));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(http.Open(), (std::vector<std::string>{urls[1], urls[2], urls[3]}));
    http.Answer(urls[2], ScriptedHttp::Ok(Png()));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(http.Open(), (std::vector<std::string>{urls[1], urls[3], urls[4]}));

    // A forced request goes out at once, past the limit, and is not counted.
    auto forced = Request("https://example.test/forced.png");
    handler->ForceFullyDownloadImage(forced);
    EXPECT_TRUE(forced->isForceFully);
    EXPECT_EQ(http.Open().size(), 4u);
    EXPECT_EQ(handler->runningApiCount, 3);

    for (auto url : http.Open())
        http.Answer(url, ScriptedHttp::Ok(Png()));
    // Two answers came earlier and four transfers were still open, three counted and one forced,
    // which makes six.
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 6; }));
    EXPECT_EQ(handler->runningApiCount, 0);
    EXPECT_TRUE(handler->imageDataList.empty());

    auto& sprite = *answers[0].sprite;
    ASSERT_TRUE(sprite.texture);
    EXPECT_EQ(sprite.texture->GetPixel(0, 0), 0x102030ffu);
    EXPECT_EQ(sprite.rect, glm::vec4(0, 0, 4, 2)) << "the whole texture";
    EXPECT_EQ(sprite.pivot, Vec2(0, 0)) << "placed by its bottom-left corner";
    EXPECT_EQ(sprite.Image(), sprite.texture->Address());
}

// Requests 1 to 3 run and 4 waits. Forcing 4 takes it from the queue and sends it, and forcing 1
// sends a second transfer beside the one already running, so five go out for four requests and the
// callback of request 1 runs twice.
TEST_F(DownloadHandlerTest, ForcingAWaitingOrRunningRequestKeepsTheCountRight) {
    std::vector<std::shared_ptr<ImageData>> requests;
    for (int i = 1; i <= 4; ++i) {
        requests.push_back(Request("https://example.test/" + std::to_string(i) + ".png"));
        handler->DownlaodImage(requests.back());
    }
    handler->ForceFullyDownloadImage(requests[3]);
    EXPECT_TRUE(handler->imageDataList.empty()) << "a forced request leaves the queue";
    handler->ForceFullyDownloadImage(requests[0]);
    EXPECT_EQ(handler->runningApiCount, 3);
    EXPECT_EQ(http.Requests().size(), 5u);

    for (auto url : http.Open())
        http.Answer(url, ScriptedHttp::Ok(Png()));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 5; }));
    EXPECT_EQ(handler->runningApiCount, 0) << "the counted download of a request forced later gives its place back";
}

TEST_F(DownloadHandlerTest, AFailureAnswersNothingKeepsNothingAndFreesItsPlace) {
    // A PNG header that claims 100000 x 100000 pixels.
    const std::string huge = {'\x89', 'P', 'N',    'G',    '\r', '\n', '\x1a', '\n',   0, 0, 0, 13, 'I', 'H', 'D', 'R',
                              0,      1,   '\x86', '\xa0', 0,    1,    '\x86', '\xa0', 8, 6, 0, 0,  0,   0,   0,   0};
    struct Case {
        std::string url;
        std::optional<HttpResponse> reply; // nothing: no request may go out
    } cases[] = {
        {"http://unreachable.test/a.png", ScriptedHttp::Unreachable()},
        {"https://example.test/missing.png", ScriptedHttp::Status(404)},
        {"https://example.test/page.png", ScriptedHttp::Ok("<html>no picture here</html>")},
        {"https://example.test/empty.png", ScriptedHttp::Ok("")},
        {"https://example.test/huge.png", ScriptedHttp::Ok(huge)},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"", std::nullopt},
    };
    // All cases are queued without waiting. Five of them need the network and only three places
    // exist, so the later ones get their turn only if failures give places back. Each asks to be
    // saved, so a file or date kept by mistake would show.
    for (auto& c : cases) {
        if (c.reply)
            http.On(c.url, *c.reply);
        handler->DownlaodImage(Request(c.url, true));
    }
    ASSERT_TRUE(StepUntil([&] { return answers.size() == std::size(cases); }));
    // A few more steps give a second answer to the same request time to turn up before the count
    // is checked again.
    Step(5);
    ASSERT_EQ(answers.size(), std::size(cases)) << "one answer each";
    for (auto& answer : answers)
        EXPECT_FALSE(answer.sprite) << answer.url;
    EXPECT_EQ(http.Requests().size(), 5u) << "only http and https links go out";
    EXPECT_EQ(handler->runningApiCount, 0);
    // The folder may have been made, but it must be empty. The existence check comes first because
    // is_empty throws on a missing path.
    EXPECT_FALSE(fs::exists(Cache()) && !fs::is_empty(Cache()));
    EXPECT_FALSE(DownloadHandler::GetImageData());
}

TEST_F(DownloadHandlerTest, ASavedPictureStandsInForItsLinkForEightDays) {
    struct Case {
        std::chrono::seconds age;
        bool fromDisc;
    } cases[] = {
        {0s, true}, {3 * 24h, true}, {8 * 24h - 1s, true}, {8 * 24h, false}, {30 * 24h, false},
    };
    for (auto& c : cases) {
        // The age in the link gives each case its own cache entry. The slashes and the query are
        // there to be turned into a single file name.
        std::string url = "https://cdn.example.test/users/" + std::to_string(c.age.count()) + "/pic.png?size=64";
        ASSERT_TRUE(Get(url, true, ScriptedHttp::Ok(Png())));
        ASSERT_EQ(fs::path(DownloadHandler::GetFilePath(DownloadHandler::kFolderPath, url)).parent_path(), Cache())
            << "a link is one file name of the cache";
        Age(url, c.age);

        auto requests = http.Count(url);
        // The saved picture is 4 wide and the new reply 2 wide, so the width shows whether the
        // disc or the network answered, alongside the request count.
        auto sprite = Get(url, true, ScriptedHttp::Ok(Png(2, 2)));
        ASSERT_TRUE(sprite) << c.age.count();
        EXPECT_EQ(http.Count(url), c.fromDisc ? requests : requests + 1) << c.age.count();
        EXPECT_EQ(sprite->texture->Width(), c.fromDisc ? 4 : 2) << c.age.count();
        EXPECT_TRUE(DownloadHandler::ValidateImage(url)) << "a stale copy is replaced and dated anew";
    }
}

TEST_F(DownloadHandlerTest, OnlyARequestThatAsksKeepsACopy) {
    const std::string url = "https://example.test/kept.png";
    ASSERT_TRUE(Get(url, false, ScriptedHttp::Ok(Png())));
    EXPECT_FALSE(fs::exists(DownloadHandler::GetFilePath(DownloadHandler::kFolderPath, url)));
    EXPECT_FALSE(DownloadHandler::GetImageData());

    ASSERT_TRUE(Get(url, true, ScriptedHttp::Ok(Png())));
    // Png() encodes the picture anew here, so the comparison relies on equal pictures encoding to
    // equal bytes.
    EXPECT_EQ(Files::Read(DownloadHandler::GetFilePath(DownloadHandler::kFolderPath, url)), Png())
        << "the bytes as they came";
    EXPECT_TRUE(DownloadHandler::ValidateImage(url));
    DownloadHandler::DeleteOldFile(url);
    EXPECT_FALSE(fs::exists(DownloadHandler::GetFilePath(DownloadHandler::kFolderPath, url)));
}

TEST_F(DownloadHandlerTest, ADamagedCopyOrDateSettingMeansFetchingAgain) {
    const std::string url = "https://example.test/damaged.png";
    auto path = DownloadHandler::GetFilePath(DownloadHandler::kFolderPath, url);
    ASSERT_TRUE(Get(url, true, ScriptedHttp::Ok(Png())));
    // The date is still fresh, so only the failure to decode the file can send the request back to
    // the network.
    Files::WriteAtomically(path, "not a picture any more", false);
    ASSERT_TRUE(Get(url, true, ScriptedHttp::Ok(Png(3, 3))));
    EXPECT_EQ(Files::Read(path), Png(3, 3)) << "the damaged copy gave way to a good one";

    // The reverse case: the picture file is good but the dates cannot be read. A copy without a
    // date does not count, so one more request goes out.
    engine.Prefs().SetString(DownloadHandler::IMAGE_DATA_PREF, "bm90IGEgbWFw");
    EXPECT_FALSE(DownloadHandler::GetImageData());
    auto requests = http.Count(url);
    ASSERT_TRUE(Get(url, true, ScriptedHttp::Ok(Png())));
    EXPECT_EQ(http.Count(url), requests + 1);
    EXPECT_TRUE(DownloadHandler::ValidateImage(url)) << "the dates start again";
}

TEST_F(DownloadHandlerTest, DownloadsStoppedWithTheObjectGiveTheirPlacesBack) {
    for (int i = 1; i <= 4; ++i)
        handler->DownlaodImage(Request("https://example.test/" + std::to_string(i) + ".png"));
    // Three downloads run and the fourth waits. Deactivating drops the running ones for good, with
    // neither an answer nor a restart, but leaves the queue, so only link 4 opens on activation
    // and a single answer arrives.
    handler->GetObject().SetActive(false);
    EXPECT_EQ(handler->runningApiCount, 0);
    EXPECT_TRUE(http.Open().empty()) << "their transfers are cancelled";

    handler->GetObject().SetActive(true);
    EXPECT_EQ(http.Open(), (std::vector<std::string>{"https://example.test/4.png"})) << "the queue goes on";
    http.Answer("https://example.test/4.png", ScriptedHttp::Ok(Png()));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(handler->runningApiCount, 0);
}

TEST_F(DownloadHandlerTest, OneInstanceSurvivesAndADuplicateGoesAway) {
    EXPECT_EQ(DownloadHandler::Instance(), handler);
    // The weak reference turns false once its object is destroyed, so it can be tested after the
    // step where a plain reference would dangle.
    Weak<Object> second = scene().CreateObject("Images again");
    second->AddComponent<DownloadHandler>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(DownloadHandler::Instance(), handler);
    EXPECT_EQ(handler->GetObject().GetScene(), &engine.Scenes().Persistent());

    // The first instance has to be gone, or Instance() would return it and not search the scene.
    // From here on handler dangles and must not be used.
    Destroy(handler->GetObject());
    Step();
    Object& sleeping = scene().CreateObject("Not yet awake");
    sleeping.SetActive(false);
    auto& unwoken = sleeping.AddComponent<DownloadHandler>();
    EXPECT_EQ(DownloadHandler::Instance(), &unwoken) << "found in the scene before it wakes";
}

} // namespace
} // namespace Vantoro::Pool
