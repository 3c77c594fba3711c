/*
 * Feeds samples of the other phone's striker and pieces into a watching board and checks where the
 * replay leaves them and which flags it clears. Watcher joins a board rig to a match that counts
 * turn changes, and runs the rig's clock up to a sample's time before handing the sample over. The
 * striker tests go through StrikerControls; the piece tests queue samples on a CarromMenHandler
 * and start its replay routine by hand. How far a test runs the rig between samples decides
 * whether the link looks steady or stalled.
 */
#include "BoardRig.h"
#include "carrom/CarromMenHandler.h"
#include "carrom/StrikerHandler.h"

#include <glm/geometric.hpp>

namespace Vantoro::Testing {
namespace {

using namespace Carrom;

// This phone watches the other's turn (seat 1) of an online match.
struct WatchedMatch : TestMatch {
    // Counted rather than acted on, so a turn ended twice shows as 2 instead of passing unnoticed.
    int turnChanges = 0;
    bool IsLocalGame() const override { return false; }
    bool IsOffline() const override { return false; }
    void CheckIfCanChangeTurn() override { ++turnChanges; }
};

// The y of seat 1's baseline. It is on the positive side, so a shot from it heads towards negative
// y.
constexpr float SEAT_1 = 3.102f;

struct Watcher {
    Watcher() {
        rig.parts.board->match = &match;
        match.turn = 1;
        rig.LayOut();
        // As the match holds them on the watching phone: only the replay moves them.
        for (auto& piece : rig.parts.placement->carromMenList)
            piece->carromBody->SetBodyType(BodyType2D::Kinematic);
    }
    StrikerControls& Controls() { return *rig.parts.striker; }
    // A striker sample of the other phone at its own time, then the watcher's frames up to that time.
    void Striker(Seconds at, float x, float y, int state, std::string touched = {}) {
        // Runs only the time still missing: with the clock 0.1 s after start, a sample at 0.4 runs
        // 0.3 s first. Samples are therefore given in rising order of time.
        rig.Run(at - (rig.engine.Time().Now() - start));
        Controls().StrikerPositionFromNetwork({x, y, 0}, static_cast<float>(at), state, !touched.empty(), touched);
    }
    void Aim(Seconds at, float size, int state) {
        rig.Run(at - (rig.engine.Time().Now() - start));
        Controls().StrikerDirectionFromNetwork({0, -1, 0}, size, static_cast<float>(at), state);
    }

