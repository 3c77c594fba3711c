/*
 * Checks the force on the computer's striker against shots worked backwards by hand: the speed
 * wanted at the pocket gives the coin's speed at contact, that gives the striker's, and friction
 * over its path gives the launch speed. MOTION has no drag, so these are plain square roots. The
 * force is launch speed times mass over the step, here 100 per unit of speed and mass, cut at
 * fullForce. Seeded generators make the aiming error predictable.
 */
#include "carrom/ai/FakeBoard.h"
#include "carrom/ai/ShootDirection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Vantoro::Carrom::Ai {
namespace {

using Testing::FakeBoard;

// The sideways miss is 0.4 times (1 - accuracy): none for this row, the full 0.4 for the next.
constexpr AIDifficultyAttributes PERFECT{"perfect", 1.0f, 0.4f};
constexpr AIDifficultyAttributes BLIND{"blind", 0.0f, 0.4f};
// Distance between the centres at contact, about 0.5871; a full aim point lies this far behind the
// coin on its pocket line.
constexpr float FULL_CONTACT = Constants::PUCK_RADIUS + Constants::STRIKER_RADIUS;

const Puck COIN{1, CarromMenColor::WHITE, {0.0f, 0.0f}};
// A board on which pieces slow by 2 units/s² and no drag, a coin takes all of the striker's speed along the line of
// centres, and a full pull is a force of 1500.
constexpr BoardMotion MOTION{
    .deceleration = 2, .drag = 0, .cushionBounce = 0.5f, .transfer = 1, .step = 0.01f, .fullForce = 1500};

ShootDirectionData Direct(glm::vec2 striker, glm::vec2 coin, glm::vec2 pocket) {
    return {striker, coin, pocket, {1, CarromMenColor::WHITE, coin}, HitType::WALKER};
}

// Where a force from the striker crosses the line y = height.
float CrossingX(glm::vec2 striker, glm::vec2 force, float height) {
    return striker.x + force.x * (height - striker.y) / force.y;
}

TEST(LaunchSpeed, IsTheSpeedThatSlowsToTheGivenOneOverTheDistance) {
    struct Case {
        const char* name;
        BoardMotion motion;
        float distance, arriveAt, launch;
    };
    // With both slowdowns the distance is (v - u) / c - a / c² · ln((a + c·v) / (a + c·u)) for
    // launch speed v and arrival speed u; 9.97966 gives 13.959 - 9.959 = 4. That form divides by
    // c, so the rows without drag also ask for a finite answer at 0.
    const Case CASES[] = {
        {"friction alone: v² grows by 2as", {.deceleration = 2, .drag = 0}, 4, 3, 5},
        {"drag alone: v grows by cs", {.deceleration = 0, .drag = 1}, 2, 3, 5},
        {"both, as on the board", {.deceleration = 7.85f, .drag = 0.5f}, 4, 3, 9.97966f},
        {"no distance", {.deceleration = 2, .drag = 0}, 0, 3, 3},
    };
    for (auto& c : CASES)
        EXPECT_NEAR(LaunchSpeed(c.motion, c.distance, c.arriveAt), c.launch, 1e-3f) << c.name;
}

TEST(GetShootDirection, TheForceSendsTheCoinToItsPocketAtThePottingSpeed) {
    struct Case {
        const char* name;
        float mass;
        glm::vec2 pocket;
        float force;
    };
    // The striker 3 above the coin. Straight down 4 to the pocket: the coin leaves at √(3² + 2·2·4) = 5 and so does
    // the striker at the contact, 0.5871 above the coin: it starts at √(5² + 2·2·2.4129) = 5.8866.
    const Case CASES[] = {
        {"straight on", 1, {0, -4}, 588.66f},
        {"a striker twice as heavy needs twice the force", 2, {0, -4}, 1177.32f},
        {"a far pocket is cut at a full pull", 1, {0, -60}, 1500},
    };
    // For the far pocket the coin would have to leave at √(3² + 2·2·60) = 15.78 and the striker
    // start at 16.08, a force of 1608, which is over the limit and becomes 1500.
    const glm::vec2 STRIKER{0, 3};
    FakeBoard fake;
    Generator chance;
    for (auto& c : CASES) {
        auto shot = GetShootDirection({STRIKER, 0, c.mass}, Direct(STRIKER, COIN.position, c.pocket), PERFECT, MOTION,
                                      fake.Queries(), chance);
        EXPECT_NEAR(glm::length(shot.force), c.force, 0.05f) << c.name;
        EXPECT_EQ(shot.maxForce, 1500) << c.name;
    }

    // A cut at 60 degrees gives the coin half the striker's speed: the striker needs twice as much at the coin.
    const glm::vec2 POCKET{4 * 0.8660254f, -4 * 0.5f};
    glm::vec2 meeting = COIN.position - Unit(POCKET) * FULL_CONTACT;
    // Straight above the meeting point, so the striker travels 2 straight down. The coin leaves at
    // 5, so the striker needs 5 / 0.5 = 10 there and √(100 + 2·2·2) = 10.39 at the start.
    glm::vec2 from = meeting + glm::vec2(0, 1) * 2.0f;
    auto cut =
        GetShootDirection({from, 0, 1}, Direct(from, COIN.position, POCKET), PERFECT, MOTION, fake.Queries(), chance);
    EXPECT_NEAR(glm::length(cut.force), 100 * std::sqrt(100.0f + 2 * 2 * 2), 0.05f);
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
    // The thin-cut rule sets in between cosines 0.41 and 0.39 and holds for -0.39 as well.
    // pocketAt puts the pocket 3 away, so the rule for pockets farther than 6 does not touch those
    // rows.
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
    // Without an aiming error the striker's rotation must not turn the shot: both values have to
    // give the same direction, towards a meeting point at about (-0.415, 0.415).
    for (float rotation : {0.0f, 0.3f}) {
        auto shot = GetShootDirection({STRIKER, rotation, 1}, Direct(STRIKER, COIN.position, POCKET), PERFECT, MOTION,
                                      fake.Queries(), chance);
        glm::vec2 expected = Unit(MEETING - STRIKER);
        EXPECT_NEAR(glm::dot(Unit(shot.force), expected), 1.0f, 1e-6f) << "rotation " << rotation;
        EXPECT_EQ(shot.arrowDirection, COIN.position - STRIKER);
        EXPECT_EQ(shot.arrowSize, 1.0f);
    }
}

TEST(GetShootDirection, ACoinBesideTheTargetMakesAThinCutThinner) {
    const glm::vec2 STRIKER{0.0f, 3.102f};
    // The cosine to the striker's straight-down line is 0.3, which makes this a thin cut.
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
        // The target is on the board too, so the first row also shows that it does not count as
        // its own neighbour.
        fake.coins.push_back(COIN);
        Generator chance;
        auto shot = GetShootDirection({STRIKER, 0, 1}, Direct(STRIKER, COIN.position, POCKET), PERFECT, MOTION,
                                      fake.Queries(), chance);
        glm::vec2 aim = COIN.position - Unit(POCKET - COIN.position) * c.offset;
        glm::vec2 toAim = aim - STRIKER, along = Unit(shot.force);
        // The cross product with a unit vector is the aim point's distance from the line of the
        // force, so 0 means the line passes through it.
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
        // peek starts from the same seed and predicts the side, which works as long as the side is
        // the first number GetShootDirection draws.
        Generator chance(seed), peek(seed);
        float side = peek.Range(0, 2) == 0 ? 1.0f : -1.0f;
        auto shot = GetShootDirection({STRIKER, 0, 1}, Direct(STRIKER, COIN.position, POCKET), BLIND, MOTION,
                                      fake.Queries(), chance);
        EXPECT_NEAR(CrossingX(STRIKER, shot.force, MEETING_Y), 0.4f * side, 1e-4f) << "seed " << seed;
        sides.insert(side);
    }
    EXPECT_EQ(sides.size(), 2u) << "both sides come up";

