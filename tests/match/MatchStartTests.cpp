/*
 * Plays a match from the search for an opponent to the first turn, and on to the result, and
 * checks who gets a seat, what gold is taken and when play begins. SearchTest gives the player
 * 5000 gold and a bet of 1000; its tests start a routine or a match, step the engine through the
 * waits GamePlayHandler names, then read the seats, the labels and the call log. The tests at the
 * end build on MatchTest directly and fill the seats themselves. MultiplayerManager::isOffline is
 * static and outlives a match, so loops over several cases set it for each case or put it back.
 */
#include "core/Constants.h"
#include "engine/Random.h"
#include "match/MatchFixture.h"
#include "match/OpponentPlayer.h"
#include "services/social/FriendSystem.h"
#include "services/social/FriendUiManager.h"

namespace Vantoro::Testing {
namespace {

// Records the name of each declined challenge in place of real friend screens, so a test can tell
// one decline from none or from two. The notification data is ignored.
class TestFriends : public FriendUiManager {
public:
    std::vector<std::string> declined;
    void RejectFriendChallenge(const std::string& playerName, const FriendNotificationData*) override {
        declined.push_back(playerName);
    }
};

class SearchTest : public MatchTest {
protected:
    SearchTest() {
        auto& profile = Carrom::Player::PlayerData();
        profile.playerName = "Asha";
        profile.SetCurrentGold(5000);
        profile.currentBet = 1000;
        profile.currentCarromMen = 2;
        hub->curGameMode = GAME_MODE::ONE_V_ONE;
        Object& friends = scene().CreateObject("Friends");
        // The right side of an assignment is evaluated first, so the recorder is on the object
        // before FriendSystem is added and pointed at it.
        friends.AddComponent<FriendSystem>().friendUiManager = &friends.AddComponent<TestFriends>();
        declines = friends.GetComponent<TestFriends>();
    }

    // Returns without waiting for the search to end: the coroutine goes on only as the test steps
    // the engine.
    void Search() { screens->StartRoutine(controller->FindOpponentTimerCoroutine()); }

    TestFriends* declines = nullptr;
};

TEST_F(SearchTest, TheComputerTakesTheSeatOfAnOpponentWhoNeverCame) {
    // Sought at the second table: the match is dressed for it, with its prize, though no human sat down.
    screens->themeData = {{.themeName = "Club", .themeEntryFee = 500, .themePrize = 900},
                          {.themeName = "City", .themeEntryFee = 1000, .themePrize = 1800}};
    // Counted from zero, so 1 picks "City" with its fee of 1000 and prize of 1800, the figure the
    // prize label must show.
    screens->currentSelectedTheme = 1;
    HUDScreenUI& hud = screens->hUDScreenUI;
    hud.prizeMoney = Node<Label>("prizeMoney");
    hud.prizeImage = Node<Widget>("prizeImage");
    hud.player2ProfileButton = Node<Button>("player2ProfileButton");
    room.inRoom = true;
    Search();
    // Stops 0.1 s short of the shortest wait. The second StepFor adds the rest, (min - 0.1) + (max
    // - min + 0.1) = max, so the search has ended whichever moment it chose.
    StepFor(GamePlayHandler::minmumWaitForOtherPlayers - 0.1);
    EXPECT_FALSE(MultiplayerManager::isOffline) << "the search is still on";
    StepFor(GamePlayHandler::maximusWaitForOtherPlayers - GamePlayHandler::minmumWaitForOtherPlayers + 0.1);

    EXPECT_TRUE(MultiplayerManager::isOffline);
    EXPECT_TRUE(hub->IsLocalGame());
    EXPECT_TRUE(hub->OpponentFound);
    EXPECT_EQ(room.leaves, 1);
    // 5000 less the stake of 1000.
    EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), 4000) << "the stake goes as for a human opponent";
    EXPECT_EQ(Text("prizeMoney"), "1800");
    EXPECT_TRUE(hud.prizeImage.IsActive());
    EXPECT_FALSE(hud.player2ProfileButton.Interactable()) << "the computer has no card to open";
    ASSERT_EQ(controller->playerInfo.size(), 2u);
    const PlayerNetworkInfo& bot = controller->playerInfo[1].playerData;
    EXPECT_TRUE(bot.isAI);
    EXPECT_EQ(bot.playerID, Constants::_ID_FOR_BOT);
    EXPECT_EQ(controller->playerInfo[1].playerID, Constants::BOT_UNIQUE_ID);
    // Either of two accounts may take the seat, but the id and the name must come from the same
    // one. The label check below then follows whichever it was.
    EXPECT_TRUE((bot.userID == "arjun_k" && bot.localName == "Arjun") ||
                (bot.userID == "ines_m" && bot.localName == "Inês"));
    EXPECT_EQ(Text("name1"), bot.userID) << "the box shows the userName";
    EXPECT_EQ(controller->playerInfo[0].playerData.localName, "Asha");
    // This call marks the seating. It must not have come yet when the search ends, and the loop
    // below waits for it.
    EXPECT_FALSE(log.Has("striker.SetUpStriker"));

