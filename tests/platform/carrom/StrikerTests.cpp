/*
 * Drives the striker of a laid-out board through its pointer and slider input and checks the shot,
 * the refusals, the spot it takes on the baseline and its removal at a match's end. Pulls are
 * given in window pixels and turned into board units to work out the expected direction and speed.
 * The table tests build a fresh BoardRig for each case, so no case inherits moving pieces or a
 * spent shot. A shot needs a turn reset first and pieces at rest, which LayOut or an explicit
 * OnStrikerReset and Settle provide.
 */
#include "BoardRig.h"
#include "core/Constants.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Vantoro::Testing {
namespace {

using namespace Carrom;

// Distance from the board's centre to a baseline. Seat 0 plays from y = -BASELINE, which the
// downward window y puts at 480 + 155.1 = 635.1 pixels.
constexpr float BASELINE = 3.102f;
// Where seat 0's striker stands at the middle of its baseline, in window pixels: 50 pixels to the board unit.
const Vec2 STRIKER_ON_SCREEN{270, 480 + 50 * BASELINE};
constexpr float PIXELS_PER_UNIT = 50;

struct PullCase {
    const char* name;
    Vec2 press;
    // From the press, in pixels, y down.
    Vec2 pull;
    bool shoots;
};

const PullCase PULL_CASES[] = {
    {"a pull straight down shoots straight up the board", STRIKER_ON_SCREEN, {0, 120}, true},
    {"a pull down and to the right shoots up and to the left", STRIKER_ON_SCREEN + Vec2(10, 5), {90, 150}, true},
    {"a pull beyond a full one shoots at full strength", STRIKER_ON_SCREEN, {0, 400}, true},
    {"a pull in the dead zone shoots nothing", STRIKER_ON_SCREEN, {0, 20}, false},
    {"a press beside the striker aims nothing", STRIKER_ON_SCREEN + Vec2(120, 0), {0, 150}, false},
};

TEST(CarromStriker, APullOnTheStrikerShootsItTheOtherWayWithThePullsStrength) {
    for (const auto& test : PULL_CASES) {
        SCOPED_TRACE(test.name);
        BoardRig rig;
        rig.LayOut();
        Rigidbody2D& body = *rig.parts.striker->strikerRigidBody.Get();
        rig.Pull(test.press, test.press + test.pull);
        rig.engine.Frame(1.0 / 60);
        // A refused pull must leave no trace: no shot counted and a velocity of exactly zero.
        EXPECT_EQ(rig.match.shots, test.shoots ? 1 : 0);
        if (!test.shoots) {
            EXPECT_EQ(body.Velocity(), Vec2(0));
            continue;
        }
        // Board directions are the screen's with y turned up; the shot goes away from the finger.
        Vec2 away = glm::normalize(Vec2(-test.pull.x, test.pull.y));
        // In board units: a pull of 120 pixels is 2.4. Anything past maxSlingDistance is capped at
        // power 1 below.
        float pull = glm::length(test.pull) / PIXELS_PER_UNIT;
        float power = std::min(1.0f, pull / rig.parts.striker->maxSlingDistance);
        // A full pull is 38 units/s; a step of friction and drag takes a little off it.
        float speed = power * power * 38;
        // What one 0.01 s step takes off: at 38 units/s, (7.848 + 19) * 0.01 = 0.27. The speed
        // check allows three such steps, about 0.8.
        float slowing = (0.8f * 9.81f + 0.5f * speed) * 0.01f;
        Vec2 velocity = body.Velocity();
        EXPECT_NEAR(glm::dot(glm::normalize(velocity), away), 1, 1e-4);
        EXPECT_NEAR(glm::length(velocity), speed, 3 * slowing);
    }
}

TEST(CarromStriker, NoSecondShotWhileThePiecesMoveNorBeforeTheStrikerIsReady) {
    BoardRig rig;
    // Places the pieces and sets up the striker without the turn reset, so the first pull finds a
    // striker that is not ready.
    rig.parts.placement->PlaceObjects(0);
    rig.parts.striker->SetUpStriker();
    rig.Run(0.5);
    rig.Pull(STRIKER_ON_SCREEN, STRIKER_ON_SCREEN + Vec2(0, 150));
    EXPECT_EQ(rig.match.shots, 0) << "before the turn reset";

    rig.parts.striker->OnStrikerReset(false, true);
    rig.Run(0.5);
    rig.Pull(STRIKER_ON_SCREEN, STRIKER_ON_SCREEN + Vec2(0, 200));
    ASSERT_EQ(rig.match.shots, 1);
    rig.Run(0.05);
    Vec3 at = rig.Striker().Position();
    // The press follows the moving striker, so that a refusal comes from the pieces' motion and
    // not from a press that missed.
    Vec2 onScreen{270 + PIXELS_PER_UNIT * at.x, 480 - PIXELS_PER_UNIT * at.y};
    rig.Pull(onScreen, onScreen + Vec2(0, 200));
    EXPECT_EQ(rig.match.shots, 1) << "while the pieces move";

    rig.Settle();
    rig.parts.striker->OnStrikerReset(false, true);
    rig.Run(0.5);
    rig.Pull(STRIKER_ON_SCREEN, STRIKER_ON_SCREEN + Vec2(0, 150));
    EXPECT_EQ(rig.match.shots, 2) << "after the next reset";
}

// Where the release falls relative to the coin picks the side tried first: with a coin at 0.5,
// letting go at 0.6 gives 0.5 + 0.6271 = 1.1271, and at 0.4 gives -0.1271. With a second coin at
// 1.01, 1.1271 is still covered, so the search goes on to 1.01 + 0.6271 = 1.6371.
struct FreeSpotCase {
    const char* name;
    std::vector<float> coinsOnBaseline;
    float releasedAt;
    float expected;
};

// D = 0.6271: the striker's and a coin's radii and 0.04 to spare.
const FreeSpotCase FREE_SPOT_CASES[] = {
    {"beside the coin, on the side it came from", {0.5f}, 0.6f, 1.1271f},
    {"the other side when it came from there", {0.5f}, 0.4f, -0.1271f},
    {"past two touching coins", {0.5f, 1.01f}, 0.6f, 1.6371f},
    {"the other side when its own runs off the baseline", {2.0f}, 2.1f, 1.3729f},
    {"where it was when both sides run off",
     {-2.2f, -1.7f, -1.2f, -0.7f, -0.2f, 0.3f, 0.8f, 1.3f, 1.8f, 2.3f},
     0.35f,
     0.35f},
};

TEST(CarromStriker, LettingGoOnACoinJumpsToTheNearestFreeSpotOfTheBaseline) {
    for (const auto& test : FREE_SPOT_CASES) {
        SCOPED_TRACE(test.name);
        BoardRig rig;
        rig.LayOut();
        std::vector<std::pair<std::string, Vec2>> kept;
        const char* names[] = {"WhiteCoin00", "BlackCoin01", "WhiteCoin02", "BlackCoin03", "WhiteCoin04",
                               "BlackCoin05", "WhiteCoin10", "BlackCoin11", "WhiteCoin12", "BlackCoin13"};
        // The names array has ten entries, so a case may put at most ten coins on the baseline.
        for (std::size_t i = 0; i < test.coinsOnBaseline.size(); ++i)
            kept.emplace_back(names[i], Vec2(test.coinsOnBaseline[i], -BASELINE));
        rig.Keep(kept);
        StrikerControls& controls = *rig.parts.striker;
        // MoveStriker takes a share of the slider's extent, not a board x, hence the division.
        controls.MoveStriker(test.releasedAt / Constants::STRIKER_X_EXTENT, 0, true, 0);
        rig.Run(0.05);
        controls.OnSliderMouseUp();
        rig.Run(1);
        EXPECT_NEAR(rig.Striker().Position().x, test.expected, 1e-3);
        EXPECT_NEAR(rig.Striker().Position().y, -BASELINE, 1e-4);
    }
}

TEST(CarromStriker, TheLateStopsOfAMatchLeaveANewerMatchAlone) {
    BoardRig rig;
    rig.LayOut();
    rig.parts.striker->StartRoutine(rig.parts.striker->StopGame(true));
    rig.parts.placement->StartRoutine(rig.parts.placement->StopGame());
    // The stops are still waiting when the newer board is laid out. Another 2 s makes 3 s since
    // they started, longer than the 2.5 s in which the same stops finish at the end of this test.
    rig.Run(1);
    rig.LayOut(90);
    rig.Run(2);
    EXPECT_TRUE(rig.Striker().ActiveSelf());
    EXPECT_EQ(rig.parts.placement->carromMenList.size(), 19u);
    for (auto& piece : rig.parts.placement->carromMenList)
        EXPECT_TRUE(piece) << "a piece of the newer board was removed";

    // Without a newer match, the stops do their work.
    rig.parts.striker->StartRoutine(rig.parts.striker->StopGame(true));
    rig.parts.placement->StartRoutine(rig.parts.placement->StopGame());
    rig.Run(2.5);
    EXPECT_FALSE(rig.Striker().ActiveSelf());
    EXPECT_TRUE(rig.parts.placement->carromMenList.empty());
}

} // namespace
} // namespace Vantoro::Testing
