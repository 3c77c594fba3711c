#include "platform/pool/TableRig.h"
#include "pool/session/GameMenu.h"
#include "pool/table/CueControls.h"

#include <gtest/gtest.h>

namespace Vantoro::Testing {
namespace {

TEST(PoolMatch, TwoPlayersOnOneDevicePlayARackThenAgainThenGoHome) {
    TableRig rig(21);
    // Each side's own balance, by name; player one cannot afford another stake.
    rig.engine.Prefs().SetInt("Player 1_Coins", 15);
    rig.engine.Prefs().SetInt("Player 2_Coins", 700);
    rig.table.scripted->SetEnabled(true);
    rig.table.shell->PlayGameHotseat();
    rig.Step();
    auto* relay = rig.table.relay;
    EXPECT_EQ(relay->myName, "Player 1");
    EXPECT_EQ(relay->otherName, "Player 2");
    EXPECT_EQ(relay->coins, 15);
    EXPECT_EQ(relay->otherCoins, 700);
    ASSERT_TRUE(rig.StepUntil([&] { return rig.table.referee->settled; }, 1800));
    bool oneWon = rig.table.referee->isWinner;
    // Player one, losing, pays the 5 above the floor of 10 and no more; winning, takes the whole stake.
    EXPECT_EQ(relay->coins, oneWon ? 35 : 10);
    EXPECT_EQ(relay->coins + relay->otherCoins, 715) << "no coin is made";
    EXPECT_EQ(rig.table.referee->playAgainOffered, oneWon) << "10 coins cannot stake another match";
    EXPECT_TRUE(rig.table.ui->winningShown);

    rig.table.referee->PlayAgain();
    ASSERT_TRUE(rig.StepUntil(
        [&] {
            return rig.table.table->ActiveSelf() && !rig.table.referee->settled && rig.Cue().shots == 0 &&
                   rig.table.shell->PlayHotseat;
        },
        10));
    EXPECT_FALSE(rig.table.shell->PlayWithAI);

    rig.table.referee->GetMenu();
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.table.table->ActiveSelf(); }, 10)) << "a fresh, idle table";
    EXPECT_FALSE(rig.table.shell->PlayHotseat);
    EXPECT_FALSE(rig.table.shell->PlayWithAI);
    EXPECT_EQ(Cuewright::ServerController::serverController, nullptr);
}

TEST(PoolMatch, TheComputersBalanceIsItsOwnWhateverThePlayerIsCalled) {
    TableRig rig(11);
    // A player who calls themself what the computer is called, with too little left to stake twice over.
    rig.engine.Prefs().SetString("PoolLobbyPlayerName", "Player AI");
    rig.engine.Prefs().SetInt("Player AI_Coins", 25);
    rig.table.scripted->SetEnabled(true);
    rig.table.shell->PlayGameWithAI();
    rig.Step();
    auto* relay = rig.table.relay;
    EXPECT_EQ(relay->coins, 25);
    EXPECT_EQ(relay->otherCoins, 500) << "the computer's own balance, new";
    ASSERT_TRUE(rig.StepUntil([&] { return rig.table.referee->settled; }, 1800));
    bool won = rig.table.referee->isWinner;
    EXPECT_EQ(rig.engine.Prefs().GetInt("Player AI_Coins", 0), won ? 45 : 10);
    EXPECT_EQ(rig.engine.Prefs().GetInt("Computer.Coins", 0), won ? 480 : 515);
    EXPECT_EQ(rig.table.referee->playAgainOffered, won);
    // A best shows from a first win on an ordinary balance: the computer's, from 500 to 515, is level 1.
    EXPECT_EQ(relay->otherHighScore, won ? 0 : 1);
    EXPECT_EQ(relay->highScore, 0);
}