    // The timer ran out at a moment of its own between its shortest and longest wait: the seating follows that
    // moment, and the start the seating.
    for (int frame = 0; frame < 60 * 3 && !log.Has("striker.SetUpStriker"); ++frame)
        Step();
    // The loop gives up after 180 steps, so a seating that never comes fails here instead of
    // hanging the test.
    ASSERT_TRUE(log.Has("striker.SetUpStriker"));
    // The two waits follow each other: at START_WAIT + 0.05 the match is not yet running, and
    // after STAKES_WAIT more it is.
    StepFor(GamePlayHandler::START_WAIT + 0.05);
    EXPECT_FALSE(controller->hasGameStarted) << "the stakes are still on their way into the prize";
    StepFor(GamePlayHandler::STAKES_WAIT);
    EXPECT_TRUE(controller->hasGameStarted);
    EXPECT_EQ(controller->currentTurnIndex, 0) << "the player shoots first";
    EXPECT_EQ(controller->playerInfo[0].playerColor, PlayerInfo::ColorType::BLACK);
    EXPECT_EQ(controller->playerInfo[1].playerColor, PlayerInfo::ColorType::WHITE);
    EXPECT_TRUE(room.rpcs.empty()) << "no ready call leaves the phone";
    EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), 4000) << "the board start takes nothing more";

    // Won against the computer: a second later the result shows, the prize of two of the second table's stakes
    // (2000 each) comes to this phone and the match is reset; from the result the player goes home, online again.
    GiveCoins(0, 9);
    // With nine coins given to seat 0, the end of this turn decides the match. The result is held
    // back, so nothing may show until time is stepped.
    controller->OnTurnEnd(false);
    EXPECT_FALSE(log.Has("view ShowWinningScreen"));
    StepFor(1.1);
    EXPECT_TRUE(log.Has("view ShowWinningScreen"));
    EXPECT_FALSE(controller->hasGameStarted);
    // 4000 left after the stake, plus 2 x 2000, makes 8000.
    EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), 8000);
    EXPECT_FALSE(log.Has("view ShowHomeScreen"));
    hub->ExitGame();
    EXPECT_TRUE(log.Has("view ShowHomeScreen"));
    EXPECT_FALSE(MultiplayerManager::isOffline);
}

// Each case forgets the stored account, asks the scripted service for it unless the case has no
// answer, then seats the computer and reads the experience from seat 1. Only an accepted answer
// may change the 0.
TEST_F(SearchTest, TheComputersSeatShowsTheExperienceOfItsAccountOnceTheServicesGaveIt) {
    struct Case {
        const char* name;
        // Empty means that no request is made at all, which differs from Unreachable, where a
        // request is made and fails. Both must leave 0.
        std::optional<HttpResponse> answer;
        int exp;
    };
    const Case cases[] = {
        {"no account asked for", std::nullopt, 0},
        {"the account's record", ScriptedHttp::Ok(R"({"status":true,"experience":4200})"), 4200},
        {"a refused answer is not kept", ScriptedHttp::Ok(R"({"status":false,"experience":99})"), 0},
        {"no answer at all", ScriptedHttp::Unreachable(), 0},
    };
    hub->MATCH_SERVER_URL = "http://services.test";
    // The scripted answer is found by its full address, so this must equal what
    // GetBotServerDetails asks for, down to the computer's id at the end.
    std::string account = hub->MATCH_SERVER_URL + "/v1/game/get_user_data/" + std::string(Constants::_ID_FOR_BOT);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller outlives the case. Without this the 4200 of the second case could still
        // show in the two that expect 0.
        controller->botServerInfo.reset();
        if (c.answer) {
            http.On(account, *c.answer);
            controller->GetBotServerDetails();
            // The request is answered over later steps, so the engine moves on before the seat is
            // built from the answer.
            Step(2);
        }
        controller->StartBotGame();
        Step();
        ASSERT_EQ(controller->playerInfo.size(), 2u);
        EXPECT_EQ(controller->playerInfo[1].playerData.exp, c.exp);
        controller->ResetGame();
        // Static, so the next case would otherwise inherit the offline state of this one.
        MultiplayerManager::isOffline = false;
        Step();
    }
}

