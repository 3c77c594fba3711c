#include "carrom/ai/FakeBoard.h"
#include "carrom/ai/ShootDirection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Vantoro::Carrom::Ai {
namespace {

using Testing::FakeBoard;

constexpr AIDifficultyAttributes PERFECT{"perfect", 1.0f, 0.4f};
constexpr AIDifficultyAttributes BLIND{"blind", 0.0f, 0.4f};
constexpr float FULL_CONTACT = Constants::PUCK_RADIUS + Constants::STRIKER_RADIUS;

const Puck COIN{1, CarromMenColor::WHITE, {0.0f, 0.0f}};

ShootDirectionData Direct(glm::vec2 striker, glm::vec2 coin, glm::vec2 pocket) {
    return {striker, coin, pocket, {1, CarromMenColor::WHITE, coin}, HitType::WALKER};
}

// Where a force from the striker crosses the line y = height.
float CrossingX(glm::vec2 striker, glm::vec2 force, float height) {
    return striker.x + force.x * (height - striker.y) / force.y;
}

TEST(GetShootDirection, TheForceGrowsWithTheLongerLineAndIsCapped) {
    const float PER_UNIT = 1.0f * 8 * 4.4145f * 4.4145f * 1.8f;
    struct Case {
        const char* name;
        float mass;
        glm::vec2 striker, coin, pocket;
        float force;
    };
    const Case CASES[] = {
        {"the pocket farther than the striker: its distance over 1.2",
         1,
         {0, 3.102f},
         {0, 0},
         {0, -3.85f},
         3.85f / 1.2f * PER_UNIT},
        {"the striker farther: its distance", 1, {0, 3.102f}, {0, 0}, {0, -2}, 3.102f * PER_UNIT},
        {"cut at 4000", 5.0f, {0, 3.102f}, {0, 0}, {0, -3.85f}, 4000},
    };
    FakeBoard fake;
    Generator chance;
    for (auto& c : CASES) {
        auto shot = GetShootDirection({c.striker, 0, c.mass}, Direct(c.striker, c.coin, c.pocket), PERFECT,
                                      fake.Queries(), chance);
        EXPECT_NEAR(glm::length(shot.force), c.force, 0.01f) << c.name;
        EXPECT_NEAR(shot.maxForce, 1247.22f * c.mass, 0.01f * c.mass) << c.name;
    }
}

TEST(ContactOffset, FullUnlessTheCutIsThinOrTheCoinLiesOnTheBottomEdge) {
    const glm::vec2 STRIKER{0, 3}, COIN_AT{0, 0};
    // A pocket line at the given cosine to the striker's line (straight down).
    auto pocketAt = [&](float cosine) { return COIN_AT + glm::vec2(std::sqrt(1 - cosine * cosine), -cosine) * 3.0f; };
    const CastHit BOT{{ColliderKind::BoardEdge, 2}, "Bot"};
    const CastHit LEFT{{ColliderKind::BoardEdge, 0}, "Left"};
    const CastHit COIN_NEAR{{ColliderKind::CarromMan, 7}, "Coin"};
    struct Case {
        const char* name;
        glm::vec2 pocket;
        std::optional<CastHit> nearCoin;
        float offset;
    };
    const Case CASES[] = {
        {"open space, 6 from the pocket", {0, -6}, std::nullopt, FULL_CONTACT},
        {"open space, farther than 6: a little fuller", {0, -6.01f}, std::nullopt, FULL_CONTACT - 0.1f},
        {"a coin near, straight on", pocketAt(1), COIN_NEAR, FULL_CONTACT},
        {"a coin near, a thin cut", pocketAt(0.39f), COIN_NEAR, Constants::STRIKER_RADIUS},
        {"a coin near, a thin cut backwards", pocketAt(-0.39f), COIN_NEAR, Constants::STRIKER_RADIUS},
        {"a coin near, just too full for a thin cut", pocketAt(0.41f), COIN_NEAR, FULL_CONTACT},
        {"against the bottom edge, straight on", pocketAt(1), BOT, Constants::STRIKER_RADIUS},
        {"against a side edge, straight on", pocketAt(1), LEFT, FULL_CONTACT},
    };
    for (auto& c : CASES)
        EXPECT_NEAR(ContactOffset(Direct(STRIKER, COIN_AT, c.pocket), c.nearCoin), c.offset, 1e-5f) << c.name;
}

TEST(GetShootDirection, AimsWhereTheStrikerMeetsTheCoinForItsPocket) {
    const glm::vec2 STRIKER{-1.0f, 3.102f}, POCKET{3.85f, -3.85f};
    const glm::vec2 MEETING = COIN.position - Unit(POCKET - COIN.position) * FULL_CONTACT;
    FakeBoard fake;
    fake.coins = {COIN};
    Generator chance;
    for (float rotation : {0.0f, 0.3f}) {
        auto shot = GetShootDirection({STRIKER, rotation, 1}, Direct(STRIKER, COIN.position, POCKET), PERFECT,
                                      fake.Queries(), chance);
        glm::vec2 expected = Unit(MEETING - STRIKER);
        EXPECT_NEAR(glm::dot(Unit(shot.force), expected), 1.0f, 1e-6f) << "rotation " << rotation;
        EXPECT_EQ(shot.arrowDirection, COIN.position - STRIKER);
        EXPECT_EQ(shot.arrowSize, 1.0f);
    }
}

TEST(GetShootDirection, ACoinBesideTheTargetMakesAThinCutThinner) {
    const glm::vec2 STRIKER{0.0f, 3.102f};
    const glm::vec2 POCKET = COIN.position + glm::vec2(0.954f, -0.3f) * 3.0f;
    struct Case {
        const char* name;
        std::vector<Puck> neighbours;
        float offset;
    };
    const Case CASES[] = {
        {"alone", {}, FULL_CONTACT},
        {"a coin touching it", {{2, CarromMenColor::BLACK, {-0.55f, 0.0f}}}, Constants::STRIKER_RADIUS},
    };
    for (auto& c : CASES) {
        FakeBoard fake;
        fake.coins = c.neighbours;
        fake.coins.push_back(COIN);
        Generator chance;
        auto shot =
            GetShootDirection({STRIKER, 0, 1}, Direct(STRIKER, COIN.position, POCKET), PERFECT, fake.Queries(), chance);
        glm::vec2 aim = COIN.position - Unit(POCKET - COIN.position) * c.offset;
        glm::vec2 toAim = aim - STRIKER, along = Unit(shot.force);
        EXPECT_NEAR(toAim.x * along.y - toAim.y * along.x, 0.0f, 1e-4f) << c.name << ": the force runs through the aim";
    }
}

TEST(GetShootDirection, TheAimingErrorIsSidewaysAlongTheStrikersAxis) {
    const glm::vec2 STRIKER{0.0f, 3.102f}, POCKET{0.0f, -3.85f};
    const float MEETING_Y = COIN.position.y + FULL_CONTACT;
    FakeBoard fake;
    fake.coins = {COIN};
    std::set<float> sides;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Generator chance(seed), peek(seed);
        float side = peek.Range(0, 2) == 0 ? 1.0f : -1.0f;
        auto shot =
            GetShootDirection({STRIKER, 0, 1}, Direct(STRIKER, COIN.position, POCKET), BLIND, fake.Queries(), chance);
        EXPECT_NEAR(CrossingX(STRIKER, shot.force, MEETING_Y), 0.4f * side, 1e-4f) << "seed " << seed;
        sides.insert(side);
    }
    EXPECT_EQ(sides.size(), 2u) << "both sides come up";

