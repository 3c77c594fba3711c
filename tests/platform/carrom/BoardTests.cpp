/*
 * Plays shots on a BoardRig in engine time and checks where the pieces end up. A test lays out the
 * start pattern, may thin it out with Keep, shoots through StrikerControls and steps frames while
 * the board comes to rest. The checks cover what was pocketed, whether pieces overlap or leave the
 * cushions, how fallen pieces return to the middle, and how far the striker runs.
 */
#include "BoardRig.h"
#include "carrom/TransformSync.h"
#include "core/Constants.h"
#include "engine/Random.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Vantoro::Testing {
namespace {

using namespace Carrom;

constexpr float BASELINE = 3.102f;
// Measured from the centre, so the board is 2 * 4.2 = 8.4 long between the faces.
constexpr float CUSHION_FACE = 4.2f;
// The order matters, as shots name a pocket by its index: 0 is the upper left, 1 the upper right.
const Vec2 POCKETS[] = {{-3.85f, 3.85f}, {3.85f, 3.85f}, {3.85f, -3.85f}, {-3.85f, -3.85f}};

// Every piece still on the board lies wholly inside the cushions, and no two of them overlap.
void ExpectOnTheBoardApart(const BoardRig& rig) {
    struct Disc {
        std::string name;
        Vec2 at;
        float radius;
    };
    std::vector<Disc> discs;
    for (auto& piece : rig.parts.placement->carromMenList)
        if (piece && !piece->isDisabled) {
            Vec3 at = piece->GetObject().Position();
            discs.push_back({piece->GetObject().Name(), {at.x, at.y}, Constants::PUCK_RADIUS});
        }
    if (auto* striker = rig.parts.striker->strikerHandler.Get(); striker && !striker->pocketed) {
        Vec3 at = striker->GetObject().Position();
        discs.push_back({"Striker", {at.x, at.y}, Constants::STRIKER_RADIUS});
    }
    for (std::size_t i = 0; i < discs.size(); ++i) {
        const Disc& a = discs[i];
        // The centre of a disc stays its radius away from the face. The 0.01 here and below allows
        // for the slight overlap that Box2D leaves between touching bodies.
        EXPECT_LE(std::abs(a.at.x), CUSHION_FACE - a.radius + 0.01f) << a.name;
        EXPECT_LE(std::abs(a.at.y), CUSHION_FACE - a.radius + 0.01f) << a.name;
        for (std::size_t j = i + 1; j < discs.size(); ++j) {
            const Disc& b = discs[j];
            EXPECT_GE(glm::distance(a.at, b.at), a.radius + b.radius - 0.01f) << a.name << " on " << b.name;
        }
    }
}

struct StraightShot {
    const char* name;
    float strikerX;
    int pocket;
    // How far along the line from the striker to the pocket the coin lies.
    float along;
    float power;
};

const StraightShot STRAIGHT_SHOTS[] = {
    {"up the left side", -1.5f, 0, 0.5f, 0.6f},
    {"across to the far right corner", -2.0f, 1, 0.45f, 0.62f},
    {"from the middle, the coin near the pocket", 0.0f, 1, 0.8f, 0.62f},
    {"a long one, the coin near the striker", 1.0f, 0, 0.25f, 0.6f},
};

TEST(CarromBoard, AStraightShotPotsItsCoin) {
    for (const auto& shot : STRAIGHT_SHOTS) {
        SCOPED_TRACE(shot.name);
        BoardRig rig;
        rig.LayOut();
        Vec2 from{shot.strikerX, -BASELINE};
        // For the first shot, halfway from (-1.5, -3.102) to (-3.85, 3.85) puts the coin at
        // (-2.675, 0.374). Striker, coin and pocket share one line, so no cut angle is needed.
        Vec2 coin = from + shot.along * (POCKETS[shot.pocket] - from);
        rig.Keep({{"WhiteCoin00", coin}});
        StrikerControls& controls = *rig.parts.striker;
        Vec2 force = glm::normalize(POCKETS[shot.pocket] - from) * controls.ForceOf(shot.power);
        controls.Shoot({from.x, from.y, 0}, force, 0, false);
        rig.Settle();

        EXPECT_EQ(rig.fallen, std::vector<std::string>{"WhiteCoin00"});
        // A potted coin is disabled but not destroyed, so it can still be found by name.
        CarromMenHandler* piece = rig.Piece("WhiteCoin00");
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->isDisabled);
        EXPECT_EQ(rig.match.shots, 1);
    }
}

struct Break {
    const char* name;
    float strikerX;
    // Degrees off straight up the board.
    float angle;
    float power;
    int rotation;
};

const Break BREAKS[] = {
    {"full force straight into the pack", 0.0f, 0, 1.0f, 0},
    {"full force from the left end, turned pattern", -2.4f, 21, 1.0f, 137},
    {"a glancing half-strength break", 1.8f, -12, 0.55f, 301},
    {"a gentle nudge", 0.3f, 3, 0.2f, 45},
};