    // Must stay ahead of start: members are initialised in declaration order, and start reads this
    // rig's clock.
    BoardRig rig;
    WatchedMatch match;
    Seconds start = rig.engine.Time().Now();
};

TEST(CarromReplay, PlacingAgainAfterAimingPlaysOnAndTheShotsRestEndsTheTurnOnce) {
    Watcher watcher;
    watcher.Striker(0.0, 0, SEAT_1, 1);
    watcher.Striker(0.1, 0, SEAT_1, 0);
    watcher.Striker(0.4, 1.2f, SEAT_1, 1);
    watcher.Striker(0.8, 1.2f, SEAT_1, 2);
    // The link stalls, then hands over at once the aim, a second placing and, a little later, the shot: the aim's
    // replay runs while the second placing and the flight wait.
    watcher.rig.Run(3.0 - (watcher.rig.engine.Time().Now() - watcher.start));
    StrikerControls& controls = watcher.Controls();
    // Four aim samples of growing size, 0.55, 0.625, 0.7 and 0.775. The directionIndex of 4
    // checked at the end is this count.
    for (float at : {1.0f, 1.3f, 1.6f, 1.9f})
        controls.StrikerDirectionFromNetwork({0, -1, 0}, 0.3f + at / 4, at, 1);
    // Handed straight to the controls, since Watcher::Striker would run frames between the samples
    // and the stall would be lost.
    controls.StrikerPositionFromNetwork({1.2f, SEAT_1, 0}, 2.0f, 0, false, "");
    controls.StrikerPositionFromNetwork({-0.8f, SEAT_1, 0}, 2.2f, 1, false, "");
    controls.StrikerPositionFromNetwork({-0.8f, SEAT_1, 0}, 2.4f, 2, false, "");
    watcher.rig.Run(0.2);
    controls.opponentInShot = true;
    controls.StrikerPositionFromNetwork({-0.8f, 2.0f, 0}, 2.8f, 3, false, "");
    controls.StrikerPositionFromNetwork({-0.8f, 0.5f, 0}, 2.9f, 3, false, "");
    controls.StrikerPositionFromNetwork({-0.8f, -0.5f, 0}, 3.0f, 3, false, "");
    controls.StrikerPositionFromNetwork({-0.8f, -0.5f, 0}, 3.7f, 4, false, "");
    // The clock now stands at 3.0 + 0.2 + 0.5 = 3.7 s, the time of the last sample. The turn must
    // still be open, because the aim stamped 1.0 only arrived at 3.0 and its replay runs that much
    // late.
    watcher.rig.Run(0.5);
    EXPECT_EQ(watcher.match.turnChanges, 0) << "the watcher trails the shooter";

    // Far more than the 2.7 s the samples from 1.0 to 3.7 span, so a second turn change would have
    // time to show.
    watcher.rig.Run(8);
    EXPECT_EQ(watcher.match.turnChanges, 1) << "the rest was replayed";
    Vec3 at = watcher.rig.Striker().Position();
    EXPECT_NEAR(at.x, -0.8f, 1e-4);
    EXPECT_NEAR(at.y, -0.5f, 1e-4);
    EXPECT_FALSE(controls.movingSlider);
    EXPECT_FALSE(controls.updatingDirection);
    EXPECT_EQ(controls.directionIndex, 4) << "every aim sample played";
}

TEST(CarromReplay, TheTurnResetStopsBothReplaysAndClearsTheirFlags) {
    Watcher watcher;
    watcher.Striker(0.0, 0, SEAT_1, 1);
    watcher.Striker(0.1, 0, SEAT_1, 0);
    // The samples at 0.1 and 3.0 make one slide of 2.9 s, so 1.5 s of replay stops in the middle
    // of it.
    watcher.Striker(3.0, 2.0f, SEAT_1, 1);
    watcher.rig.Run(1.5);
    ASSERT_TRUE(watcher.Controls().movingSlider) << "the slide is being replayed";
    watcher.Controls().opponentInShot = true;

    watcher.Controls().OnStrikerReset(false, true);
    watcher.rig.Run(0.1);
    EXPECT_FALSE(watcher.Controls().movingSlider);
    EXPECT_FALSE(watcher.Controls().updatingDirection);
    EXPECT_FALSE(watcher.Controls().opponentInShot);
    EXPECT_TRUE(watcher.Controls().strikerPositions.empty());
    Vec3 reset = watcher.rig.Striker().Position();
    // About 1.4 s of the slide was left at the reset, so a replay that survived it would move the
    // striker within these 2 s.
    watcher.rig.Run(2);
    EXPECT_EQ(watcher.rig.Striker().Position(), reset) << "nothing of the old turn moves the striker";
}

// The pocket is named in the samples at 1.4 and 1.5, yet the rig's list of fallen pieces must hold
// the name once. The second half checks that stopping a started replay clears both its flag and
// its queue.
TEST(CarromReplay, APieceFallsOnceThoughItsPocketIsReportedTwice) {
    Watcher watcher;
    CarromMenHandler& piece = *watcher.rig.parts.placement->carromMenList[1].Get();
    std::string pocket = watcher.rig.parts.board->carromPockets[0]->Name();
    Vec3 from = piece.GetObject().Position();
    Vec3 at = watcher.rig.parts.board->carromPockets[0]->Position();
    const std::string name = piece.GetObject().Name();
    piece.CoinPositionFromNetwork(name, from + Vec3(0.1f, 0, 0), 1.0f, true, "Striker");
    piece.CoinPositionFromNetwork(name, at, 1.4f, true, pocket);
    piece.CoinPositionFromNetwork(name, at, 1.5f, true, pocket);
    piece.StartRoutine(piece.StartPositionSimulation(true));
    watcher.rig.Run(2);
    EXPECT_EQ(watcher.rig.fallen, std::vector<std::string>{name});
    EXPECT_TRUE(piece.pocketed);

    piece.CoinPositionFromNetwork(name, at, 1.6f, false, "");
    piece.StartRoutine(piece.StartPositionSimulation(false));
    watcher.rig.Run(0.02);
    piece.StopCoinMovement();
    EXPECT_FALSE(piece.movingCoin);
    EXPECT_TRUE(piece.coinPositionUpdates.empty());
}

// The stamps 1.0 and 1e9 would make a segment of some thirty years. It must finish within the
// default replay span, with a second to spare here, and still end on the sample's position: the
// time is cut, not the distance.
TEST(CarromReplay, ASegmentLastsAtMostATurnWhateverTheSenderSays) {
    Watcher watcher;
    CarromMenHandler& piece = *watcher.rig.parts.placement->carromMenList[1].Get();
    const std::string name = piece.GetObject().Name();
    Vec3 from = piece.GetObject().Position();
    piece.CoinPositionFromNetwork(name, from, 1.0f, false, "");
    piece.CoinPositionFromNetwork(name, from + Vec3(0.5f, 0, 0), 1e9f, false, "");
    piece.StartRoutine(piece.StartPositionSimulation(false));
    watcher.rig.Run(BoardLink::DEFAULT_REPLAY_SPAN + 1);
    EXPECT_FALSE(piece.movingCoin);
    EXPECT_NEAR(piece.GetObject().Position().x, from.x + 0.5f, 1e-4);
}

} // namespace
} // namespace Vantoro::Testing
