/*
 * Checks how the computer chooses a coin to pot and a spot for its striker, from the first look at
 * the pockets to the final pick. Tests place coins on a FakeBoard, take an AiBoard view of it and
 * hand that view to the function under test; some replace the view's circleCast query to decide
 * what a line meets. Candidates come from GetMyPucksWithPlainSightPocket, gain a spot and a hit
 * type in GetShootPoint, and are ranked by GetPuckToPot. The striker stands on the baseline at y =
 * 3.102, so behind a coin mostly means towards larger y.
 */
#include "carrom/ai/FakeBoard.h"
#include "carrom/ai/TargetChoice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Vantoro::Carrom::Ai {
namespace {

using Testing::FakeBoard;
using Testing::White;
using enum CarromMenColor;

constexpr glm::vec2 BASELINE_MIDDLE{0.0f, 3.102f};
// Seat 1's baseline seen from where the walker stops a cast of the striker's radius plus its margin.
constexpr float WALKER_CONTACT_Y = 3.102f - 0.343f;

// The tolerance bounds the straight distance between the points, not each coordinate, so small
// errors in x and y add up.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what, float tolerance = 1e-3f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ") against (" << expected.x << ", " << expected.y << ")";
}

// The x at which the line from the pocket through the coin, continued, is at height y.
float BehindAt(glm::vec2 coin, glm::vec2 pocket, float y) {
    // Along the line, x changes by back.x / back.y for each unit of y, so the coin must not be
    // level with the pocket or this divides by zero. For the coin (1, 0) and the pocket (3.85,
    // -3.85), at height 2.759 the result is 1 - 2.85 / 3.85 * 2.759, about -1.042.
    glm::vec2 back = Unit(coin - pocket);
    return coin.x + back.x * (y - coin.y) / back.y;
}

TEST(GetPuckQuadrant, PartsTheCoinsAroundTheReferencePoint) {
    struct Case {
        glm::vec2 coin;
        int quadrant;
    };
    // Quadrants run clockwise from the upper left: 0 upper left, 1 upper right, 2 lower right, 3
    // lower left. The border between upper and lower lies at 3.102 - 0.25 = 2.852, and a coin
    // exactly on it belongs to the lower half.
    const Case CASES[] = {
        {{-1, 3.5f}, 0}, {{0, 3.5f}, 0}, // straight above counts as left
        {{1, 3.5f}, 1},  {{1, 0}, 2},
        {{-1, 0}, 3},    {{1, 2.852f}, 2}, // on the line 0.25 below the reference counts as in front
    };
    for (auto& c : CASES)
        EXPECT_EQ(GetPuckQuadrant(c.coin, BASELINE_MIDDLE), c.quadrant) << c.coin.x << ", " << c.coin.y;
}

TEST(GetMyPucksWithPlainSightPocket, KeepsTheCoinsThatSeeTheirQuadrantsPocket) {
    FakeBoard fake;
    // Coin 2 heads for the lower left pocket. Its line passes x = -1.89 at y = -1.2, so the black
    // coin at (-1.9, -1.2) sits almost exactly on it, while nothing stands between coin 1 and the
    // lower right pocket.
    fake.coins = {White(1, {1.0f, 0.0f}), White(2, {-1.0f, 0.0f}), {3, BLACK, {-1.9f, -1.2f}}};
    AiBoard board = fake.Board();

    auto seen = GetMyPucksWithPlainSightPocket(board, board.myPucks);
    ASSERT_EQ(seen.size(), 1u) << "the black coin blocks coin 2, though the pocket behind it is open";
    EXPECT_EQ(seen[0].carromMen.id, 1);
    EXPECT_EQ(seen[0].pocketPosition, fake.pockets[2]);
    // The sight check settles only the coin and its pocket. The spot stays at the origin and the
    // type at PUCK until a later search fills them in.
    EXPECT_EQ(seen[0].shootPoint, glm::vec2(0.0f));
    EXPECT_EQ(seen[0].hitType, HitType::PUCK);

    EXPECT_TRUE(GetMyPucksWithPlainSightPocket(board, {}).empty());
}

