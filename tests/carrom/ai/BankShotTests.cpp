/*
 * Checks the computer's bank shots: picking its coins near a pocket, then searching for a rebound
 * that brings the striker off a cushion into such a coin. The search runs backwards, from the
 * point where the striker would meet the coin, out to a cushion and back to the baseline, and a
 * shot found that way is then played forwards as a check. Most search tests script the answers to
 * the casts with ScriptedSearch to steer single rays; the last one uses FakeBoard's own geometry
 * from GetBackShotList through to ReachesItsCoin.
 */
#include "carrom/ai/BankShots.h"
#include "carrom/ai/FakeBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Vantoro::Carrom::Ai {
namespace {

using Testing::FakeBoard;
using Testing::White;
using enum CarromMenColor;
using Location = BackShotChecker::BackShotCheckerLocation;

// From the coin's centre to the striker's centre at the moment they meet.
constexpr float MEETING_DISTANCE = 0.6321f;

TEST(BackShotChecker, MeasuresAnglesFromItsUpAxisTowardItsXAxis) {
    const BackShotChecker UPRIGHT = BACK_SHOT_CHECKERS[0];
    BackShotChecker turned = UPRIGHT;
    turned.rotation = std::numbers::pi_v<float> / 2; // its up axis along the board's -x
    struct Case {
        const BackShotChecker* checker;
        glm::vec2 offset;
        float degrees;
    };
    // The angle follows atan2(x, y) in the checker's own axes, so it grows clockwise from up: (1,
    // -1) gives 135, and straight down gives 180 rather than -180. For the turned checker the
    // board's +y is its x axis, hence 90.
    const Case CASES[] = {
        {&UPRIGHT, {0, 1}, 0},    {&UPRIGHT, {1, 0}, 90}, {&UPRIGHT, {1, -1}, 135}, {&UPRIGHT, {-1, 0}, -90},
        {&UPRIGHT, {0, -1}, 180}, {&turned, {-1, 0}, 0},  {&turned, {0, 1}, 90},
    };
    for (auto& c : CASES)
        EXPECT_NEAR(FindAngleWith(*c.checker, c.checker->position + c.offset), c.degrees, 1e-3f)
            << c.offset.x << ", " << c.offset.y;
}

TEST(BackShotChecker, KeepsTheOwnCoinsWithinItsReachAndAngles) {
    struct Case {
        const char* name;
        Location location;
        glm::vec2 direction;
        bool kept;
        float distance = 1.5f;
    };
    // Counted from straight up toward the middle, 29 degrees below level is 119 and is kept, while
    // 40 below is 130 and is dropped. On the outward side about 17 degrees is kept and 63 dropped.
    // The right checker mirrors the left, so a direction kept by one can be refused by the other.
    const Case CASES[] = {
        {"left: level, toward the middle", Location::LEFT, {1, 0}, true},
        {"left: 29 degrees below level", Location::LEFT, {0.8746f, -0.4848f}, true},
        {"left: 40 degrees below level", Location::LEFT, {0.766f, -0.643f}, false},
        {"left: just outward of straight up", Location::LEFT, {-0.3f, 1}, true},
        {"left: well outward", Location::LEFT, {-1, 0.5f}, false},
        {"right: level, toward the middle", Location::RIGHT, {-1, 0}, true},
        {"right: 29 degrees below level", Location::RIGHT, {-0.8746f, -0.4848f}, true},
        {"right: toward its own side", Location::RIGHT, {1, 0}, false},
        {"left: out of reach", Location::LEFT, {1, 0}, false, 3.3f},
    };
    for (auto& c : CASES) {
        BackShotChecker checker{.location = c.location,
                                .position = {c.location == Location::LEFT ? -3.9f : 3.9f, 3.1f}};
        FakeBoard fake;
        fake.coins = {White(1, checker.position + Unit(c.direction) * c.distance)};
        auto kept = GetBackShotPucks(checker, fake.Queries(), fake.coins);
        EXPECT_EQ(kept.size(), c.kept ? 1u : 0u) << c.name;
    }
}

TEST(BackShotChecker, ListsOnlyTheGivenCoinsOncePerChecker) {
    const Puck MINE = White(1, {0.0f, 2.0f}), OTHER{2, BLACK, {0.5f, 2.0f}};
    // The query answers the same three coins for any centre and radius, so dropping the repeat and
    // the coin that was not given is left to GetBackShotPucks.
    BoardQueries queries{.coinsWithin = [&](glm::vec2, float) { return std::vector<Puck>{MINE, OTHER, MINE}; }};
    std::vector<BackShotChecker> wide = {BACK_SHOT_CHECKERS.begin(), BACK_SHOT_CHECKERS.end()};
    for (auto& checker : wide)
        checker.circleCastRadius = 5;

    auto kept = GetBackShotPucks(wide[0], queries, {MINE});
    ASSERT_EQ(kept.size(), 1u) << "a coin reported twice is kept once; a coin not given is not kept";
    EXPECT_EQ(kept[0].id, 1);

    // Repeats are removed within one checker only; a coin kept by both is listed twice and will be
    // searched twice.
    auto list = GetBackShotList(wide, queries, {MINE});
    EXPECT_EQ(list.size(), 2u) << "both checkers keep the middle coin";
}

// The edge's id is 5 whatever its name, so a test can recognise it as the collider that the
// reflected ray switches off.
CastHit Edge(const char* name, glm::vec2 point, glm::vec2 normal) {
    return {{ColliderKind::BoardEdge, 5}, name, point, normal};
}

// Where the striker's centre meets a coin bound for the pocket beside the computer's baseline on its side.
struct Meeting {
    glm::vec2 point;
    float depth; // the height the rays aim at
};

// Steps back from the coin, away from the pocket, so that a striker centred there pushes the coin
// straight at it. The side is chosen by the sign of x, and x = 0 counts as the right, as the fan
// test expects of the search.
Meeting MeetingFor(const FakeBoard& fake, glm::vec2 coin) {
    glm::vec2 pocket = coin.x >= 0 ? fake.pockets[1] : fake.pockets[0];
    glm::vec2 n = Unit(pocket - coin);
    return {coin - n * MEETING_DISTANCE, -3.0f * n.y};
}

// A scripted board that answers the three kinds of cast of the search by their layers, and the striker's own casts
// that play a shot found forwards as if it worked: off a cushion, into the coin at (coin), full on its way to the
// pocket, unless (works) says otherwise.
struct ScriptedSearch {
    // With these defaults the line to the pocket is clear and the rays hit nothing, so a search
    // runs through its whole fan and finds no shot.
    std::function<std::optional<CastHit>()> between = [] { return std::nullopt; };
    std::function<std::optional<CastHit>(int ray)> incident = [](int) { return std::nullopt; };
    std::function<std::optional<CastHit>(int ray)> reflected = [](int) { return std::nullopt; };
    std::function<bool(int ray)> works = [](int) { return true; };
    glm::vec2 coin{-3.0f, 3.0f};
    std::vector<CircleCast> incidents, reflections, forwards;
    // The first ray of the coin being searched.
    int firstRay = 0;