    Generator chance;
    auto difficulty = DifficultyValues(AIDifficultyType::HARD);
    auto hard =
        GetShootDirection({STRIKER, 0, 1}, Direct(STRIKER, COIN.position, POCKET), difficulty, fake.Queries(), chance);
    EXPECT_NEAR(std::abs(CrossingX(STRIKER, hard.force, MEETING_Y)), 0.4f * (1 - 0.925f), 1e-4f);
}

TEST(GetShootDirection, ABankShotGoesStraightAtItsReboundPointWithFullForce) {
    const glm::vec2 STRIKER{1.0f, 3.102f}, REBOUND{-1.5f, -4.2f};
    BackShotPocketData bank{STRIKER, REBOUND, {-2.5f, 2.5f}, COIN};
    FakeBoard fake;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Generator chance(seed);
        auto shot = GetShootDirection({STRIKER, 0.2f, 4}, ShootDirectionFor(bank), BLIND, fake.Queries(), chance);
        EXPECT_NEAR(glm::dot(Unit(shot.force), Unit(REBOUND - STRIKER)), 1.0f, 1e-6f) << "no aiming error";
        EXPECT_NEAR(glm::length(shot.force), MaxForce(4), 0.01f) << "beyond the cap of a direct shot";
        EXPECT_GT(glm::length(shot.force), 4000);
        EXPECT_GE(shot.arrowSize, 1.2f);
        EXPECT_LE(shot.arrowSize, 1.5f);
        EXPECT_NEAR(glm::dot(Unit(shot.arrowDirection), Unit(REBOUND - STRIKER)), 1.0f, 1e-6f);
    }
}

TEST(GetShootDirection, NothingToShootAtGivesNoForce) {
    FakeBoard fake;
    Generator chance, untouched;
    auto shot = GetShootDirection({{0, 3.102f}, 0, 1}, std::nullopt, PERFECT, fake.Queries(), chance);
    EXPECT_EQ(shot.force, glm::vec2(0.0f));
    EXPECT_EQ(shot.maxForce, 0.0f);
    EXPECT_EQ(chance.Next(), untouched.Next()) << "and draws nothing";
}

} // namespace
} // namespace Vantoro::Carrom::Ai