TEST(GetShootPoint, FindsTheStrikerSpotBehindTheCoin) {
    struct Case {
        const char* name;
        std::vector<Puck> coins;
        HitType type;
        glm::vec2 shootPoint;
    };
    const glm::vec2 DOWN_RIGHT{3.85f, -3.85f};
    // The first spot is BehindAt's x of about -1.042. In the second case the black coin lies 0.25
    // above the baseline, so a striker keeping 0.6271 between centres stands sqrt(0.6271² - 0.25²)
    // = 0.575 to its left, at x = -1.115. In the third the line runs back to about x = -3.96,
    // beyond the baseline's left end at -2.4, so the striker goes to that end.
    const Case CASES[] = {
        {"the line behind the coin meets the walker",
         {White(1, {1.0f, 0.0f})},
         HitType::WALKER,
         {BehindAt({1.0f, 0.0f}, DOWN_RIGHT, WALKER_CONTACT_Y), 3.102f}},
        {"the walker's spot is taken: the free spot beside the coin there",
         {White(1, {1.0f, 0.0f}), {2, BLACK, {-0.54f, 3.352f}}},
         HitType::WALKER,
         {-0.54f - std::sqrt(0.6271f * 0.6271f - 0.25f * 0.25f), 3.102f}},
        {"the line misses the baseline: the striker goes to the end on the line's side",
         {White(1, {3.2f, -3.3f})},
         HitType::NOTHING,
         {-2.4f, 3.102f}},
    };
    for (auto& c : CASES) {
        SCOPED_TRACE(c.name);
        FakeBoard fake;
        fake.coins = c.coins;
        AiBoard board = fake.Board();
        // GetShootPoint needs a coin already paired with its pocket, so each case passes through
        // the sight check first and must leave exactly one coin there.
        auto seen = GetMyPucksWithPlainSightPocket(board, board.myPucks);
        ASSERT_EQ(seen.size(), 1u);
        auto found = GetShootPoint(board, seen[0]);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->hitType, c.type);
        ExpectNear(found->shootPoint, c.shootPoint, "shoot point");
        EXPECT_EQ(found->pocketPosition, seen[0].pocketPosition);
    }
}

TEST(HitsNothingTrackingBackwards, SendsTheStrikerToAnEndOfTheBaseline) {
    struct Case {
        const char* name;
        glm::vec2 coin;
        int pocket;
        glm::vec2 backDir;
        std::vector<Puck> others;
        std::optional<glm::vec2> shootPoint;
    };
    // An end is usable only if the way from it to the coin is free. In the last case the black
    // coin at (-0.7, 1.55) lies at the middle of the stretch from (1, 0) to (-2.4, 3.102), so
    // there is no answer.
    const Case CASES[] = {
        {"the end on the side the line runs to", {1, 0}, 2, {-1, 0.2f}, {}, glm::vec2{-2.4f, 3.102f}},
        {"a coin behind the baseline bound for the pocket beside it: the end away from that pocket",
         {1, 3.9f},
         1,
         {1, 0},
         {},
         glm::vec2{-2.4f, 3.102f}},
        {"the same coin bound for a far pocket: the end the line runs to",
         {1, 3.9f},
         2,
         {1, 0},
         {},
         glm::vec2{2.4f, 3.102f}},
        {"a coin between the target and the end", {1, 0}, 2, {-1, 0.2f}, {{2, BLACK, {-0.7f, 1.55f}}}, std::nullopt},
    };
    for (auto& c : CASES) {
        FakeBoard fake;
        fake.coins = c.others;
        // The target goes in last so that coins.back() is the target below, whatever other coins
        // the case has.
        fake.coins.push_back(White(1, c.coin));
        AiBoard board = fake.Board();
        auto found = HitsNothingTrackingBackwards(board, {fake.coins.back(), fake.pockets[c.pocket]}, c.backDir,
                                                  HitType::NOTHING);
        // Asserting that both sides agree on having a value is what allows the expected spot to be
        // dereferenced once something is found.
        ASSERT_EQ(found.has_value(), c.shootPoint.has_value()) << c.name;
        if (found)
            ExpectNear(found->shootPoint, *c.shootPoint, c.name);
    }
}

