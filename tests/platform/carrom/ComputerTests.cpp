#include "BoardRig.h"
#include "carrom/ai/AIController.h"
#include "engine/Random.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Vantoro::Testing {
namespace {

using namespace Carrom;

constexpr float BASELINE = 3.102f;
constexpr float POCKET = 3.85f;
// The computer's far pockets, the ones its straight shots go for.
const Vec2 FAR_POCKETS[] = {{POCKET, -POCKET}, {-POCKET, -POCKET}};

struct Outcome {
    bool shot = false;
    bool potted = false;
    std::optional<HitType> played;
};

// The computer's turn with its one coin where the test puts it, played out until everything rests.
Outcome ComputerTurnWith(Vec2 coin) {
    BoardRig rig;
    rig.match.turn = 1;
    rig.match.computerInSeat1 = true;
    Chance().Seed(7);
    rig.LayOut();
    rig.Keep({{"WhiteCoin00", coin}});
    rig.parts.striker->OnStrikerReset(false, true);
    for (int frame = 0; frame < 8 * 60 && rig.match.shots == 0; ++frame)
        rig.engine.Frame(1.0 / 60);
    rig.Settle();
    auto* computer = rig.Striker().GetComponent<AIController>();
    return {rig.match.shots == 1, rig.fallen == std::vector<std::string>{"WhiteCoin00"}, computer->lastShot};
}

// Clear straight shots: the one coin on a line from a point of the computer's baseline to the far pocket on the
// coin's side, clear of the cushions.
std::vector<Vec2> ClearStraightShots(std::uint64_t seed, int count) {
    Generator chance(seed);
    std::vector<Vec2> coins;
    while (static_cast<int>(coins.size()) < count) {
        int pocket = chance.Range(0, 2);
        Vec2 from{chance.Range(-2.2f, 2.2f), BASELINE};
        Vec2 coin = from + chance.Range(0.2f, 0.75f) * (FAR_POCKETS[pocket] - from);
        bool pocketSide = (coin.x > 0) == (pocket == 0) && std::abs(coin.x) > 0.3f;
        if (pocketSide && std::abs(coin.x) < 3.6f && std::abs(coin.y) < 3.6f)
            coins.push_back(coin);
    }
    return coins;
}

// Coins beside the computer's own corners, which no straight shot from its baseline reaches.
std::vector<Vec2> BehindTheBaseline(std::uint64_t seed, int count) {
    Generator chance(seed);
    std::vector<Vec2> coins;
    while (static_cast<int>(coins.size()) < count) {
        float side = chance.Range(0, 2) ? 1.0f : -1.0f;
        Vec2 coin{side * chance.Range(2.5f, 3.75f), chance.Range(2.4f, 3.75f)};
        // Not already over the pocket.
        if (glm::distance(coin, Vec2(side * POCKET, POCKET)) >= 0.5f)
            coins.push_back(coin);
    }
    return coins;
}

TEST(CarromComputer, PotsAtLeastFourInFiveClearStraightShots) {
    const std::vector<Vec2> coins = ClearStraightShots(20240611, 60);
    int potted = 0;
    for (Vec2 coin : coins) {
        Outcome turn = ComputerTurnWith(coin);
        EXPECT_TRUE(turn.shot) << coin.x << ", " << coin.y;
        potted += turn.potted;
    }
    EXPECT_GE(potted * 5, static_cast<int>(coins.size()) * 4) << potted << " of " << coins.size();
}

// Only a bank shot that its casts show reaching its coin is played: fewer of them than there are coins behind the
// baseline, but most of those pot.
TEST(CarromComputer, BanksForCoinsBehindItsBaselineAndPotsMostOfThem) {
    const std::vector<Vec2> coins = BehindTheBaseline(99, 30);
    int banks = 0, potted = 0;
    for (Vec2 coin : coins) {
        Outcome turn = ComputerTurnWith(coin);
        bool bank = turn.played == HitType::BACK_SHOT;
        banks += bank;
        potted += bank && turn.potted;
    }
    EXPECT_GE(banks * 5, static_cast<int>(coins.size())) << banks << " bank shots";
    EXPECT_GE(potted * 2, banks) << potted << " of " << banks << " bank shots";
}

// A bank shot has no aiming error: played again on the board it left as it was, it would go the same way forever.
TEST(CarromComputer, PlaysItsDirectTargetWhenItsLastBankShotLeftTheBoardAsItWas) {
    for (Vec2 coin : BehindTheBaseline(99, 30)) {
        BoardRig rig;
        rig.match.turn = 1;
        rig.match.computerInSeat1 = true;
        Chance().Seed(7);
        rig.LayOut();
        auto turn = [&] {
            int before = rig.match.shots;
            // The striker leaves the board's play first, so that the coin can lie where it lay.
            rig.parts.striker->OnStrikerReset(false, true);
            // A coin the last shot potted is back on the board, where it lay.
            if (CarromMenHandler* piece = rig.Piece("WhiteCoin00"); piece && piece->isDisabled) {
                rig.parts.placement->AddCarromMenToResetList(*piece);
                rig.parts.placement->ResetCarromMen();
            }
            rig.Keep({{"WhiteCoin00", coin}});
            for (int frame = 0; frame < 8 * 60 && rig.match.shots == before; ++frame)
                rig.engine.Frame(1.0 / 60);
            rig.Settle();
            return rig.Striker().GetComponent<AIController>()->lastShot;
        };
        if (turn() != HitType::BACK_SHOT)
            continue;
        // The same board again, as if the bank shot had moved nothing.
        auto again = turn();
        EXPECT_EQ(rig.match.shots, 2);
        EXPECT_TRUE(again && *again != HitType::BACK_SHOT) << coin.x << ", " << coin.y;
        return;
    }
    FAIL() << "no coin was played by a bank shot";
}

// The children of the board's root of that name.
int Children(const BoardRig& rig, const std::string& name) {
    int count = 0;
    for (auto& child : rig.parts.board->GetObject().Children())
        count += child->Name() == name;
    return count;
}

TEST(CarromComputer, DrawsWhatItLooksAtOnTheBoardOnlyWhenTheBoardAsks) {
    for (bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn" : "not drawn");
        BoardRig rig;
        rig.parts.board->drawComputerLines = drawn;
        rig.match.turn = 1;
        rig.match.computerInSeat1 = true;
        Chance().Seed(7);
        rig.LayOut();
        rig.Keep({{"WhiteCoin00", {-3.0f, 3.0f}}});
        rig.parts.striker->OnStrikerReset(false, true);
        int most = 0;
        for (int frame = 0; frame < 8 * 60 && rig.match.shots == 0; ++frame) {
            rig.engine.Frame(1.0 / 60);
            most = std::max(most, Children(rig, "ComputerLine"));
        }
        EXPECT_EQ(rig.match.shots, 1);
        EXPECT_EQ(most > 0, drawn) << "the search's casts and the shot's line";
        EXPECT_EQ(Children(rig, "ComputerXRay"), drawn ? 1 : 0) << "the sweeping ray, one line";
        rig.Run(4);
        EXPECT_EQ(Children(rig, "ComputerLine"), 0) << "every line goes when its time is up";
    }
}

TEST(CarromComputer, ThePucksBelowACoinAreTheOnesNearerItsBaselineWithinReach) {
    BoardRig rig;
    rig.LayOut();
    rig.Keep({{"WhiteCoin00", {0, 0}}, {"BlackCoin01", {1, 2}}, {"WhiteCoin02", {3, 2.5f}}, {"BlackCoin03", {-1, -2}}});
    auto* computer = rig.Striker().GetComponent<AIController>();
    ASSERT_TRUE(computer);
    computer->carromMenPlacement = rig.parts.placement;
    std::vector<std::string> below;
    for (auto* coin : computer->GetPucksBelowPuck(rig.Piece("WhiteCoin00")->GetObject()))
        below.push_back(coin->GetObject().Name());
    EXPECT_EQ(below, std::vector<std::string>{"BlackCoin01"});
}

} // namespace
} // namespace Vantoro::Testing