TEST(CarromBoard, NoPieceLeavesTheBoardOrRestsOnAnotherEvenAfterTheReturn) {
    for (const auto& shot : BREAKS) {
        SCOPED_TRACE(shot.name);
        BoardRig rig;
        rig.LayOut(shot.rotation);
        StrikerControls& controls = *rig.parts.striker;
        float radians = glm::radians(shot.angle);
        // Zero degrees gives (0, 1), straight up the board; positive angles turn
        // counter-clockwise.
        Vec2 force = Vec2(-std::sin(radians), std::cos(radians)) * controls.ForceOf(shot.power);
        controls.Shoot({shot.strikerX, -BASELINE, 0}, force, 0, false);
        rig.Settle();
        ExpectOnTheBoardApart(rig);

        // Whatever fell comes back onto free spots of the middle, beside what still lies there.
        int fallen = 0;
        for (auto& piece : rig.parts.placement->carromMenList)
            if (piece && piece->isDisabled) {
                // This only queues the piece; ResetCarromMen below puts the queued ones back.
                rig.parts.placement->AddCarromMenToResetList(*piece);
                ++fallen;
            }
        // The disabled pieces must match the pocket events in number, so a fall that was reported
        // twice or not at all shows up here.
        EXPECT_EQ(fallen, static_cast<int>(rig.fallen.size()));
        controls.OnStrikerReset(false, true);
        rig.parts.placement->ResetCarromMen();
        rig.Settle();
        for (auto& piece : rig.parts.placement->carromMenList)
            EXPECT_FALSE(piece->isDisabled) << piece->GetObject().Name();
        ExpectOnTheBoardApart(rig);
    }
}

TEST(CarromBoard, ACoinReturnedWhileItTumblesStaysOnTheBoard) {
    BoardRig rig;
    rig.LayOut();
    Vec2 from{0, -BASELINE};
    rig.Keep({{"BlackCoin01", from + 0.7f * (POCKETS[1] - from)}});
    StrikerControls& controls = *rig.parts.striker;
    controls.Shoot({from.x, from.y, 0}, glm::normalize(POCKETS[1] - from) * controls.ForceOf(0.8f), 0, false);
    CarromMenHandler* coin = rig.Piece("BlackCoin01");
    ASSERT_TRUE(coin);
    // Stops in the very frame of the fall, while the coin is still tumbling; Settle would let that
    // finish first. The time limit ends the loop if the shot misses, and the next check then
    // fails.
    while (rig.fallen.empty() && rig.engine.Time().Now() < 10)
        rig.engine.Frame(1.0 / 60);
    ASSERT_TRUE(coin->pocketed);
    // The pocket stops the body at once and marks it.
    auto* sync = coin->GetObject().GetComponent<TransformSync>();
    ASSERT_TRUE(sync);
    EXPECT_TRUE(sync->isPot);
    EXPECT_EQ(coin->Body()->Velocity(), Vec2(0));

    rig.parts.placement->AddCarromMenToResetList(*coin);
    rig.parts.placement->ResetCarromMen();
    rig.Settle();
    EXPECT_FALSE(coin->isDisabled);
    EXPECT_FALSE(coin->pocketed);
    EXPECT_TRUE(coin->sprite->ActiveSelf());
    EXPECT_FALSE(sync->isPot);
    // No other coin is on the board, so the middle is free and the coin must lie there.
    EXPECT_LT(glm::length(Vec2(coin->GetObject().Position())), 0.01f);
}

struct Reach {
    const char* name;
    float power;
    // Board lengths: the distance between the cushions' faces.
    float fewestLengths, mostLengths;
};

// The lower bound for half a pull is 3.2 units out of 8.4: the centre is 3.102 from the baseline,
// so the striker has to pass it.
const Reach REACHES[] = {
    {"a full pull runs about three and a half lengths", 1.0f, 3.3f, 3.7f},
    {"half a pull passes the centre from the baseline", 0.5f, 3.2f / 8.4f, 0.6f},
};

TEST(CarromBoard, TheStrikerHasACarromBoardsReachAndRestsWithinTheSettleWait) {
    for (const auto& reach : REACHES) {
        SCOPED_TRACE(reach.name);
        BoardRig rig;
        rig.LayOut();
        // Without coins, nothing but the board itself slows or turns the striker.
        rig.Keep({});
        StrikerControls& controls = *rig.parts.striker;
        controls.Shoot({0, -BASELINE, 0}, {0, controls.ForceOf(reach.power)}, 0, false);
        Object& striker = rig.Striker();
        Vec2 last = Vec2(striker.Position());
        float run = 0;
        Seconds shot = rig.engine.Time().Now();
        while (rig.Moving() && rig.engine.Time().Now() - shot < 8) {
            rig.engine.Frame(1.0 / 60);
            // Adds up the path frame by frame, since after a rebound the distance from start to
            // end is shorter than the run. A full pull must cover 27.7 to 31.1 units.
            run += glm::distance(Vec2(striker.Position()), last);
            last = Vec2(striker.Position());
        }
        EXPECT_GE(run / (2 * CUSHION_FACE), reach.fewestLengths);
        EXPECT_LE(run / (2 * CUSHION_FACE), reach.mostLengths);
        EXPECT_LT(rig.engine.Time().Now() - shot, 2.8) << "asleep before the shooter's wait gives up";
    }
}

} // namespace
} // namespace Vantoro::Testing
