// A tournament leaderboard of 10,000 rows in the real window:
//  - from the reply's text to the first frame that shows the list: read, handed to the list, drawn. Target: at most
//    100 ms.
//  - scrolling it at a fast fling's pace: the median, the 99th percentile and the longest frame, beside a frame of
//    the home screen on the same machine. Target: at most 16.7 ms a frame. Only the rows in sight are built.

#include "engine/Engine.h"
#include "engine/Views.h"
#include "engine/Widgets.h"
#include "match/GameManager.h"
#include "meta/tournaments/LeaderboardUIManager.h"
#include "meta/tournaments/TournamentManager.h"
#include "platform/Platform.h"
#include "scenes/Scenes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace Vantoro;

namespace {

constexpr int ROWS = 10000;

// Builds the reply as JSON text, ranks ascending and points falling by 7 a row, from 199993 down
// to 130000, so the order by points agrees with the ranks. The player's own entry in userData
// carries the UserID of row 4321, since 100000000 + 4321 = 100004321.
std::string Reply() {
    std::string rows;
    for (int n = 1; n <= ROWS; ++n) {
        if (n > 1)
            rows += ',';
        rows += R"({"UserID":")" + std::to_string(100000000 + n) + R"(","rank":)" + std::to_string(n) +
                R"(,"userName":"player)" + std::to_string(n) + R"(","imageUrl":"","points":)" +
                std::to_string(200000 - n * 7) + R"(,"reward":0,"updatedAt":"2026-05-01T12:00:00.000Z"})";
    }
    return R"({"statusCode":200,"message":"leaderboard","status":true,"type":"","data":[)" + rows +
           R"(],"userData":{"UserID":"100004321","rank":4321,"userName":"player4321","imageUrl":"","points":1,)"
           R"("reward":0,"updatedAt":"2026-05-01T12:00:00.000Z"}})";
}

} // namespace

int main(int argc, char** argv) {
    // Has to be set before the first window exists, because Qt picks its render loop then. The
    // basic loop draws on the GUI thread, which keeps the drawing inside the timings taken on this
    // thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    Scenes::DeclareSettings(Deployment());
    Platform::Options options;
    options.sound = false;
    options.animateOnGameClock = true;
    // The process id gives each run a data folder of its own, so runs going on at the same time do
    // not share saved data.
    options.dataFolder = "/tmp/bench-leaderboard-" + std::to_string(QCoreApplication::applicationPid());
    Platform::Desktop desktop(options);
    Engine& engine = desktop.GetEngine();
    Scenes::Register(engine);
    engine.Scenes().Load(Scenes::GAME);
    // Half a second of game time passes untimed before the home screen is sampled.
    for (int i = 0; i < 30; ++i)
        desktop.Frame(1.0 / 60);
    QElapsedTimer homeClock;
    std::vector<double> home;
    // The baseline has to be taken before StartTournament is sent. A sample covers the same two
    // steps as the list's samples, the engine's frame and the drawing, so the medians can be
    // compared.
    for (int i = 0; i < 60; ++i) {
        homeClock.restart();
        desktop.Frame(1.0 / 60);
        desktop.RenderNow();
        home.push_back(static_cast<double>(homeClock.nsecsElapsed()) / 1e6);
    }
    std::sort(home.begin(), home.end());
    engine.Views().Send("StartTournament");
    // These frames are drawn as well as stepped, so what the first drawings after the message cost
    // is paid before the reply is timed.
    for (int i = 0; i < 30; ++i) {
        desktop.Frame(1.0 / 60);
        desktop.RenderNow();
    }

    auto& manager = *Carrom::GameManager::Instance->tournamentManager;
    // The text is put together before the clock starts, so building it does not count towards the
    // opening time.
    std::string reply = Reply();
    QElapsedTimer clock;
    clock.start();
    clock.restart();
    // The clock is not restarted until all three readings are taken, so they are cumulative:
    // handed is the call alone, framed adds the engine's frame and openMs adds the drawing. The
    // frame's own cost is therefore printed as framed - handed.
    manager.OnLeaderboardReply(true, reply);
    double handed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    desktop.Frame(1.0 / 60);
    double framed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    desktop.RenderNow();
    double openMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    // The lookup goes by object name through all descendants of the window's content, so renaming
    // the list in its view ends the bench here with exit code 1.
    auto* list = desktop.Window().contentItem()->findChild<QQuickItem*>(QStringLiteral("leaderboardList"));
    if (!list) {
        std::printf("leaderboard: the list is missing\n");
        return 1;
    }
    int count = list->property("count").toInt();
    auto* content = list->property("contentItem").value<QQuickItem*>();
    // The content item may hold children that are not rows. A property nobody declared reads as an
    // invalid value, so only children with a place are counted. The count is taken before any
    // scrolling and so describes the list as it opened.
    int built = 0;
    for (QQuickItem* child : content ? content->childItems() : QList<QQuickItem*>())
        if (child->property("place").isValid())
            ++built;
    std::vector<double> still;
    // The position alternates between 0 and 1, so each frame from the second on has a change to
    // draw.
    for (int i = 0; i < 60; ++i) {
        clock.restart();
        list->setProperty("contentY", 0.0 + (i % 2));
        desktop.Frame(1.0 / 60);
        desktop.RenderNow();
        still.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(still.begin(), still.end());
    std::printf("a frame of the home screen: median %.2f ms; one that moves the list by a pixel: median %.2f ms\n",
                home[home.size() / 2], still[still.size() / 2]);
    // A fast fling, 7,200 pixels a second (about 110 rows), down the first 3,000 rows.
    double end = std::min(list->property("contentHeight").toDouble() - list->height(), 3000.0 * 64);
    std::vector<double> frames;
    // A step of 120 pixels a frame at 60 frames a second gives the fling's pace. With 64 pixels a
    // row the end is at most 192000 pixels, which makes 1600 frames. A list shorter than its own
    // view has an end below zero and yields no frames, hence the empty checks below.
    for (double y = 0; y < end; y += 120) {
        list->setProperty("contentY", y);
        clock.restart();
        desktop.Frame(1.0 / 60);
        desktop.RenderNow();
        frames.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    double worst = frames.empty() ? 0 : frames.back();
    double p99 = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
    double median = frames.empty() ? 0 : frames[frames.size() / 2];
    std::printf("leaderboard of %d rows: open %.1f ms from the reply (target: at most 100); read and handed over in "
                "%.1f ms, the game's frame %.1f ms\n",
                count, openMs, handed, framed - handed);
    std::printf("leaderboard scrolling: %zu frames, median %.2f ms, 99th percentile %.2f ms, longest %.2f ms (target: "
                "at most 16.7); %d of %d rows built\n",
                frames.size(), median, p99, worst, built, count);
    return 0;
}
