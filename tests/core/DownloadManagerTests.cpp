/*
 * Drives the download routine frame by frame against scripted HTTP replies and checks what lands
 * on disc, together with the key-value store that shares the SavedData folder. The fixture runs a
 * download as a routine on a scene component and records its start and end events in one list,
 * which serves both as a log and as the sign that a download is over. Nothing moves on unless
 * frames are stepped: the request goes out after the call, the test supplies the reply, and
 * further frames bring the end event.
 */
#include "core/DownloadManager.h"
#include "engine/Codec.h"
#include "engine/Files.h"
#include "support/ScriptedHttpTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace Vantoro {
namespace {

namespace fs = std::filesystem;
using Request = DownloadManager::Request;
using Type = DownloadManager::DownloadType;

// Has no behaviour of its own. Routines are started on a component, and destroying this one's
// object is how a test stops a download midway.
struct Host : Component {};

// One known pixel in an otherwise untouched 3x2 picture lets a test check a decoded texture by
// size and colour. Callers compare separate calls byte for byte, so the encoding has to give the
// same bytes each time.
std::string Png() {
    Texture texture(3, 2);
    texture.SetPixel(1, 1, 0xff8000ff);
    return Codec::AsText(texture.EncodeToPng());
}

class DownloadManagerTest : public Testing::ScriptedHttpTest {
protected:
    DownloadManagerTest() {
        host = &scene().CreateObject("Host").AddComponent<Host>();
        watch += DownloadManager::OnStartDownload.Add([this](Request r) { heard.push_back("start " + r->name); });
        watch += DownloadManager::OnEndDownload.Add([this](Request r) { heard.push_back("end " + r->name); });
    }

    // The routine and the caller share one request object, so the test can read the fields that
    // the download fills in after it has ended.
    Request Start(const std::string& url, Type type = Type::AlwaysDownload, const std::string& name = "doc") {
        auto request = std::make_shared<DownloadManager::DownloadParameters>(url, name, type);
        host->StartRoutine(DownloadManager::Download(request));
        return request;
    }

    // Downloads to the end, answering the request with the reply when one goes out.
    Request Fetch(const std::string& url, Type type, std::optional<HttpResponse> reply) {
        // Taken ahead of Start, because the start event is announced within that call. The list
        // grows over the whole test: with one finished download in it, before is 2 and this one is
        // over at 4 entries.
        auto before = heard.size();
        auto request = Start(url, type);
        if (reply) {
            // Answer is tried again after each step, since the request is not open yet when Start
            // returns.
            EXPECT_TRUE(StepUntil([&] { return http.Answer(url, *reply); })) << url << " was never requested";
        }
        EXPECT_TRUE(StepUntil([&] { return heard.size() >= before + 2; })) << url << " never ended";
        return request;
    }

    fs::path Saved(const std::string& below) { return fs::path(folder.Path()) / "SavedData" / below; }