// A coin behind the target on its pocket line: the baseline scan is ruled out, so the search falls back to an end
// of the baseline, or to a combination through the coin behind when it is near.
TEST(HitsPuckTrackingBackwards, PlansACombinationThroughANearCoin) {
    const glm::vec2 TARGET{0.0f, -2.5f};
    const glm::vec2 POCKET{-3.85f, -3.85f};
    const glm::vec2 BACK = Unit(TARGET - POCKET);
    struct Case {
        const char* name;
        float carrierDistance;
        bool combination;
    };
    // The two distances lie on either side of the reach within which a coin may serve as a
    // carrier, so the same layout gives two different plans.
    const Case CASES[] = {
        {"a coin 1 behind carries the target", 1.0f, true},
        {"a coin 1.5 behind is too far: the end of the baseline", 1.5f, false},
    };
    for (auto& c : CASES) {
        SCOPED_TRACE(c.name);
        FakeBoard fake;
        // BACK points from the pocket through the target, so the carrier stands on the extended
        // pocket line and blocks the direct shot. At distance 1 it lies near (0.944, -2.169).
        glm::vec2 carrier = TARGET + BACK * c.carrierDistance;
        fake.coins = {White(1, TARGET), {2, BLACK, carrier}};
        AiBoard board = fake.Board();
        board.queries.circleCast = [&](const CircleCast& cast) -> std::optional<CastHit> {
            // Casts of this radius belong to the baseline scan, and an empty answer ends that scan
            // at once. The comparison is exact, so it catches only a radius computed as this same
            // sum; other casts go on to the fake.
            if (cast.radius == Constants::STRIKER_RADIUS + 0.12f)
                return std::nullopt;
            return fake.Cast(cast);
        };

        auto found = GetShootPoint(board, {board.myPucks[0], POCKET});
        ASSERT_TRUE(found);
        ExpectNear(found->shootPoint, {2.4f, 3.102f}, "from the end of the baseline away from the pocket");
        if (c.combination) {
            // The coin to strike becomes the carrier, which here is black and not one of the
            // computer's own; the target is only potted through it.
            EXPECT_EQ(found->carromMen.id, 2);
            EXPECT_EQ(found->hitType, HitType::PUCK);
            // The carrier is sent through the point where it meets the target, as far as the pocket is from it.
            glm::vec2 meeting = TARGET - Unit(POCKET - TARGET) * (Constants::PUCK_RADIUS + Constants::STRIKER_RADIUS);
            ExpectNear(found->pocketPosition, carrier + Unit(meeting - carrier) * glm::distance(POCKET, carrier),
                       "aim point");
        } else {
            EXPECT_EQ(found->carromMen.id, 1);
            EXPECT_EQ(found->hitType, HitType::NOTHING);
            EXPECT_EQ(found->pocketPosition, POCKET);
        }
    }
}

TEST(TryBruteForce, ScansTheBaselineACoinsRadiusAtATime) {
    const glm::vec2 COIN{0.0f, 0.0f};
    FakeBoard fake;
    fake.coins = {White(1, COIN)};
    AiBoard board = fake.Board();
    // The pocket passed in is the lower right one, the quadrant of a coin seen from a spot to its
    // upper left.
    PuckToPocketData candidate{board.myPucks[0], fake.pockets[2]};

    // The x on the baseline at which each scan line aims.
    std::vector<float> tried;
    auto scanning = [&](std::function<std::optional<CastHit>(int)> answer) {
        tried.clear();
        // The lambda stays in the board's query after this call returns, so it keeps its own copy
        // of answer. The list and the board are held by reference and outlive it.
        board.queries.circleCast = [&, answer](const CircleCast& cast) {
            // Extends the cast's direction until it reaches the baseline's height, which turns
            // each cast back into the spot it was aimed at. This needs a direction that is not
            // level.
            tried.push_back(cast.origin.x + cast.direction.x * (3.102f - cast.origin.y) / cast.direction.y);
            // The line has just been recorded, so size minus one is its index, counted from 0.
            return answer(static_cast<int>(tried.size()) - 1);
        };
        return TryBruteForce(board, candidate);
    };
    auto coinHit = [](int) { return std::optional<CastHit>(CastHit{ColliderId{ColliderKind::CarromMan, 9}}); };

    EXPECT_FALSE(scanning(coinHit)) << "every line blocked";
    // Spots start at -2.4 and advance by 0.2541. The twentieth is -2.4 + 19 * 0.2541 = 2.4279, and
    // it is still tried because the nineteenth, at 2.1738, lies short of the end at 2.4.
    ASSERT_EQ(tried.size(), 20u);
    EXPECT_NEAR(tried.front(), -2.4f, 1e-4f);
    EXPECT_NEAR(tried[1], -2.1459f, 1e-4f);
    EXPECT_NEAR(tried.back(), 2.4279f, 1e-4f) << "the last point lies just beyond the baseline's end";

    EXPECT_FALSE(scanning([&](int k) { return k < 2 ? coinHit(k) : std::nullopt; }));
    EXPECT_EQ(tried.size(), 3u) << "a line that meets nothing ends the scan";

    auto found = scanning([&](int k) {
        return k < 2 ? coinHit(k) : std::optional<CastHit>(CastHit{ColliderId{ColliderKind::Walker, 0}});
    });
    ASSERT_TRUE(found);
    EXPECT_EQ(found->hitType, HitType::BRUTE);
    ExpectNear(found->shootPoint, {-2.4f + 2 * 0.2541f, 3.102f}, "the first clear line's point");
    // The pocket is chosen afresh from where the striker ends up. Seen from x = -1.8918 the coin
    // at the origin lies to the lower right, which is quadrant 2.
    EXPECT_EQ(found->pocketPosition, fake.pockets[GetPuckQuadrant(COIN, found->shootPoint)]);
}