struct SearchCase {
    const char* name;
    GAME_MODE mode;
    // Sets two things at once: the rematch flag and a player count of 2 instead of 1.
    bool rematchInFullRoom;
    // Seconds into the search at which the test itself sets OpponentFound; a negative value means
    // it never does.
    Seconds foundAfter;
    bool declined;
};

const SearchCase SEARCH_CASES[] = {
    {"a friend challenge is declined, never played against the computer", GAME_MODE::PLAY_WITH_FRIENDS, false, -1,
     true},
    {"an opponent found during the search turns its end into nothing", GAME_MODE::ONE_V_ONE, false, 5, false},
    {"a rematch with both players in the room is found already", GAME_MODE::ONE_V_ONE, true, -1, false},
};

// Runs the search past the longer wait for a friend. However it ends, no seat is filled, the match
// stays online and the 5000 gold is untouched; only the friend challenge leaves a decline.
TEST_F(SearchTest, NoComputerOpponentForAFriendOrAnOpponentAlreadyFound) {
    for (const SearchCase& c : SEARCH_CASES) {
        hub->curGameMode = c.mode;
        screens->IsRematch = c.rematchInFullRoom;
        room.players = c.rematchInFullRoom ? 2 : 1;
        // The recorder is shared by all cases, so the decline of the first would count against the
        // later ones.
        declines->declined.clear();
        Search();
        Seconds start = engine.Time().Now();
        // Ends 0.1 s before the limit, when nothing may be declined yet. The 0.2 s stepped after
        // the loop crosses it: with a wait of 12 s the checks fall at about 11.9 and 12.1.
        while (engine.Time().Now() - start < controller->PlayWithFriendsWaitTime - 0.1) {
            if (c.foundAfter >= 0 && engine.Time().Now() - start >= c.foundAfter)
                hub->OpponentFound = true;
            Step();
        }
        EXPECT_TRUE(declines->declined.empty()) << c.name << ": a friend waits 12 s";
        StepFor(0.2);
        // Comparing the whole list also catches a challenge declined twice.
        EXPECT_EQ(declines->declined, c.declined ? std::vector<std::string>{"Opponent"} : std::vector<std::string>{})
            << c.name;
        EXPECT_FALSE(MultiplayerManager::isOffline) << c.name;
        EXPECT_TRUE(controller->playerInfo.empty()) << c.name;
        EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), 5000) << c.name;
    }
}

// Tries every design with twelve seeds, since a single draw could differ from the player's design
// by luck.
TEST_F(SearchTest, TheComputersCoinsNeverLookLikeThePlayers) {
    for (int design = 0; design < GamePlayHandler::PUCK_DESIGNS; ++design)
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            // A fixed seed makes a failing draw repeatable, and the failure message prints it.
            Chance().Seed(seed);
            Carrom::Player::PlayerData().currentCarromMen = design;
            // Fills both seats within the call, so they are read without a step.
            controller->LaunchBotGame();
            ASSERT_EQ(controller->playerInfo.size(), 2u);
            EXPECT_NE(controller->playerInfo[1].playerData.currentSelectedPuck, design) << seed;
            controller->ResetGame();
        }
}

TEST_F(SearchTest, PracticeTakesNoStakeAndItsWinLeadsHome) {
    // Set before the join: this match takes no stake, so the gold stays at 5000.
    hub->isLocal = true;
    screens->StartRoutine(hub->JoinOfflineCoroutine());
    EXPECT_TRUE(hub->IsLocalGame()) << "offline from the first step";
    // STAKES_WAIT is missing from this sum on purpose: with no stakes to carry into the prize, the
    // match runs right after START_WAIT.
    StepFor(GamePlayHandler::BOT_SEATING_WAIT + GamePlayHandler::START_WAIT + 0.1);
    ASSERT_TRUE(controller->hasGameStarted);
    EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), 5000);

    GiveCoins(0, 9);
    controller->OnTurnEnd(false);
    // The popup is there as soon as the turn ends, unlike the delayed result of a staked match.
    // Going home waits for its button.
    EXPECT_NE(ui.Text(ui.Find(0, "title")).find("Congratulations!"), std::string::npos);
    EXPECT_NE(ui.Text(ui.Find(0, "body")).find("Asha has won the match!"), std::string::npos);
    EXPECT_FALSE(log.Has("view ShowHomeScreen"));

    // This one press leads home, brings the hub online again and ends the match.
    screens->popup.buttons[0].Press();
    EXPECT_TRUE(log.Has("view ShowHomeScreen"));
    EXPECT_FALSE(MultiplayerManager::isOffline);
    EXPECT_FALSE(controller->hasGameStarted);
    EXPECT_FALSE(controller->PracticeWithAI());
}

