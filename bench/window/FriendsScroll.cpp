// The friends screen with 5,000 friends, scrolled at a finger's drag speed and then at a fast fling's, with jumps to
// the far end and back, in the real game scene and window. Each frame's cost is the time from the start of its game
// step to the end of its drawing. Targets: the 99th percentile frame at most 16.7 ms, and only the rows in sight (and a
// few more) built.

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Views.h"
#include "match/GameManager.h"
#include "platform/Platform.h"
#include "scenes/Scenes.h"
#include "services/social/FriendSystem.h"
#include "services/social/FriendUiManager.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Vantoro;

namespace {

constexpr int FRIENDS = 5000;
// Design pixels a frame: a steady drag, then a fast fling, each for so many frames.
constexpr double DRAG_STEP = 40;
constexpr double FLING_STEP = 240;
constexpr int DRAG_FRAMES = 300;
constexpr int FLING_FRAMES = 300;

// Searches the visual children depth first, the item itself included, and gives the first match or
// null. The item passed in must not be null.
QQuickItem* Find(QQuickItem* item, const QString& name) {
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = Find(child, name))
            return found;
    return nullptr;
}

std::vector<FriendData> Friends() {
    std::vector<FriendData> friends;
    for (int n = 0; n < FRIENDS; ++n) {
        FriendData entry;
        entry._id = "friend-" + std::to_string(n);
        // Every seventh name mixes Arabic, digits and an emoji, so the rows also pay for
        // right-to-left text and glyphs outside Latin.
        entry.name = n % 7 == 0 ? "مرحبا " + std::to_string(n) + " 😀" : "Player number " + std::to_string(n);
        entry.userName = "player" + std::to_string(n);
        entry.experience = n * 13;
        entry.isChallenged = n % 11 == 0;
        friends.push_back(entry);
    }
    return friends;
}

// Takes a copy because it sorts. With 600 values a share of 0.5 reads index 300, and 1.0 gives
// 600, capped to 599; no values give 0.
double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

} // namespace