// Candidates built by hand: a coin, where it goes and where the striker stands.
PuckToPocketData Candidate(Puck coin, glm::vec2 pocket, glm::vec2 shootPoint, HitType type) {
    return {coin, pocket, shootPoint, type};
}

TEST(GetPuckToPot, ChoosesAmongTheCandidates) {
    const Puck A = White(1, {0, 0}), B = White(2, {1, 0}), C = White(3, {-1, 0}), QUEEN{0, RED, {0, 1}};
    // Alignments: straight behind is 1, off to the side less.
    const auto straight = [&](Puck coin, HitType type) {
        return Candidate(coin, {coin.position.x, -3.85f}, {coin.position.x, 3.102f}, type);
    };
    const auto slanted = [&](Puck coin, HitType type) {
        return Candidate(coin, {coin.position.x, -3.85f}, {coin.position.x + 2, 3.102f}, type);
    };
    struct Case {
        const char* name;
        std::vector<Puck> myPucks;
        std::vector<PuckToPocketData> candidates;
        int chosenCoin;
        HitType chosenType;
    };
    // The number of own coins decides which rules apply. With three, the queen comes first, then
    // WALKER lines by alignment, NOTHING by distance to the pocket, BRUTE by alignment, and last
    // the first candidate. In the case from the ends, coin 2 is 0.5 from its pocket against 3.85
    // for coin 1, so it wins despite its worse line.
    const Case CASES[] = {
        {"the queen before a better line",
         {A, B, QUEEN},
         {straight(A, HitType::WALKER), slanted(QUEEN, HitType::NOTHING)},
         0,
         HitType::NOTHING},
        {"the best aligned walker line",
         {A, B, C},
         {slanted(A, HitType::WALKER), straight(B, HitType::WALKER), straight(C, HitType::NOTHING)},
         2,
         HitType::WALKER},
        {"equal walker lines: the earlier",
         {A, B, C},
         {straight(C, HitType::WALKER), straight(B, HitType::WALKER)},
         3,
         HitType::WALKER},
        {"from the ends: the coin nearest its pocket, however aligned",
         {A, B, C},
         {straight(A, HitType::NOTHING), Candidate(B, {1, -0.5f}, {3, 3.102f}, HitType::NOTHING)},
         2,
         HitType::NOTHING},
        {"scanned lines after the others",
         {A, B, C},
         {slanted(A, HitType::BRUTE), straight(B, HitType::BRUTE), straight(C, HitType::PUCK)},
         2,
         HitType::BRUTE},
        {"else the first", {A, B, C}, {straight(B, HitType::PUCK), straight(A, HitType::PUCK)}, 2, HitType::PUCK},
        {"two left, the queen among them: its candidate",
         {A, QUEEN},
         {straight(A, HitType::WALKER), slanted(QUEEN, HitType::BRUTE)},
         0,
         HitType::BRUTE},
    };
    FakeBoard fake;
    Generator chance;
    for (auto& c : CASES) {
        AiBoard board = fake.Board();
        // The fake holds no coins, so the own coins are set by hand. They must fit the candidates,
        // since their number and the queen's presence steer the choice.
        board.myPucks = c.myPucks;
        auto chosen = GetPuckToPot(board, c.candidates, chance);
        ASSERT_TRUE(chosen) << c.name;
        EXPECT_EQ(chosen->carromMen.id, c.chosenCoin) << c.name;
        EXPECT_EQ(chosen->hitType, c.chosenType) << c.name;
    }
}

