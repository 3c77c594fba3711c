/*
 * Checks that seat 0, playing on a board turned half round, plans and aims the same shots as seat
 * 1 does on the board as it stands. Each case builds both seats with mirrored coins, runs PlanTurn
 * and GetShootDirection for each with equally seeded generators, and compares the results. A
 * second test covers CastAtStrip on its own, with a circle meeting the thin strip that stands for
 * the walker.
 */
#include "carrom/ai/ComputerTurn.h"
#include "carrom/ai/FakeBoard.h"
#include "carrom/ai/TurnedBoard.h"

#include <gtest/gtest.h>

namespace Vantoro::Carrom::Ai {
namespace {

using Testing::FakeBoard;
using enum CarromMenColor;

const std::vector<BackShotChecker> CHECKERS{BACK_SHOT_CHECKERS.begin(), BACK_SHOT_CHECKERS.end()};
constexpr float BASELINE = 3.102f;
// The turned queries see seat 0's strip a hair thicker than the fake's line.
constexpr float NEAR = 0.02f;

// The board with the computer's coins where the case puts them, its walker along seat 1's baseline only, as the
// scene has it, and the computer's view from the seat given.
struct Seat {
    FakeBoard fake;
    AiBoard board;

    Seat(int seat, const std::vector<glm::vec2>& coins) {
        fake.walkerHalfLength = Constants::STRIKER_X_EXTENT;
        CarromMenColor colour = seat == 1 ? WHITE : BLACK;
        // Case coins are written as seat 1 sees them. For seat 0 they are negated, which is a half
        // turn about the origin, so (1, 0) is placed at (-1, 0). Numbering from 1 in the same
        // order gives both seats matching ids.
        for (std::size_t i = 0; i < coins.size(); ++i)
            fake.coins.push_back({static_cast<int>(i) + 1, colour, seat == 1 ? coins[i] : -coins[i]});
        board = fake.Board(colour);
        float side = seat == 1 ? 1.0f : -1.0f;
        // The slider and striker are set in real board coordinates, at y = -3.102 for seat 0, so
        // this must come before the turn, which brings them to +3.102 along with the rest.
        board.aiSliderWorldPos = board.striker = {0.0f, side * BASELINE};
        if (seat == 0)
            board = TurnedRound(std::move(board));
    }
};

TEST(TurnedBoard, SeatZeroPlaysTheHalfTurnedBoardAsSeatOneWould) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> coins;
        HitType played;
    };
    const Case CASES[] = {
        {"a straight line from the baseline", {{1.0f, 0.0f}}, HitType::WALKER},
        {"a coin whose line misses the baseline", {{3.6f, -2.0f}}, HitType::NOTHING},
        {"a coin beside a pocket behind the baseline", {{-3.0f, 3.0f}, {1.0f, 0.0f}}, HitType::BACK_SHOT},
    };
    for (auto& c : CASES) {
        SCOPED_TRACE(c.name);
        Seat one(1, c.coins), zero(0, c.coins);
        // Both seats get the same seed, so any random choice falls alike and a difference can only
        // come from the turning.
        Generator chanceOne(5), chanceZero(5);
        ComputerTurnPlan planOne = PlanTurn(one.board, CHECKERS, chanceOne);
        ComputerTurnPlan planZero = PlanTurn(zero.board, CHECKERS, chanceZero);
        ASSERT_TRUE(planOne.ShotInput() && planZero.ShotInput());
        ShootDirectionData shotOne = *planOne.ShotInput(), shotZero = *planZero.ShotInput();
        EXPECT_EQ(shotOne.hitType, c.played);
        EXPECT_EQ(shotZero.hitType, shotOne.hitType);
        EXPECT_EQ(shotZero.carromMen.id, shotOne.carromMen.id);
        EXPECT_NEAR(glm::distance(shotZero.strikerPosition, shotOne.strikerPosition), 0, NEAR);
        EXPECT_NEAR(glm::distance(shotZero.pocketPosition, shotOne.pocketPosition), 0, NEAR);
        ASSERT_EQ(planZero.destination.has_value(), planOne.destination.has_value());

        // Aimed from the planned spot, seat 0's shot on the real board is seat 1's turned round.
        auto aim = [&](const ComputerTurnPlan& plan, const AiBoard& board, float rotation) {
            Generator chance(9);
            // A plan without a destination leaves the striker where it is, so the shot then starts
            // from its present place.
            StrikerBody striker{plan.destination.value_or(board.striker), rotation, 3.2f};
            // No aiming error: its side follows the striker's own axis, which the half turn reverses.
            return GetShootDirection(striker, plan.ShotInput(), {"Exact", 1, 0}, board.motion, board.queries, chance);
        };
        ShootDirection forceOne = aim(planOne, one.board, 0);
        ShootDirection forceZero = aim(planZero, zero.board, 3.14159265f);
        // Seat 0's force comes out in its turned view. Turning it back gives the push on the real
        // board, which must be opposite to seat 1's.
        glm::vec2 onBoard = Turned(forceZero.force);
        EXPECT_GT(glm::length(forceOne.force), 0);
        // The difference is divided by the force's length, so the limit means one percent of the
        // shot, however strong it is.
        EXPECT_NEAR(glm::distance(onBoard, -forceOne.force) / glm::length(forceOne.force), 0, 0.01f);
    }
}

TEST(TurnedBoard, TheStripStopsACastAtItsFaceOrWhereItStartsOnIt) {
    const glm::vec2 CENTRE{0.0f, BASELINE};
    // These are half sizes: the strip reaches from x = -2.4 to 2.4 and is 0.02 thick, with faces
    // at y = 3.092 and 3.112.
    const glm::vec2 HALF{2.4f, 0.01f};
    auto cast = [&](glm::vec2 from, glm::vec2 direction) {
        return CastAtStrip({from, 0.3f, Unit(direction), 12, Layer::AI_WALKER}, CENTRE, HALF);
    };
    auto straightUp = cast({1.0f, 0.0f}, {0, 1});
    ASSERT_TRUE(straightUp);
    // The reported point is where the circle touches the face, not its centre, which is still 0.3
    // lower at that moment.
    EXPECT_NEAR(straightUp->point.y, BASELINE - 0.01f, 1e-5f);
    EXPECT_EQ(straightUp->normal, glm::vec2(0, -1));
    EXPECT_EQ(straightUp->collider.kind, ColliderKind::Walker);
    // At x = 3 the circle's centre is 0.6 past the end, twice its radius. At 2.6 it is only 0.2
    // past, so the circle still catches the corner.
    EXPECT_FALSE(cast({3.0f, 0.0f}, {0, 1})) << "past the strip's end by more than the circle";
    EXPECT_TRUE(cast({2.6f, 0.0f}, {0, 1})) << "its rounded end";
    EXPECT_FALSE(cast({1.0f, 0.0f}, {0, -1})) << "away from it";
    // The start is 0.19 above the upper face, less than the radius of 0.3, so the circle already
    // overlaps the strip. It counts as a hit although the cast runs along the strip, and the point
    // lies on the face nearest the start.
    auto touching = cast({0.0f, BASELINE + 0.2f}, {1, 0});
    ASSERT_TRUE(touching);
    EXPECT_NEAR(touching->point.y, BASELINE + 0.01f, 1e-5f);
}

} // namespace
} // namespace Vantoro::Carrom::Ai