    Host* host = nullptr;
    std::vector<std::string> heard;
    // Declared after heard and therefore destroyed before it: the handlers registered through it
    // write to that list.
    Subscriptions watch;
};

TEST_F(DownloadManagerTest, ValuesLiveOneFileEachInTheirTypesFolder) {
    // Type 1 is kept under Int and 2 under Float; the other numbers used in these tests, 3, 7 and
    // 9, fall to String.
    EXPECT_THAT(DownloadManager::GetKeyValueStoragePath(7, "k"),
                testing::EndsWith("/SavedData/KeyValueStorage/String/k.dat"));
    EXPECT_THAT(DownloadManager::GetKeyValueStoragePath(1, "k"),
                testing::EndsWith("/SavedData/KeyValueStorage/Int/k.dat"));
    EXPECT_THAT(DownloadManager::GetKeyValueStoragePath(2, "k"),
                testing::EndsWith("/SavedData/KeyValueStorage/Float/k.dat"));
    // No value has been saved yet. Asking for the three paths was enough to create their folders.
    for (auto type : {"Int", "Float", "String"})
        EXPECT_TRUE(fs::is_directory(Saved("KeyValueStorage") / type)) << type;

    // A key is one file name of its folder, whatever it holds.
    for (std::string key : {"coins", "../../../escape", "a/b", ".hidden", "", "ünï cödé"}) {
        ASSERT_TRUE(DownloadManager::SaveString(3, key, "value of " + key)) << key;
        EXPECT_EQ(DownloadManager::LoadString(3, key), "value of " + key) << key;
        EXPECT_EQ(fs::path(DownloadManager::GetKeyValueStoragePath(3, key)).parent_path(),
                  Saved("KeyValueStorage/String"))
            << key;
    }
    // From SavedData/KeyValueStorage/String, three steps up is the data folder itself, so this is
    // where the key "../../../escape" would have landed if it were used as a path.
    EXPECT_FALSE(fs::exists(fs::path(folder.Path()) / "escape.dat"));
    EXPECT_EQ(DownloadManager::LoadString(1, "missing"), "");
    EXPECT_FALSE(DownloadManager::SaveString(3, std::string(300, 'x'), "v")) << "too long to be a file name";

    DownloadManager::CheckDocumendsDirectory();
    EXPECT_TRUE(fs::is_directory(Saved("Documends")));
    DownloadManager::DeleteKeyValuFromPersistentStorage();
    EXPECT_FALSE(fs::exists(Saved("KeyValueStorage")));
    EXPECT_TRUE(fs::is_directory(Saved("Documends")));
    DownloadManager::DeleteDocumendsFromPersistentStorage();
    EXPECT_FALSE(fs::exists(Saved("Documends")));
}

TEST_F(DownloadManagerTest, WithoutADataFolderNothingIsWrittenAnywhere) {
    Files::SetDataFolder("");
    // A path joined onto no folder is relative, so a stray write would end up in the working
    // directory. The last check looks there.
    auto here = fs::current_path();
    EXPECT_EQ(DownloadManager::GetKeyValueStoragePath(1, "k"), "");
    EXPECT_FALSE(DownloadManager::SaveString(1, "k", "1"));
    DownloadManager::SaveGameDataToDocumends(DownloadManager::GameData{{"k", {1, "1"}}});
    EXPECT_TRUE(DownloadManager::LoadGameDataFromDocumends().empty());
    EXPECT_FALSE(fs::exists(here / "SavedData"));
}

TEST_F(DownloadManagerTest, TheGameDataFolderHoldsExactlyTheSavedMap) {
    DownloadManager::SaveGameDataToDocumends(std::nullopt);
    EXPECT_FALSE(fs::exists(Saved("KeyValueStorage"))) << "an absent map touches nothing";

    // An empty map is a real save, unlike an absent one: the three type folders exist afterwards
    // and hold nothing.
    DownloadManager::SaveGameDataToDocumends(DownloadManager::GameData{});
    for (auto type : {"Int", "Float", "String"}) {
        EXPECT_TRUE(fs::is_directory(Saved("KeyValueStorage") / type)) << type;
        EXPECT_TRUE(fs::is_empty(Saved("KeyValueStorage") / type)) << type;
    }

    DownloadManager::GameData first = {{"level", {1, "7"}}, {"speed", {2, "2.5"}}, {"old", {3, "gone soon"}}};
    DownloadManager::SaveGameDataToDocumends(first);
    // Saving replaces the stored set and does not merge into it: "speed" and "old" must vanish and
    // "level" must change. The folder is what records the type, so "odd" goes in with type 9 and
    // comes back with type 3.
    DownloadManager::GameData second = {{"level", {1, "8"}}, {"name", {3, "Asha"}}, {"odd", {9, "kept as text"}}};
    DownloadManager::SaveGameDataToDocumends(second);
    // Things that are no stored value of ours are passed over when reading.
    Files::WriteAtomically(Saved("KeyValueStorage/Int/notes.txt"), "x", false);
    // The ending is right here, but %zz is no percent escape, so the name gives no key. The file
    // above fails by its ending alone.
    Files::WriteAtomically(Saved("KeyValueStorage/Int/bad%zz.dat"), "x", false);

    auto read = DownloadManager::LoadGameDataFromDocumends();
    DownloadManager::GameData expected = {{"level", {1, "8"}}, {"name", {3, "Asha"}}, {"odd", {3, "kept as text"}}};
    EXPECT_EQ(read, expected);
    EXPECT_FALSE(fs::exists(Saved("KeyValueStorage/Float/speed.dat")));
}

TEST_F(DownloadManagerTest, ADownloadAnnouncesItselfAndEndsHoldingTheData) {
    std::vector<float> progress;
    // The handler writes to the local progress list by reference; listening is declared later and
    // so is destroyed first.
    auto listening = DownloadManager::OnDownloading.Add([&](Request r) {
        EXPECT_TRUE(r->downloading);
        progress.push_back(r->progress);
    });
    const std::string url = "https://example.test/avatar.png";
    auto request = Start(url, Type::AlwaysDownload, "Main player");
    EXPECT_EQ(heard, (std::vector<std::string>{"start Main player"})) << "the start is announced at the call";
    EXPECT_TRUE(http.Open().empty()) << "the fetch begins a frame later";
    ASSERT_TRUE(StepUntil([&] { return !http.Open().empty(); }));
    // Frames with the request open and unanswered give the routine time to report progress before
    // the reply ends it.
    Step(3);
    ASSERT_TRUE(http.Answer(url, Testing::ScriptedHttp::Ok(Png())));
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));

    EXPECT_EQ(heard.back(), "end Main player");
    EXPECT_FALSE(progress.empty());
    EXPECT_FALSE(request->isNull);
    EXPECT_EQ(request->error, "");
    EXPECT_FALSE(request->downloading);
    EXPECT_EQ(request->progress, 1);
    // The body is offered in several forms: as raw bytes, as the same bytes in a string, and as a
    // texture if it decodes as a picture.
    EXPECT_EQ(request->text, Png());
    EXPECT_EQ(request->bytes.size(), Png().size());
    ASSERT_TRUE(request->texture);
    EXPECT_EQ(request->texture->Width(), 3);
    EXPECT_EQ(request->texture->GetPixel(1, 1), 0xff8000ffu);

    auto document = Fetch("http://example.test/notes.txt", Type::AlwaysDownload, Testing::ScriptedHttp::Ok("hello"));
    EXPECT_EQ(document->text, "hello");
    EXPECT_FALSE(document->texture) << "a document that is no picture gives no texture";
}

