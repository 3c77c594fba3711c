/*
 * Plans whole computer turns on a FakeBoard and checks the chosen coin, the bank shot and the
 * striker's destination, then the helpers for the slider, the arrow and the difficulty. A PlanTurn
 * test lists coins in the fake, takes an AiBoard from it and passes that on with CHECKERS and a
 * Generator. The board's queries call back into the fake, so the fake has to stay alive until
 * planning ends.
 */
#include "carrom/ai/ComputerTurn.h"
#include "carrom/ai/FakeBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace Vantoro::Carrom::Ai {
namespace {

using Testing::FakeBoard;
using Testing::White;
using enum CarromMenColor;

const std::vector<BackShotChecker> CHECKERS{BACK_SHOT_CHECKERS.begin(), BACK_SHOT_CHECKERS.end()};

// A coin beside the pocket behind the computer's baseline on the left, which only a bank shot reaches, and two
// coins with straight lines from the baseline.
const Puck BESIDE_LEFT_POCKET = White(1, {-3.0f, 3.0f});
const Puck STRAIGHT_A = White(2, {1.0f, 0.0f});
const Puck STRAIGHT_B = White(3, {-1.0f, 0.5f});

TEST(GetMyPucks, TakesTheQueenAndTheComputersColourOnTheBoard) {
    // Coins 3 and 4 set the flag after the position and must be missing even from the result that
    // takes both colours. Ids are compared in order, so the list order has to survive.
    const std::vector<Puck> ALL = {
        White(1, {}), {2, BLACK}, {0, RED}, {3, WHITE, {}, true}, {4, BLACK, {}, true},
    };
    auto ids = [](const std::vector<Puck>& coins) {
        std::vector<int> result;
        for (auto& coin : coins)
            result.push_back(coin.id);
        return result;
    };
    EXPECT_EQ(ids(GetMyPucks(ALL, WHITE, true)), (std::vector<int>{1, 0}));
    EXPECT_EQ(ids(GetMyPucks(ALL, BLACK, true)), (std::vector<int>{2, 0}));
    EXPECT_EQ(ids(GetMyPucks(ALL, WHITE, false)), (std::vector<int>{1, 2, 0})) << "every coin on the board";
}

TEST(PlanTurn, PlaysTheBankShotInPlaceOfATargetThatIsNeitherTheQueenNorAClearStraightShot) {
    struct Case {
        const char* name;
        std::vector<Puck> others;
        HitType target;
        bool bank;
    };
    const Case CASES[] = {
        {"no straight line for any coin", {}, HitType::NOTHING, true},
        {"an ordinary coin with a straight line", {STRAIGHT_A, STRAIGHT_B}, HitType::WALKER, false},
        {"the queen", {{0, RED, STRAIGHT_A.position}, STRAIGHT_B}, HitType::WALKER, false},
    };
    for (auto& c : CASES) {
        SCOPED_TRACE(c.name);
        FakeBoard fake;
        fake.coins = {BESIDE_LEFT_POCKET};
        fake.coins.insert(fake.coins.end(), c.others.begin(), c.others.end());
        AiBoard board = fake.Board();
        // Both generators start alike and PlanTurn gets only the first, so equal next numbers
        // afterwards mean that the whole plan made no draw.
        Generator chance, copy;
        ComputerTurnPlan plan = PlanTurn(board, CHECKERS, chance);

        ASSERT_TRUE(plan.IsAnyBackShotAvailable());
        EXPECT_EQ(plan.chosenBackShot->carromMen.id, BESIDE_LEFT_POCKET.id);
        EXPECT_EQ(chance.Next(), copy.Next()) << "one bank shot is taken without a draw";
        ASSERT_TRUE(plan.puckToPocket);
        EXPECT_EQ(plan.puckToPocket->hitType, c.target);

        // The coin beside the pocket gives a bank shot in all three cases, so its being available
        // says nothing about its being played; this flag does.
        EXPECT_EQ(plan.choosingBackShot, c.bank);
        ASSERT_TRUE(plan.destination);
        EXPECT_EQ(*plan.destination, c.bank ? plan.chosenBackShot->strikerPosition : plan.puckToPocket->shootPoint);
        ASSERT_TRUE(plan.ShotInput());
        EXPECT_EQ(plan.ShotInput()->hitType, c.bank ? HitType::BACK_SHOT : c.target);
    }
}

TEST(PlanTurn, DrawsAmongSeveralBankShots) {
    FakeBoard fake;
    fake.coins = {BESIDE_LEFT_POCKET, White(4, {3.0f, 3.0f}), STRAIGHT_A, STRAIGHT_B};
    AiBoard board = fake.Board();
    std::set<int> drawn;
    // Fixed seeds make the run repeatable. The exact set below asks both that each bank coin comes
    // up and that the straight coins 2 and 3 do not.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Generator chance(seed);
        ComputerTurnPlan plan = PlanTurn(board, CHECKERS, chance);
        ASSERT_TRUE(plan.IsAnyBackShotAvailable());
        drawn.insert(plan.chosenBackShot->carromMen.id);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 4}));
}