TEST(GetPuckToPot, WithTwoCoinsLeftPlaysTheQueenOrTheFirstFromWhereTheStrikerStands) {
    const Puck A = White(1, {1, 0}), B = White(2, {-1, 0}), QUEEN{0, RED, {0.5f, 1}};
    FakeBoard fake;
    Generator chance;
    AiBoard board = fake.Board();
    // The striker stands neither at the origin nor at the candidate's spot of -1, so the checks
    // can tell which of the three was used.
    board.striker = {0.7f, 3.102f};
    auto candidateForA = Candidate(A, fake.pockets[2], {-1, 3.102f}, HitType::WALKER);

    board.myPucks = {A, QUEEN};
    // The queen has no candidate here, so the answer is built from the striker's present place and
    // the pocket GetPocket gives for it, with the type PUCK.
    auto queen = GetPuckToPot(board, {candidateForA}, chance);
    ASSERT_TRUE(queen);
    EXPECT_EQ(queen->carromMen.id, 0) << "not the other coin's candidate";
    EXPECT_EQ(queen->shootPoint, board.striker);
    EXPECT_EQ(queen->pocketPosition, GetPocket(board, QUEEN.position, board.striker));
    EXPECT_EQ(queen->hitType, HitType::PUCK);

    board.myPucks = {B, A};
    auto first = GetPuckToPot(board, {candidateForA}, chance);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->carromMen.id, 2) << "the first of the two, whatever the candidates";
    EXPECT_EQ(first->shootPoint, board.striker);
}

TEST(GetPuckToPot, WithoutCandidatesPlaysACoinAtRandom) {
    FakeBoard fake;
    fake.coins = {White(1, {1.0f, 0.0f}), White(2, {-1.0f, 0.5f}), White(3, {-2.0f, 2.0f})};
    AiBoard board = fake.Board();

    std::set<int> played;
    // The seeds are fixed, so every run draws the same coins. With an even draw, the chance that
    // 40 tries miss one of three coins is about 3 * (2/3)^40, less than one in a million.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Generator chance(seed);
        auto chosen = GetPuckToPot(board, {}, chance);
        ASSERT_TRUE(chosen);
        played.insert(chosen->carromMen.id);
        EXPECT_EQ(chosen->hitType, HitType::WALKER) << "a search improves the drawn coin";
    }
    EXPECT_EQ(played, (std::set<int>{1, 2, 3}));

    // With every cast empty, no line finds the walker and the baseline scan stops at its first
    // line, so the drawn coin keeps the spot and type it started with.
    board.queries.circleCast = [](const CircleCast&) { return std::nullopt; };
    Generator chance;
    auto unimproved = GetPuckToPot(board, {}, chance);
    ASSERT_TRUE(unimproved);
    EXPECT_EQ(unimproved->shootPoint, glm::vec2(0.0f)) << "no search found a spot";
    EXPECT_EQ(unimproved->hitType, HitType::PUCK);

    // The list on the right is complete before it replaces myPucks, so the old first coin can
    // still be read there.
    board.myPucks = {board.myPucks[0], {0, RED, {0.0f, 1.0f}}};
    auto queen = GetPuckToPot(board, {}, chance);
    ASSERT_TRUE(queen);
    EXPECT_EQ(queen->carromMen.id, 0) << "two left, the queen among them";
    EXPECT_EQ(queen->shootPoint, board.striker);

    board.myPucks.clear();
    EXPECT_FALSE(GetPuckToPot(board, {}, chance)) << "no coin of its own, no shot";
}

} // namespace
} // namespace Vantoro::Carrom::Ai