TEST_F(DownloadManagerTest, EveryFailureEndsWithTheRequestMarkedNull) {
    struct Case {
        std::string url;
        std::optional<HttpResponse> reply; // nothing: no request may go out
    } cases[] = {
        {"http://unreachable.test/a.png", Testing::ScriptedHttp::Unreachable()},
        {"https://example.test/missing.png", Testing::ScriptedHttp::Status(404)},
        {"https://example.test/broken.png", Testing::ScriptedHttp::Status(500)},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"", std::nullopt},
    };
    for (auto& c : cases) {
        // Update is a policy that writes a copy on success, so a failure stored by mistake would
        // show up in the folder check below.
        auto request = Fetch(c.url, Type::Update, c.reply);
        EXPECT_TRUE(request->isNull) << c.url;
        EXPECT_FALSE(request->error.empty()) << c.url;
        EXPECT_TRUE(request->text.empty() && !request->texture) << c.url;
    }
    // The three cases with a reply each send one request. The other three must end by themselves,
    // because Fetch answers nothing for them.
    EXPECT_EQ(http.Requests().size(), 3u) << "only http and https links go out";
    EXPECT_FALSE(fs::exists(Saved("Documends")) && !fs::is_empty(Saved("Documends"))) << "no copy of a failure";
    // A failed download still sends its end event, once for each of the six cases, so listeners
    // can rely on it for failures too.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "end doc"), 6);
}

// AlwaysDownload fetches and keeps nothing. Update fetches each time and replaces the copy only on
// success. DownloadOrLoadFromDisc reads the copy if there is one, and otherwise fetches and keeps
// the result.
TEST_F(DownloadManagerTest, ThePolicyDecidesWhatTheCopyOnDiscIsFor) {
    const std::string url = "https://cdn.example.test/users/7/picture.png?dl=0";
    using Testing::ScriptedHttp;

    Fetch(url, Type::AlwaysDownload, ScriptedHttp::Ok("first"));
    auto copy = DownloadManager::DocumendPath(url);
    EXPECT_FALSE(fs::exists(copy)) << "an always-download keeps no copy";
    EXPECT_EQ(fs::path(copy).parent_path(), Saved("Documends")) << "the link is one file name of the folder";

    auto updated = Fetch(url, Type::Update, ScriptedHttp::Ok("second"));
    EXPECT_EQ(updated->localURL, "file://" + copy);
    EXPECT_EQ(Files::Read(copy), "second");
    Fetch(url, Type::Update, ScriptedHttp::Ok("third"));
    EXPECT_EQ(Files::Read(copy), "third") << "an update replaces the copy";
    Fetch(url, Type::Update, ScriptedHttp::Unreachable());
    EXPECT_EQ(Files::Read(copy), "third") << "a failed update leaves the copy";

    auto requests = http.Requests().size();
    // No reply is scripted, so if this went to the network it would never end and Fetch would
    // report it.
    auto fromDisc = Fetch(url, Type::DownloadOrLoadFromDisc, std::nullopt);
    EXPECT_EQ(http.Requests().size(), requests) << "the copy is read instead of the link";
    EXPECT_FALSE(fromDisc->isNull);
    EXPECT_EQ(fromDisc->text, "third");

    const std::string other = "https://cdn.example.test/other.png";
    auto firstTime = Fetch(other, Type::DownloadOrLoadFromDisc, ScriptedHttp::Ok(Png()));
    EXPECT_TRUE(firstTime->texture);
    EXPECT_EQ(Files::Read(DownloadManager::DocumendPath(other)), Png()) << "fetched once, kept for next time";
}

// Destroying the owner stops the routine: the open transfer is cancelled and no end event follows.
// Code that waits for the end event must therefore cope with an owner that goes away first.
TEST_F(DownloadManagerTest, ADownloadStoppedWithItsOwnerCancelsItsTransferAndSaysNoMore) {
    const std::string url = "https://example.test/slow.png";
    Start(url);
    ASSERT_TRUE(StepUntil([&] { return !http.Open().empty(); }));
    Destroy(host->GetObject());
    Step();
    ASSERT_EQ(http.Requests().size(), 1u);
    EXPECT_TRUE(http.Requests()[0].cancelled);
    Step(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"start doc"}));
}

} // namespace
} // namespace Vantoro