TEST(PlanTurn, AimsFromWhereTheStrikerStandsWhenTheTargetsSpotIsTaken) {
    struct Case {
        const char* name;
        glm::vec2 nearCentre;
        bool slides;
    };
    // The striker overlaps a coin closer than 0.5871. The coin at (0.1, 0.1) is 0.14 from the
    // centre and blocks it, so there is no destination; the one at (1.5, 1.5) is 2.12 away and
    // leaves the centre open.
    const Case CASES[] = {
        {"a coin on the centre, where a drawn target is played from", {0.1f, 0.1f}, false},
        {"the centre free", {1.5f, 1.5f}, true},
    };
    for (auto& c : CASES) {
        FakeBoard fake;
        fake.coins = {White(1, c.nearCentre), White(2, {2, 2}), White(3, {-2, -2})};
        AiBoard board = fake.Board();
        // Nothing answers a cast: no coin sees its pocket and no search finds a spot.
        board.queries.circleCast = [](const CircleCast&) { return std::nullopt; };
        Generator chance;
        ComputerTurnPlan plan = PlanTurn(board, CHECKERS, chance);
        ASSERT_TRUE(plan.puckToPocket) << c.name;
        // The target keeps the centre as its spot even when that is taken. A missing destination
        // means no slide, not no shot, so ShotInput holds a value in both cases.
        EXPECT_EQ(plan.puckToPocket->shootPoint, glm::vec2(0.0f)) << c.name;
        EXPECT_EQ(plan.destination.has_value(), c.slides) << c.name;
        EXPECT_TRUE(plan.ShotInput()) << c.name;
    }
}

TEST(PlanTurn, WithoutOwnCoinsThereIsNoShot) {
    // Board() takes WHITE by default, so the black coin can still block casts but does not enter
    // myPucks.
    FakeBoard fake;
    fake.coins = {{1, BLACK, {0.5f, 0.5f}}};
    Generator chance;
    ComputerTurnPlan plan = PlanTurn(fake.Board(), CHECKERS, chance);
    EXPECT_FALSE(plan.puckToPocket);
    EXPECT_FALSE(plan.destination);
    EXPECT_FALSE(plan.ShotInput());
}

TEST(PlanTurn, TheDiagnosticTrailTellsTheSearchAndChangesNothingInIt) {
    FakeBoard fake;
    fake.coins = {BESIDE_LEFT_POCKET, STRAIGHT_A, STRAIGHT_B};
    AiBoard quiet = fake.Board();
    AiBoard told = fake.Board();
    std::vector<std::string> lines;
    told.queries.note = [&lines](const std::string& line) { lines.push_back(line); };
    Generator chanceQuiet, chanceTold;
    ComputerTurnPlan a = PlanTurn(quiet, CHECKERS, chanceQuiet);
    ComputerTurnPlan b = PlanTurn(told, CHECKERS, chanceTold);

    ASSERT_TRUE(a.puckToPocket && b.puckToPocket);
    EXPECT_EQ(a.puckToPocket->carromMen.id, b.puckToPocket->carromMen.id);
    EXPECT_EQ(a.puckToPocket->shootPoint, b.puckToPocket->shootPoint);
    EXPECT_EQ(a.destination, b.destination);
    EXPECT_EQ(chanceQuiet.Next(), chanceTold.Next()) << "the trail draws nothing";
    // Lines match by prefix and in no fixed order, so text after a prefix may change. Two prefixes
    // hold counts for this board: one bank shot and three own coins.
    for (const char* expected : {"Back List pucks count: ", "Casting an incident ray", "Back Shot available: 1",
                                 "AI: pucksWithPocket : 3", "outside foreach GetHitDatas"}) {
        bool found = std::ranges::any_of(lines, [&](const std::string& line) { return line.starts_with(expected); });
        EXPECT_TRUE(found) << expected;
    }
}

TEST(SliderValue, MapsTheBoardXOntoTheSlider) {
    // The values follow x / 2.4, cut to the range from -1 to 1: 1.2 gives 0.5, while 3.0 would
    // give 1.25 and stops at 1.
    const std::pair<float, float> CASES[] = {{0, 0}, {1.2f, 0.5f}, {-2.4f, -1}, {3.0f, 1}, {-5.0f, -1}};
    for (auto [x, value] : CASES)
        EXPECT_FLOAT_EQ(SliderValue(x), value) << x;
}

TEST(ArrowSize, IsTheForcesShareOfAFullPull) {
    // The length of (300, 400) is 500, half of a full pull of 1000. A full pull of 0 would make
    // the share 0 / 0, so that input needs its own answer.
    EXPECT_FLOAT_EQ(ArrowSize({0, -1000}, 1000), Constants::MAX_ARROW_DIRECTION_SIZE);
    EXPECT_FLOAT_EQ(ArrowSize({300, 400}, 1000), 0.5f * Constants::MAX_ARROW_DIRECTION_SIZE);
    EXPECT_EQ(ArrowSize({0, 0}, 0), 0.0f) << "no shot, no arrow";
}

TEST(AIDifficulty, TheComputerPlaysOfflineMatchesAtHard) {
    EXPECT_EQ(DifficultyFor(true, AIDifficultyType::EASY), AIDifficultyType::HARD);
    EXPECT_EQ(DifficultyFor(false, AIDifficultyType::MEDIUM), AIDifficultyType::MEDIUM);
    EXPECT_EQ(DifficultyValues(AIDifficultyType::HARD).accuracy, 0.925f);
    for (auto& row : DIFFICULTY_VALUES)
        EXPECT_EQ(row.maxDeviationDistance, 0.4f) << row.name;
}

} // namespace
} // namespace Vantoro::Carrom::Ai