// Plays the phone that sits at seat 1: it sends one ready call, and the first turn still belongs
// to seat 0, so both phones agree on who shoots.
TEST_F(MatchTest, OnlineEachPhoneSaysItIsReadyAndSeatZeroAlwaysShootsFirst) {
    Carrom::Player::PlayerData().uniqueID = "ravi";
    controller->SetPlayerIndex(1, Person("Asha", "asha"), Person("Ravi", "ravi"), PlayerInfo::ColorType::WHITE,
                               PlayerInfo::ColorType::BLACK);
    ASSERT_NE(hub->photonView, nullptr) << "the shared view is the hub's from the frame after the engine starts";
    ASSERT_EQ(room.rpcs.size(), 1u) << "the opponent-found screen says this phone is ready";
    EXPECT_EQ(room.rpcs[0].method, "OnOpponentReadyToPlay");
    EXPECT_EQ(room.rpcs[0].target, RpcTarget::AllBuffered);

    // Even an empty record counts as an opponent being set, which is what turns isPlayerInGame on.
    OpponentPlayer::SetOpponentData({});
    EXPECT_TRUE(hub->isPlayerInGame);
    controller->StartOneVsOneGame(1);
    StepFor(GamePlayHandler::START_WAIT + GamePlayHandler::STAKES_WAIT + 0.05);
    ASSERT_TRUE(controller->hasGameStarted);
    EXPECT_EQ(controller->currentTurnIndex, 0);
    EXPECT_EQ(controller->MyIndex(), 1);
    EXPECT_EQ(controller->playerInfo[0].playerColor, PlayerInfo::ColorType::BLACK);

    controller->StartOneVsOneGame(0);
    controller->StartCarromGame();
    // Still the single call from before the start; a second one would mean the running match had
    // answered again.
    EXPECT_EQ(room.rpcs.size(), 1u) << "a running match ignores further ready and start calls";
}

// Only seat 0 is connected, so once START_WAIT has passed the match must still not be running.
TEST_F(MatchTest, AStartWithoutTwoPlayersIsRefused) {
    controller->connectedPlayers = {{0, "", Person("Asha", "asha")}};
    controller->StartOneVsOneGame(0);
    StepFor(GamePlayHandler::START_WAIT + 0.1);
    EXPECT_FALSE(controller->hasGameStarted);
}

struct PuckCase {
    const char* name;
    bool local;
    int mine;
    int theirs;
    // The design each seat's coins wear, seat 0 first.
    std::array<int, 2> shown;
};

// Seat 0 is the local one in every row and keeps its design; only the other seat gives way. Two 0s
// become {0, 1}, and two 3s become {3, 0}.
const PuckCase PUCK_CASES[] = {
    {"the same design, mine the first: theirs shows the second", true, 0, 0, {0, 1}},
    {"the same design otherwise: theirs shows the first", true, 3, 3, {3, 0}},
    {"different designs", true, 2, 4, {2, 4}},
    {"online the opponent's seat is the one that is not mine", false, 5, 5, {5, 0}},
};

// Whatever the designs, the coins are dressed in this match's: left alone they would wear the last match's.
TEST_F(MatchTest, TheTwoSeatsNeverShowTheSamePuckDesign) {
    for (const PuckCase& c : PUCK_CASES) {
        MultiplayerManager::isOffline = c.local;
        // The id of seat 0, so in the online case that seat is the local one.
        Carrom::Player::PlayerData().uniqueID = "asha";
        controller->playerInfo = {
            PlayerInfo(Person("Asha", "asha", c.mine), 0, PlayerInfo::ColorType::BLACK, "", {}, false),
            PlayerInfo(Person("Ravi", "ravi", c.theirs), 1, PlayerInfo::ColorType::WHITE, "", {}, false)};
        // Calls add up over the cases, and the count below must cover this one alone: one call for
        // each coin.
        log.calls.clear();
        controller->OnEventPucksPlacementDone();
        EXPECT_EQ(hub->playersPuckIndices, c.shown) << c.name;
        EXPECT_EQ(log.Count("coin.SetPuckGFX 0"), COIN_COUNT) << c.name;
    }
}

} // namespace
} // namespace Vantoro::Testing