int main(int argc, char** argv) {
    // Set before the window exists, as Qt picks its render loop then. The basic loop draws on the
    // GUI thread, so the handlers below share plain variables without locks.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    Scenes::DeclareSettings(Deployment());
    Platform::Options options;
    options.sound = false;
    options.dataFolder = "/tmp/bench-friends-" + std::to_string(QCoreApplication::applicationPid());
    Platform::Desktop desktop(options);
    desktop.SetNetworkReachable(false);
    Engine& engine = desktop.GetEngine();
    Scenes::Register(engine);
    engine.Scenes().Load(Scenes::GAME);

    QElapsedTimer clock;
    clock.start();
    QElapsedTimer frameStart;
    std::vector<double> frames, steps, renders, syncs, polishes, swaps;
    // Stopwatches handed along the frame: each stage reads the one that the stage before it
    // started, then starts its own.
    QElapsedTimer renderStart, syncStart, stepEnd, swapStart;
    // 0 waits for the scene's managers, 1 lets the filled list settle, 2 scrolls and measures.
    int phase = 0;
    int settleFrames = 0;
    int scrolled = 0;
    int mostBuilt = 0;
    QQuickItem* list = nullptr;
    // Raised by a scroll step and lowered at the swap, so frames drawn during the set-up, or with
    // no scroll step since the last swap, are left out.
    bool measuring = false;

    QTimer ticks;
    ticks.setInterval(16);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        frameStart.start();
        if (phase == 0 && Carrom::GameManager::Instance && FriendSystem::Instance &&
            FriendSystem::Instance->friendUiManager) {
            engine.Views().Send(Constants::PLAY_WITH_FRIENDS_GE);
            std::vector<FriendData> friends = Friends();
            FriendSystem::Instance->friendUiManager->OnGetFriendsList(true, &friends);
            phase = 1;
        } else if (phase == 1 && ++settleFrames > 60) {
            list = Find(desktop.Window().contentItem(), "friendListViewScroll");
            if (!list) {
                std::printf("friends scroll: the list is not there\n");
                // exit() only asks the event loop to end, so the return is what keeps the null
                // list from being used.
                QCoreApplication::exit(1);
                return;
            }
            phase = 2;
        } else if (phase == 2) {
            double contentY = list->property("contentY").toDouble();
            // The furthest offset that still fills the view. It is negative when the rows are
            // shorter than the view, and the max with 0 below keeps clamp's upper limit from
            // falling under its lower one.
            double bottom = list->property("contentHeight").toDouble() - list->height();
            // Ticks 0 to 299 drag and 300 to 449 fling; 450 jumps to the end, where further steps
            // are held at the bottom, 480 jumps back to the top, and 481 onward flings again.
            double step = scrolled < DRAG_FRAMES ? DRAG_STEP : FLING_STEP;
            if (scrolled == DRAG_FRAMES + FLING_FRAMES / 2)
                QMetaObject::invokeMethod(list, "positionViewAtEnd");
            else if (scrolled == DRAG_FRAMES + FLING_FRAMES / 2 + 30)
                QMetaObject::invokeMethod(list, "positionViewAtBeginning");
            else
                list->setProperty("contentY", std::clamp(contentY + step, 0.0, std::max(0.0, bottom)));
            ++scrolled;
            // Built rows are children of the list's content item, not of the list itself. Other
            // items kept there count too, so the number can be a little above the rows alone.
            QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
            if (content)
                mostBuilt = std::max(mostBuilt, static_cast<int>(content->childItems().size()));
            measuring = true;
            if (scrolled >= DRAG_FRAMES + FLING_FRAMES) {
                std::printf("friends scroll: %d friends, %zu frames, work median %.1f ms, 99th percentile %.1f ms, "
                            "worst %.1f ms (target: 99th percentile at most 16.7 ms)\n",
                            FRIENDS, frames.size(), Percentile(frames, 0.5), Percentile(frames, 0.99),
                            Percentile(frames, 1.0));
                std::printf("friends scroll: medians: game step %.1f ms, until the scene's sync (rows built and laid "
                            "out) %.1f ms, sync %.1f ms, drawing %.1f ms, presenting %.1f ms\n",
                            Percentile(steps, 0.5), Percentile(polishes, 0.5), Percentile(syncs, 0.5),
                            Percentile(renders, 0.5), Percentile(swaps, 0.5));
                std::printf("friends scroll: at most %d rows built at once of %d (target: only those in sight)\n",
                            mostBuilt, FRIENDS);
                QCoreApplication::exit(0);
                return;
            }
        }
        QElapsedTimer step;
        step.start();
        // A fixed step, whatever the timer's real interval, so the game's time advances by the
        // same amount each tick.
        desktop.Frame(1.0 / 60);
        if (measuring)
            steps.push_back(static_cast<double>(step.nsecsElapsed()) / 1e6);
        stepEnd.start();
    });
    // Qt Quick sends this after polishing, so the span since the step ended holds the wait for the
    // redraw as well as the building and laying out of rows.
    QObject::connect(&desktop.Window(), &QQuickWindow::beforeSynchronizing, [&] {
        if (measuring)
            polishes.push_back(static_cast<double>(stepEnd.nsecsElapsed()) / 1e6);
        syncStart.start();
    });
    QObject::connect(&desktop.Window(), &QQuickWindow::beforeRendering, [&] {
        if (measuring)
            syncs.push_back(static_cast<double>(syncStart.nsecsElapsed()) / 1e6);
        renderStart.start();
    });
    QObject::connect(&desktop.Window(), &QQuickWindow::afterRendering, [&] {
        if (measuring)
            renders.push_back(static_cast<double>(renderStart.nsecsElapsed()) / 1e6);
        swapStart.start();
    });
    QObject::connect(&desktop.Window(), &QQuickWindow::frameSwapped, [&] {
        if (measuring) {
            swaps.push_back(static_cast<double>(swapStart.nsecsElapsed()) / 1e6);
            // The latest value of each stage belongs to this frame. Presenting is kept out of the
            // sum, as a swap may wait for the display: stages of 2, 3, 1 and 5 ms give 11 ms.
            if (!steps.empty() && !polishes.empty() && !syncs.empty() && !renders.empty())
                frames.push_back(steps.back() + polishes.back() + syncs.back() + renders.back());
            measuring = false;
        }
    });
    ticks.start();
    return QCoreApplication::exec();
}