TEST(PoolMatch, ThePowerBarDoesNotShootWhileTheCueBallIsInTheHand) {
    TableRig rig(4);
    rig.table.shell->PlayGameHotseat();
    rig.Step(5);
    auto& cue = rig.Cue();
    Cuewright::CueForce* bar = nullptr;
    for (auto* force : rig.table.table->GetComponentsInChildren<Cuewright::CueForce>(true))
        if (force->disableIfNotTouchScreen)
            bar = force;
    ASSERT_NE(bar, nullptr);
    // Whichever player is to break has the cue ball in hand and is holding it.
    ASSERT_TRUE(cue.cueFSMController->moveInTable);
    cue.OnSelectBall(cue.ballController->GetObject().Position());
    for (float pull : {0.3f, 0.6f, 0.9f})
        bar->MoveForceSlider(pull);
    cue.ReleasePowerBar();
    rig.Step(30);
    EXPECT_EQ(cue.shots, 0);
    // Put down, the ball stays (the press held nothing back for later), and a new pull shoots.
    cue.OnUnselectBall();
    rig.Step(30);
    EXPECT_EQ(cue.shots, 0);
    for (float pull : {0.3f, 0.6f, 0.9f})
        bar->MoveForceSlider(pull);
    cue.ReleasePowerBar();
    EXPECT_TRUE(rig.StepUntil([&] { return cue.shots == 1; }, 2));
}

TEST(PoolMatch, TheShotClockPassesTheTurnOnceAndDoesNotWordTheNextFoul) {
    TableRig rig(5);
    rig.table.rules->shotTime = 2;
    rig.table.shell->PlayGameHotseat();
    rig.table.referee->shotTime = 2;
    bool first = rig.table.rules->isMyCue;
    ASSERT_TRUE(rig.StepUntil([&] { return rig.table.rules->isMyCue != first; }, 5));
    ASSERT_FALSE(rig.table.ui->shownErrors.empty());
    EXPECT_NE(rig.table.ui->shownErrors.back().find("ran out of time"), std::string::npos);
    EXPECT_TRUE(rig.table.referee->gameInfoErrorText.empty());
    EXPECT_TRUE(rig.Cue().cueFSMController->moveInTable) << "the other player has ball in hand";
}

TEST(PoolMatch, AnOpponentsLeavingPaysOnceWhatItCan) {
    // The leaver's balance as last told: one that covers the stake pays it whole, one of 15, 5 above the floor,
    // pays those 5.
    for (auto [theirs, after] : {std::pair{500, 120}, std::pair{15, 105}}) {
        TableRig rig(6);
        auto* relay = rig.table.relay;
        relay->coins = 100;
        relay->otherCoins = theirs;
        relay->prize = 20;
        relay->Receive({"OnOtherForceDisconnectedClient", {}});
        relay->Receive({"OnOtherForceDisconnectedClient", {}});
        EXPECT_EQ(relay->coins, after) << theirs;
    }
}

TEST(PoolMatch, LeavingALocalMatchForfeitsTheStakeAndLeavingTrainingCostsNothing) {
    TableRig rig(8);
    auto& menu = rig.table.table->AddChild("Menu").AddComponent<Cuewright::GameMenu>();
    menu.referee = rig.table.referee;
    rig.table.shell->PlayGameWithAI();
    rig.Step();
    auto* relay = rig.table.relay;
    int mine = relay->coins, theirs = relay->otherCoins;
    menu.GetMenu();
    EXPECT_EQ(relay->coins, mine - relay->prize);
    EXPECT_EQ(relay->otherCoins, theirs + relay->prize);
    EXPECT_EQ(rig.engine.Prefs().GetInt(relay->myName + "_Coins", 0), mine - relay->prize);
    EXPECT_FALSE(rig.table.shell->PlayWithAI);
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.table.table->ActiveSelf(); }, 5)) << "a fresh table, back home";

    auto& again = rig.table.table->AddChild("Menu").AddComponent<Cuewright::GameMenu>();
    rig.table.shell->PlayTrainingMode();
    rig.Step();
    // The scene was made afresh: its relay is a new one.
    std::string name = rig.table.relay->myName;
    int before = rig.engine.Prefs().GetInt(name + "_Coins", 0);
    again.GetMenu();
    EXPECT_EQ(rig.engine.Prefs().GetInt(name + "_Coins", 0), before);
}

} // namespace
} // namespace Vantoro::Testing

namespace Vantoro::Testing {
namespace {

TEST(PoolPhysics, TheStepFollowsTheFrameRate) {
    TableRig rig(12);
    auto& clock = rig.engine.Time();
    EXPECT_DOUBLE_EQ(clock.FixedDelta(), 0.01);
    rig.engine.Frame(1.0 / 14);
    EXPECT_DOUBLE_EQ(clock.FixedDelta(), 0.02) << "14 frames a second";
    rig.engine.Frame(1.0 / 15);
    EXPECT_DOUBLE_EQ(clock.FixedDelta(), 0.01) << "back at 15";
}

} // namespace
} // namespace Vantoro::Testing