    // The casts keep a pointer to this object and a reference to the fake, so both must outlive
    // the returned board and stay where they are. The fake's other queries remain in use.
    AiBoard Board(const FakeBoard& fake) {
        AiBoard board = fake.Board();
        board.queries.circleCast = [this, &fake](const CircleCast& cast) -> std::optional<CastHit> {
            // The number of incident rays cast so far for this coin. An incident ray reads it
            // before being recorded and gets its own index; the casts that follow it read one
            // more, hence ray - 1 there. For the third ray these are 2 and 3.
            int ray = static_cast<int>(incidents.size()) - firstRay;
            // Told apart by the radius before the layers are looked at: a cast as wide as the
            // striker plays a shot forwards.
            if (cast.radius == Constants::STRIKER_RADIUS) {
                forwards.push_back(cast);
                // The first leg switches nothing off and meets the cushion at x = 0 whatever its
                // direction; the second leg leaves that cushion, which is switched off, and goes
                // for the coin.
                if (!cast.switchedOff)
                    return Edge("Bot", {0, -4.2f}, {0, 1});
                if (!works(ray - 1))
                    return std::nullopt;
                glm::vec2 along = Unit((coin.x >= 0 ? fake.pockets[1] : fake.pockets[0]) - coin);
                // The contact lies on the side of the coin away from the pocket, with the normal
                // facing the striker: a full hit that drives the coin along the line to the
                // pocket.
                return CastHit{ColliderId::Of(White(1, coin)), "Coin", coin - along * Constants::PUCK_RADIUS, -along};
            }
            if (cast.layers == (Layer::POCKETS | Layer::CARROM_MEN)) {
                // The cast toward the pocket comes first for each coin, so it marks where that
                // coin's ray numbers start again from 0.
                firstRay = static_cast<int>(incidents.size());
                return between();
            }
            if (cast.layers == (Layer::CARROM_MEN | Layer::CARROM_BOARD)) {
                incidents.push_back(cast);
                return incident(ray);
            }
            reflections.push_back(cast);
            return reflected(ray - 1);
        };
        // No spot on the baseline counts as occupied, so a shot is not refused for want of room
        // for the striker.
        board.queries.isPointOverlapping = [](glm::vec2) { return false; };
        return board;
    }
};

const CastHit WALKER_HIT{{ColliderKind::Walker, 0}, "AIWalker", {-1.0f, 3.102f}, {0, -1}};

TEST(GetBackShotPocketData, ScansAFanOfRaysFromTheCoinsEdgeTowardTheMiddle) {
    struct Case {
        const char* name;
        glm::vec2 coin;
        std::size_t rays;
        float first, last;
    };
    // The aims lie 0.12705 apart: 33 steps from -3.9 end at 0.29265, and 30 steps from 3.9 end at
    // 0.0885. The two fans are therefore not mirror images.
    const Case CASES[] = {
        {"a coin on the left: 34 rays, past the middle", {-3.0f, 3.0f}, 34, -3.9f, 0.29265f},
        {"a coin on the right: 31 rays, short of the middle", {3.0f, 3.0f}, 31, 3.9f, 0.0885f},
        {"a coin at x = 0 counts as on the right", {0.0f, 3.0f}, 31, 3.9f, 0.0885f},
    };
    for (auto& c : CASES) {
        SCOPED_TRACE(c.name);
        FakeBoard fake;
        ScriptedSearch search;
        AiBoard board = search.Board(fake);
        EXPECT_TRUE(GetBackShotPocketData(board, {White(1, c.coin)}).empty());
        ASSERT_EQ(search.incidents.size(), c.rays);
        Meeting meeting = MeetingFor(fake, c.coin);
        // Follows the ray to the meeting's depth and gives the x it passes there, which turns
        // directions back into evenly spaced aims.
        auto aimedAt = [&](const CircleCast& ray) {
            return ray.origin.x + ray.direction.x * (meeting.depth - ray.origin.y) / ray.direction.y;
        };
        EXPECT_NEAR(aimedAt(search.incidents.front()), c.first, 1e-4f);
        EXPECT_NEAR(aimedAt(search.incidents[1]), c.first + (c.first < 0 ? 0.12705f : -0.12705f), 1e-4f);
        EXPECT_NEAR(aimedAt(search.incidents.back()), c.last, 1e-4f);
        EXPECT_LT(glm::distance(search.incidents.front().origin, meeting.point), 1e-5f);
        // The ray starts right beside its own coin, so that coin is left out of the cast.
        EXPECT_EQ(search.incidents.front().switchedOff, ColliderId::Of(White(1, c.coin)));
    }
}

TEST(GetBackShotPocketData, OnlyTheComputersOwnCoinsMayStandBeforeThePocket) {
    struct Case {
        const char* name;
        std::optional<CastHit> between;
        bool searched;
    };
    const Case CASES[] = {
        {"a clear line", std::nullopt, true},
        {"an own coin", CastHit{{ColliderKind::CarromMan, 3}, "Coin", {}, {}, White(3, {})}, true},
        {"the pocket", CastHit{{ColliderKind::Pocket, 0}, "Holes"}, true},
        {"an opponent's coin", CastHit{{ColliderKind::CarromMan, 3}, "Coin", {}, {}, {3, BLACK}}, false},
        {"the queen", CastHit{{ColliderKind::CarromMan, 0}, "Queen", {}, {}, {0, RED}}, false},
    };
    for (auto& c : CASES) {
        FakeBoard fake;
        ScriptedSearch search;
        search.between = [&] { return c.between; };
        AiBoard board = search.Board(fake);
        GetBackShotPocketData(board, {White(1, {-3.0f, 3.0f})});
        // A blocked line is seen by the absence of a fan: the search gives the coin up before its
        // first incident ray.
        EXPECT_EQ(!search.incidents.empty(), c.searched) << c.name;
    }
}

TEST(GetBackShotPocketData, TheFirstRayThatReboundsToTheBaselineGivesTheShot) {
    const glm::vec2 COIN{-3.0f, 3.0f};
    const glm::vec2 BOUNCE{-2.0f, -4.2f};
    FakeBoard fake;
    ScriptedSearch search;
    // Rays 0 and 1 meet a coin on the way out; 2 to 6 rebound into a coin, an edge or nothing; 7 reaches the
    // baseline.
    search.incident = [&](int ray) -> std::optional<CastHit> {
        if (ray < 2)
            return CastHit{{ColliderKind::CarromMan, 4}, "Coin"};
        return Edge("Bot", BOUNCE, {0, 1});
    };
    // Rays 0 and 1 never get here, because a coin in the way out ends them without a reflection.
    // The baseline must be the first thing a rebound meets, so a coin, an edge and an empty answer
    // each send the search on to the next ray.
    search.reflected = [&](int ray) -> std::optional<CastHit> {
        if (ray < 4)
            return CastHit{{ColliderKind::CarromMan, 4}, "Coin"};
        if (ray < 6)
            return Edge("Left", {-4.2f, 0}, {1, 0});
        if (ray < 7)
            return std::nullopt;
        return WALKER_HIT;
    };
    AiBoard board = search.Board(fake);
    auto shots = GetBackShotPocketData(board, {White(1, COIN), White(1, COIN)});

    ASSERT_EQ(shots.size(), 2u) << "a coin listed twice gives two shots";
    // The first success ends a coin's fan, so rays 0 to 7 are cast and the rest are not.
    EXPECT_EQ(search.incidents.size(), 16u) << "eight rays a listing";
    const auto& shot = shots[0];
    EXPECT_EQ(shot.hitType, HitType::BACK_SHOT);
    EXPECT_EQ(shot.carromMen.id, 1);
    EXPECT_EQ(shot.strikerPosition, WALKER_HIT.point);
    EXPECT_EQ(shot.carromShootPoint, BOUNCE);
    EXPECT_LT(glm::distance(shot.puckShootPoint, MeetingFor(fake, COIN).point), 1e-5f);

    const CircleCast& incident = search.incidents[7];
    // This is the second listing's reflection, while incidents[7] is from the first; both are ray
    // 7 of the same coin, so the directions can be compared. Off a level edge x is kept and y
    // changes sign.
    const CircleCast& reflection = search.reflections.back();
    EXPECT_EQ(reflection.origin, BOUNCE);
    EXPECT_EQ(reflection.switchedOff, (ColliderId{ColliderKind::BoardEdge, 5})) << "the edge it leaves";
    EXPECT_NEAR(reflection.direction.x, incident.direction.x, 1e-6f);
    EXPECT_NEAR(reflection.direction.y, -incident.direction.y, 1e-6f);
}

TEST(GetBackShotPocketData, ARayWhoseShotPlayedForwardsMissesItsCoinIsPassedOver) {
    FakeBoard fake;
    ScriptedSearch search;
    search.incident = [&](int) { return Edge("Bot", {-2.0f, -4.2f}, {0, 1}); };
    search.reflected = [&](int) { return WALKER_HIT; };
    search.works = [](int ray) { return ray >= 3; };
    AiBoard board = search.Board(fake);
    auto shots = GetBackShotPocketData(board, {White(1, search.coin)});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(search.incidents.size(), 4u) << "rays 0 to 2 reach the baseline but their shots miss";
    ASSERT_EQ(search.forwards.size(), 8u) << "two casts a shot played forwards";
    // The script puts the cushion hit at (0, -4.2) with its normal up, and the second leg starts
    // one striker radius along that normal.
    EXPECT_EQ(search.forwards.back().origin, glm::vec2(0, -4.2f + Constants::STRIKER_RADIUS))
        << "off the cushion from the striker's centre";
    EXPECT_EQ(search.forwards.front().origin, WALKER_HIT.point) << "from the striker's spot";
}

TEST(GetBackShotPocketData, ASideEdgeNearTheCoinMovesTheMeetingPointTowardTheMiddle) {
    struct Case {
        const char* name;
        glm::vec2 coin;
        CastHit edge;
        float shift;
    };
    // Only a side edge hit near the coin shifts the point: 0.7 away does, 2.5 away does not, and a
    // top edge just as near does not either.
    const Case CASES[] = {
        {"the left edge near the coin", {-3.5f, 3.4f}, Edge("Left", {-4.2f, 3.4f}, {1, 0}), 0.1f},
        {"the right edge near the coin", {3.5f, 3.4f}, Edge("Right", {4.2f, 3.4f}, {-1, 0}), -0.1f},
        {"the left edge far from the coin", {-3.5f, 3.4f}, Edge("Left", {-4.2f, 1.0f}, {1, 0}), 0.0f},
        {"the top edge near the coin", {-3.5f, 3.4f}, Edge("Top", {-3.5f, 4.2f}, {0, -1}), 0.0f},
    };
    for (auto& c : CASES) {
        FakeBoard fake;
        ScriptedSearch search;
        // The forward play must meet the coin of this case, not the default one, or the shots
        // would be passed over as misses.
        search.coin = c.coin;
        search.incident = [&](int) { return c.edge; };
        // Rays 0 and 1 rebound into nothing and ray 2 reaches the baseline. The successful ray
        // shifts the point too, before the shot is recorded, so the total is 3 times 0.1.
        search.reflected = [&](int ray) { return ray < 2 ? std::nullopt : std::optional<CastHit>(WALKER_HIT); };
        AiBoard board = search.Board(fake);
        auto shots = GetBackShotPocketData(board, {White(1, c.coin)});
        ASSERT_EQ(shots.size(), 1u) << c.name;
        // Each of the three rays that met the edge near the coin moved it.
        glm::vec2 meeting = MeetingFor(fake, c.coin).point;
        EXPECT_NEAR(shots[0].puckShootPoint.x, meeting.x + 3 * c.shift, 1e-5f) << c.name;
        EXPECT_NEAR(shots[0].puckShootPoint.y, meeting.y, 1e-5f) << c.name;
    }
}

// Nothing is scripted here, so the steps have to agree with each other on one geometry. The exact
// ray is left open; the checks ask only that the shot obeys the baseline, the cushion and the
// mirror law.
TEST(GetBackShotPocketData, FindsARealReboundOnABoardOfDiscsAndLines) {
    FakeBoard fake;
    fake.coins = {White(1, {-3.0f, 3.0f}), {2, BLACK, {1.0f, 0.5f}}};
    AiBoard board = fake.Board();
    auto listed = GetBackShotList({BACK_SHOT_CHECKERS.begin(), BACK_SHOT_CHECKERS.end()}, board.queries, board.myPucks);
    ASSERT_EQ(listed.size(), 1u) << "the left checker keeps the coin beside its pocket";

    auto shots = GetBackShotPocketData(board, listed);
    ASSERT_EQ(shots.size(), 1u);
    const auto& shot = shots[0];
    EXPECT_NEAR(shot.strikerPosition.y, 3.102f, 1e-4f) << "on the computer's baseline";
    // The striker can be placed only along the walker's length, so a rebound beyond its ends would
    // be no shot.
    EXPECT_LE(std::abs(shot.strikerPosition.x), fake.walkerHalfLength);
    EXPECT_NEAR(shot.carromShootPoint.y, -4.2f, 1e-4f) << "off the far cushion";
    // Leaving the baseline toward the rebound point, the striker comes back toward the meeting point.
    glm::vec2 out = Unit(shot.carromShootPoint - shot.strikerPosition);
    glm::vec2 back = Unit(shot.puckShootPoint - shot.carromShootPoint);
    // Flipping y mirrors the outgoing direction at the cushion. A dot product above 0.995 allows
    // just under 6 degrees between it and the way back.
    EXPECT_GT(glm::dot(glm::vec2(out.x, -out.y), back), 0.995f);
    EXPECT_TRUE(ReachesItsCoin(board, shot));

    // The same shot at the coin moved in toward the middle meets it nearly full: it goes up the board, not into
    // the pocket.
    fake.coins[0].position.x += 0.5f;
    // Striker spot and rebound point stay as found and only the coin differs, so the refusal can
    // come only from how the striker now meets it.
    BackShotPocketData moved = shot;
    moved.carromMen = fake.coins[0];
    EXPECT_FALSE(ReachesItsCoin(fake.Board(), moved));
}

} // namespace
} // namespace Vantoro::Carrom::Ai