    Generator chance;
    auto difficulty = DifficultyValues(AIDifficultyType::HARD);
    auto hard = GetShootDirection({STRIKER, 0, 1}, Direct(STRIKER, COIN.position, POCKET), difficulty, MOTION,
                                  fake.Queries(), chance);
    // The side is not predicted here, so the size alone is checked: 0.4 · 0.075 = 0.03.
    EXPECT_NEAR(std::abs(CrossingX(STRIKER, hard.force, MEETING_Y)), 0.4f * (1 - 0.925f), 1e-4f);
}

TEST(GetShootDirection, ABankShotGoesStraightAtItsReboundPointWithTheForceToComeBackToItsCoin) {
    const glm::vec2 STRIKER{1.0f, 3.102f}, REBOUND{1.0f, -4.2f}, MEETING{1.0f, 1.0f}, POCKET{1.0f, 5.0f};
    // The coin sits 0.5871 beyond the meeting point on the same vertical line, so the contact is
    // straight on, and the pocket is 3.4129 further. BLIND would put a straight shot 0.4 off, so
    // an exact direction shows that a bank shot skips the error.
    BackShotPocketData bank{STRIKER, REBOUND, MEETING, {1, CarromMenColor::WHITE, {1.0f, 1.5871f}}, POCKET};
    FakeBoard fake;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Generator chance(seed);
        auto shot =
            GetShootDirection({STRIKER, 0.2f, 1}, ShootDirectionFor(bank), BLIND, MOTION, fake.Queries(), chance);
        EXPECT_NEAR(glm::dot(Unit(shot.force), Unit(REBOUND - STRIKER)), 1.0f, 1e-6f) << "no aiming error";
        // The coin leaves at √(3² + 2·2·3.4129); the striker comes 5.2 back off the cushion, which halves its speed,
        // after 6.969 out to it.
        float atCoin = std::sqrt(9 + 4 * 3.4129f);
        float offCushion = std::sqrt(atCoin * atCoin + 4 * 5.2f);
        // The cushion halves the speed, so the striker arrives there at twice offCushion, hence 4
        // · offCushion². The three steps give 4.759, 6.592 and 14.20, a force of 1420 that stays
        // below the limit of 1500.
        float launch = std::sqrt(4 * offCushion * offCushion + 4 * (7.302f - 0.333f));
        EXPECT_NEAR(glm::length(shot.force), 100 * launch, 0.5f);
        EXPECT_GE(shot.arrowSize, 1.2f);
        EXPECT_LE(shot.arrowSize, 1.5f);
        EXPECT_NEAR(glm::dot(Unit(shot.arrowDirection), Unit(REBOUND - STRIKER)), 1.0f, 1e-6f);
    }
}

TEST(GetShootDirection, NothingToShootAtGivesNoForce) {
    FakeBoard fake;
    // Without a target the call must not draw, so the two generators have to stay in step.
    Generator chance, untouched;
    auto shot = GetShootDirection({{0, 3.102f}, 0, 1}, std::nullopt, PERFECT, MOTION, fake.Queries(), chance);
    EXPECT_EQ(shot.force, glm::vec2(0.0f));
    EXPECT_EQ(chance.Next(), untouched.Next()) << "and draws nothing";
}

} // namespace
} // namespace Vantoro::Carrom::Ai
