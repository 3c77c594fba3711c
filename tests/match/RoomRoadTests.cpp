// The hub's road of an online match over the room: who may start it, the ready handshake, the seating, the search
// that is left, the table choice and the release after the result.

#include "core/Constants.h"
#include "core/Levels.h"
#include "core/Player.h"
#include "match/GetPlayerInfo.h"
#include "match/MatchFixture.h"
#include "match/MatchRecords.h"
#include "match/rooms/NetworkManager.h"
#include "match/rooms/PunCallbacks.h"
#include "match/rooms/PunNetwork.h"
#include "services/social/OpponentProfile.h"

namespace Vantoro::Testing {
namespace {

using NetworkManagement::NetworkManager;
using NetworkManagement::PunNetwork;
using NetworkManagement::RoomCall;
using NetworkManagement::RoomPlayer;

// A room of two whose actors and master the test sets; it keeps every call with its arguments.
class TwoPlayerRoom : public FakeRoom {
public:
    // Actor numbers, set freely by the tests. This phone is the master exactly when the two are
    // equal.
    int me = 1;
    int master = 1;
    struct Sent {
        std::string method;
        RpcTarget target;
        RoomContent args;
    };
    // The fixture never clears this list, so a test that looks at it twice either counts a running
    // total or clears it first.
    std::vector<Sent> sent;

    int LocalActor() const override { return me; }
    int MasterActor() const override { return master; }
    bool IsMasterClient() const override { return me == master; }
    // This phone is Asha, the other player Ravi, in the order of their actors.
    std::vector<RoomPlayer> Players() const override {
        // With me = 1 the list is Asha 1, Ravi 2; with me = 2 it is Ravi 1, Asha 2. The local
        // player is thus not always the first entry.
        RoomPlayer asha{me, "asha-id", "Asha", {{"PlayerServerId", "asha-id"}}, true};
        // 3 - me turns 1 into 2 and 2 into 1, which keeps the two actors different whichever side
        // this phone plays.
        RoomPlayer ravi{3 - me, "ravi-id", "Ravi", {{"PlayerServerId", "ravi-id"}}, true};
        if (me == 1)
            return {asha, ravi};
        return {ravi, asha};
    }
    void Rpc(int view, const std::string& method, RpcTarget target, RoomContent args) override {
        // The base takes its copy of the arguments first. After the move below they belong to the
        // record, and the base would be handed a moved-from list.
        FakeRoom::Rpc(view, method, target, args);
        sent.push_back({method, target, std::move(args)});
    }
};

// Starts each test as actor 1, master of a connected room of two, with actor 2 seated as the
// opponent. Tests that play the other phone must change me, master and hub->opponentActor
// together, because the calls are judged against all three.
class RoomRoadTest : public MatchTest {
protected:
    RoomRoadTest() {
        NetworkManagement::RoomClient::Install(&twoPlayers);
        twoPlayers.inRoom = true;
        twoPlayers.connected = twoPlayers.ready = true;
        twoPlayers.players = 2;
        hub->opponentActor = 2;
        // The cast is unchecked and relies on network() being a PunNetwork. The tests need that
        // type for OnRemoteCall and NewMatchInRoom.
        network = static_cast<PunNetwork*>(&NetworkManager::network());
        hub->MATCH_SERVER_URL = "http://services.test";
    }
    // Puts the base fixture's room back while twoPlayers still exists. Members are destroyed right
    // after this body and before the base's own teardown, which would otherwise run with a pointer
    // to a dead room installed.
    ~RoomRoadTest() override { NetworkManagement::RoomClient::Install(&room); }

    // Hands the call to the receiving end as if the actor sender had made it. It does not pass
    // through twoPlayers, so the sent list holds only what the hub and the network send
    // themselves.
    void Call(std::string method, RoomContent args, int sender) { network->OnRemoteCall({method, args, sender}); }

    // The path may match anywhere in the url, so a prefix ending in a slash counts requests
    // whatever follows it. The count covers the whole test: a second check for 1 means nothing new
    // was asked in between.
    std::size_t Requests(const std::string& path) const {
        std::size_t count = 0;
        for (auto& request : http.Requests())
            count += request.request.url.find(path) != std::string::npos ? 1 : 0;
        return count;
    }

    TwoPlayerRoom twoPlayers;
    PunNetwork* network = nullptr;
};

// The call carries two ints, the seat that begins and the table. Its sender must be the room's
// master, the seated opponent and not this phone, all at once.
TEST_F(RoomRoadTest, TheStartIsTakenOnlyFromTheRoomsMasterWithATurnAndATableInRange) {
    struct Case {
        const char* name;
        int me, master, seated, sender;
        RoomContent args;
        bool taken;
    };
    // The first row is the accepted call, and each later row departs from it in the point its name
    // gives. The table bound is exclusive: ROOM_TABLES itself is refused. The floats 1.0 and 3.0
    // would be in range as numbers, but the kind is checked and not converted.
    const Case CASES[] = {
        {"from the master", 2, 1, 1, 1, {1, 3}, true},
        {"from a player who is not the master", 2, 1, 1, 2, {1, 3}, false},
        {"from this phone, the master", 1, 1, 2, 1, {0, 3}, false},
        {"from a master nobody seated", 2, 1, 0, 1, {1, 3}, false},
        {"from a master who is not the seated opponent", 3, 1, 2, 1, {1, 3}, false},
        {"a turn that names no seat", 2, 1, 1, 1, {2, 3}, false},
        {"a table out of range", 2, 1, 1, 1, {0, GameManager::ROOM_TABLES}, false},
        {"a negative table", 2, 1, 1, 1, {0, -1}, false},
        {"numbers of the wrong kind", 2, 1, 1, 1, {1.0f, 3.0f}, false},
        {"no numbers at all", 2, 1, 1, 1, {}, false},
    };
    for (const Case& c : CASES) {
        twoPlayers.me = c.me;
        twoPlayers.master = c.master;
        hub->opponentActor = c.seated;
        // A start is heard once per match. Without this the first row, which is taken, would make
        // the later rows fail for the wrong reason.
        network->NewMatchInRoom();
        // A negative table is refused, so no accepted start can leave -7 here. Any other value
        // afterwards means the call was taken.
        screens->currentTournamentTheme = -7;
        Call("OnOpponentStartToPlay", c.args, c.sender);
        EXPECT_EQ(screens->currentTournamentTheme != -7, c.taken) << c.name;
    }

    // A second start of the same match is not heard, until a rematch is agreed in the room.
    twoPlayers.me = 2;
    twoPlayers.master = hub->opponentActor = 1;
    // Heard without a new match being declared: the loop's last row declared one and its own call
    // was refused.
    Call("OnOpponentStartToPlay", {1, 3}, 1);
    screens->currentTournamentTheme = -7;
    Call("OnOpponentStartToPlay", {1, 3}, 1);
    EXPECT_EQ(screens->currentTournamentTheme, -7);
    network->NewMatchInRoom();
    Call("OnOpponentStartToPlay", {1, 3}, 1);
    EXPECT_EQ(screens->currentTournamentTheme, 3);
}

// The master counts ready calls. The second one sends the start to the other phone, and a lone one
// runs a timer of READY_WAIT seconds that ends with the computer.
TEST_F(RoomRoadTest, TwoReadyCallsOnTheMasterSendTheStartAndOneAloneEndsWithTheComputer) {
    hub->readyPlayers = 0;
    // The table in the start call is read from here: 3 is set, and 3 is expected as the second
    // argument.
    screens->currentTournamentTheme = 3;
    Call("OnOpponentReadyToPlay", {}, 1);
    EXPECT_TRUE(twoPlayers.sent.empty());
    Call("OnOpponentReadyToPlay", {}, 2);
    ASSERT_EQ(twoPlayers.sent.size(), 1u);
    EXPECT_EQ(twoPlayers.sent[0].method, "OnOpponentStartToPlay");
    // In Photon a buffered call is also given to a player who joins after it was made.
    EXPECT_EQ(twoPlayers.sent[0].target, RpcTarget::OthersBuffered);
    ASSERT_EQ(twoPlayers.sent[0].args.size(), 2u);
    int turn = std::get<int>(twoPlayers.sent[0].args[0]);
    // Either seat may begin, so the test accepts both and checks only that the turn names a seat.
    EXPECT_TRUE(turn == 0 || turn == 1);
    EXPECT_EQ(std::get<int>(twoPlayers.sent[0].args[1]), 3);
    // Half a second past the wait, a timer left running would already have seated the computer.
    StepFor(PunNetwork::READY_WAIT + 0.5);
    EXPECT_FALSE(MultiplayerManager::isOffline) << "the second ready call stopped the wait";

    hub->readyPlayers = 0;
    // The count and the actors are put back together, so the second half begins with nobody ready
    // and its single call is the first.
    hub->readyActors.clear();
    network->NewMatchInRoom();
    Call("OnOpponentReadyToPlay", {}, 1);
    StepFor(PunNetwork::READY_WAIT + 0.5);
    EXPECT_TRUE(MultiplayerManager::isOffline) << "nobody else said ready: the computer plays";
}

// A friend's challenge is never played against the computer: a friend who never says ready declined it.
TEST_F(RoomRoadTest, AFriendWhoNeverSaysReadyEndsTheChallengeWithoutTheComputer) {
    // The mode makes the difference: the same lone ready call ends with the computer in the test
    // above, and here it ends by leaving the room.
    hub->curGameMode = GAME_MODE::PLAY_WITH_FRIENDS;
    // Read before the call, so the check compares with whatever balance the fixture gives and
    // shows that no stake was taken.
    std::int64_t coins = Carrom::Player::PlayerData().CurrentGold();
    Call("OnOpponentReadyToPlay", {}, 1);
    StepFor(PunNetwork::READY_WAIT + 0.5);
    EXPECT_FALSE(MultiplayerManager::isOffline);
    EXPECT_FALSE(twoPlayers.inRoom);
    EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), coins);
}

// The computer is seated only once the room is left, and a join that lands afterwards is left at once.
TEST_F(RoomRoadTest, APhoneThatPlaysTheComputerLeavesItsRoomAndAJoinThatLandsLater) {
    controller->StartBotGame();
    EXPECT_FALSE(twoPlayers.inRoom);
    EXPECT_EQ(twoPlayers.leaves, 1);
    // Plays a join that was already under way when the computer was seated: the room reports
    // itself joined and the callback follows. The leave count then goes from 1 to 2.
    twoPlayers.inRoom = true;
    NetworkManager::network().GetObject().GetComponent<NetworkManagement::PunCallbacks>()->OnJoinedRoom();
    EXPECT_FALSE(twoPlayers.inRoom);
    EXPECT_EQ(twoPlayers.leaves, 2);
}

// The opponent's flood of ready calls counts once and starts one match; a player nobody seated is not counted.
TEST_F(RoomRoadTest, ReadyCallsCountOncePerSeatedPlayerAndStartOneMatch) {
    // Actor 3 is neither this phone, actor 1, nor the seated opponent, actor 2.
    Call("OnOpponentReadyToPlay", {}, 3);
    Call("OnOpponentReadyToPlay", {}, 3);
    EXPECT_EQ(hub->readyPlayers, 0) << "a stranger's ready calls";
    Call("OnOpponentReadyToPlay", {}, 1);
    // The first of these calls brings the count to 2 and sends the start. The other 199 must
    // neither raise the count nor send another.
    for (int n = 0; n < 200; ++n)
        Call("OnOpponentReadyToPlay", {}, 2);
    EXPECT_EQ(hub->readyPlayers, 2);
    auto starts = std::count_if(twoPlayers.sent.begin(), twoPlayers.sent.end(),
                                [](auto& sent) { return sent.method == "OnOpponentStartToPlay"; });
    EXPECT_EQ(starts, 1);

    // A rematch agreed in the room starts once more, on the asker's ready call alone.
    network->NewMatchInRoom();
    // No ready call comes from actor 1 this time, unlike in the first match, and still one more
    // start goes out.
    for (int n = 0; n < 50; ++n)
        Call("OnOpponentReadyToPlay", {}, 2);
    starts = std::count_if(twoPlayers.sent.begin(), twoPlayers.sent.end(),
                           [](auto& sent) { return sent.method == "OnOpponentStartToPlay"; });
    // The total over both matches, one start each.
    EXPECT_EQ(starts, 2);
}

// The phone that is not the master waits a while for the start, then goes home with its coins.
TEST_F(RoomRoadTest, AStartThatNeverComesEndsTheWaitWithTheCoinsKept) {
    twoPlayers.me = 2;
    // The start is accepted only from a master who is also the seated opponent, so both are actor
    // 1 when this phone is actor 2.
    twoPlayers.master = hub->opponentActor = 1;
    // The wait runs 8 seconds from the ready calls. The checks fall at 7 seconds, still in the
    // room, and at 8.5, gone from it.
    hub->startCallWaitTime = 8;
    ui.Add("searchingOpponentView");
    screens->searchingOpponentUI.searchingOpponentView = engine.Views().Require(0, "searchingOpponentView");
    // The wait is to end on the search screen, so its view is created and shown first.
    screens->searchingOpponentUI.searchingOpponentView.Show();
    std::int64_t coins = Carrom::Player::PlayerData().CurrentGold();
    Call("OnOpponentReadyToPlay", {}, 1);
    Call("OnOpponentReadyToPlay", {}, 2);
    StepFor(7);
    // These calls arrive at 7 seconds. If they restarted the wait it would end at 15 seconds, and
    // the check at 8.5 would still find the phone in the room.
    for (int n = 0; n < 20; ++n)
        Call("OnOpponentReadyToPlay", {}, 1);
    EXPECT_TRUE(twoPlayers.inRoom) << "still waiting";
    StepFor(1.5);
    EXPECT_FALSE(twoPlayers.inRoom) << "the flood of ready calls did not put the end off";
    EXPECT_EQ(Text("body"), Constants::POPUP_MATCH_NOT_STARTED);
    EXPECT_FALSE(controller->hasGameStarted);
    EXPECT_FALSE(MultiplayerManager::isOffline) << "no match against the computer either";
    EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), coins);
}

// OpponentToSeat is called directly with a list of players, this phone's actor and id, and the
// user ids the room was made for. It gives the actor to seat, or 0 for nobody.
TEST(OpponentSeating, OnlyThePlayerTheRoomWasMadeForIsSeated) {
    // The room's own user id and the id the player publishes are separate arguments, so a row can
    // make them disagree.
    auto Player = [](int actor, std::string userId, std::string published, bool active = true) {
        return RoomPlayer{actor, userId, "", {{"PlayerServerId", published}}, active};
    };
    const RoomPlayer ASHA = Player(1, "asha-id", "asha-id");
    struct Case {
        const char* name;
        std::vector<RoomPlayer> players;
        std::vector<std::string> roomUsers;
        int seated;
    };
    // To be seated a player must be active, publish the same id the room knows him by, and not
    // carry this phone's id. He must also be named for the room, whatever his place in the list:
    // in the second row actor 3 is chosen over actor 2. In the last row the room's users hold only
    // this phone's own id, and then the other player is taken without being named.
    const Case CASES[] = {
        {"the opponent named for the room", {ASHA, Player(2, "ravi-id", "ravi-id")}, {"ravi-id", "asha-id"}, 2},
        {"a stranger beside him, who came first",
         {ASHA, Player(2, "zed-id", "zed-id"), Player(3, "ravi-id", "ravi-id")},
         {"ravi-id", "asha-id"},
         3},
        {"a stranger alone", {ASHA, Player(2, "zed-id", "zed-id")}, {"ravi-id", "asha-id"}, 0},
        {"a stranger who publishes the opponent's id", {ASHA, Player(2, "zed-id", "ravi-id")}, {"ravi-id"}, 0},
        {"the opponent gone inactive", {ASHA, Player(2, "ravi-id", "ravi-id", false)}, {"ravi-id"}, 0},
        {"a player who publishes no id", {ASHA, Player(2, "ravi-id", "")}, {"ravi-id"}, 0},
        {"this phone's own id on another actor", {ASHA, Player(2, "asha-id", "asha-id")}, {"asha-id"}, 0},
        {"the first of a pair, who learnt no other name", {ASHA, Player(2, "ravi-id", "ravi-id")}, {"asha-id"}, 2},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(NetworkManagement::PunCallbacks::OpponentToSeat(c.players, 1, "asha-id", c.roomUsers), c.seated)
            << c.name;
}

// A third connection in the room, however it comes and goes and whatever it calls, leaves a running match alone.
TEST_F(RoomRoadTest, AStrangerInTheRoomChangesNothingInARunningMatch) {
    Carrom::Player::PlayerData().playerServerId = "asha-id";
    StartMatch(false);
    // Two coins for seat 1 serve as a trace: seating the opponent again would start his entry
    // afresh and lose them.
    GiveCoins(1, 2);
    auto& callbacks = *NetworkManager::network().GetObject().GetComponent<NetworkManagement::PunCallbacks>();
    // He publishes the opponent's id under a user id of his own, so a check of the published id
    // alone would take him for Ravi.
    RoomPlayer stranger{3, "zed-id", "Zed", {{"PlayerServerId", "ravi-id"}}, true};
    callbacks.OnPlayerEnteredRoom(stranger);
    Call("OnOtherPlayerPressedLeaveGame", {}, 3);
    Call("OnOpponentPausedGame", {}, 3);
    stranger.active = false;
    callbacks.OnPlayerLeftRoom(stranger);
    // Gives a reaction that is delayed rather than immediate the time to show.
    StepFor(1);
    EXPECT_FALSE(controller->resultDisplayed);
    EXPECT_EQ(hub->opponentActor, 2);
    EXPECT_EQ(controller->playerInfo[1].pocketedCarromMen.size(), 2u) << "nobody was seated again";
    // Taking an opponent begins with a request for his record, so none here means no new seating
    // was begun.
    EXPECT_EQ(Requests("/v1/game/get_user_data/"), 0u);

    // The seated opponent's leave call is heard.
    Call("OnOtherPlayerPressedLeaveGame", {}, 2);
    // The stranger made the same call above without effect; only the sender, 2 instead of 3, makes
    // it end the match.
    EXPECT_TRUE(controller->resultDisplayed);
}

// Leaving the search ends everything it started: no match, staked or not, starts later from the home screen.
TEST_F(RoomRoadTest, LeavingTheSearchLeavesTheRoomAndStopsTheWaitForTheOtherReadyCall) {
    hub->readyPlayers = 0;
    Call("OnOpponentReadyToPlay", {}, 1);
    std::int64_t coins = Carrom::Player::PlayerData().CurrentGold();
    hub->ExitSearchScreen();
    EXPECT_FALSE(twoPlayers.inRoom);
    // The lone ready call had started the wait, and past its end the computer would be seated if
    // leaving the search had not stopped it.
    StepFor(PunNetwork::READY_WAIT + 0.5);
    EXPECT_FALSE(MultiplayerManager::isOffline);
    EXPECT_FALSE(controller->hasGameStarted);
    EXPECT_EQ(Carrom::Player::PlayerData().CurrentGold(), coins);

    // The opponent's record that comes after the room was left seats nobody.
    GetPlayerInfo record;
    record._id = "ravi-id";
    record.name = "Ravi";
    // Emptied first, so that an entry found afterwards could only come from the late record.
    controller->playerInfo.clear();
    hub->OnOppoenetInfoRecieved(true, record);
    EXPECT_TRUE(controller->playerInfo.empty());
}

// One fixture plays both phones in turn: first as master with the opponent on actor 2, then as
// actor 2 with the opponent as master. The same record must land in seat 1 the first time and in
// seat 0 the second.
TEST_F(RoomRoadTest, TheMasterIsSeatZeroOnBothPhonesAndEqualDesignsDiffer) {
    // The opponent's card, which his box on the match screen opens, is filled from the same record.
    auto& card = scene().CreateObject("OpponentCard").AddComponent<OpponentProfile>();
    OpponentViewInfoUI& fields = card.opponentViewInfoUI;
    fields.playerName = Node<Label>("cardName");
    fields.userLevel = Node<Label>("cardLevel");
    fields.playerTotalGold = Node<Label>("cardCoins");
    card.ResetOpponentProfile();
    screens->opponentProfile = &card;
    auto& profile = Carrom::Player::PlayerData();
    profile.playerServerId = "asha-id";
    profile.uniqueID = "asha";
    // Both players have chosen design 0, here and in the record below. The opponent is the one
    // moved to another, so his seat is expected to show 1.
    profile.currentCarromMen = 0;
    GetPlayerInfo record;
    record._id = "ravi-id";
    record.userName = "ravi";
    record.name = "Ravi";
    record.currentPuck = 0;
    record.experience = 50000;
    record.totalGold = 12000;
    for (bool master : {true, false}) {
        twoPlayers.me = master ? 1 : 2;
        twoPlayers.master = 1;
        hub->opponentActor = master ? 2 : 1;
        hub->OnOppoenetInfoRecieved(true, record);
        // The second pass seats over the first without clearing the list, so a size of 2 also
        // shows that old entries are replaced and not added to.
        ASSERT_EQ(controller->playerInfo.size(), 2u);
        int mine = master ? 0 : 1;
        EXPECT_EQ(controller->MyIndex(), mine);
        EXPECT_EQ(controller->playerInfo[static_cast<std::size_t>(mine)].playerData.playerID, "asha-id");
        EXPECT_EQ(controller->playerInfo[static_cast<std::size_t>(1 - mine)].playerData.playerID, "ravi-id");
        EXPECT_EQ(controller->playerInfo[static_cast<std::size_t>(1 - mine)].playerData.currentSelectedPuck, 1);
        EXPECT_EQ(Text("cardName"), "Ravi");
        EXPECT_EQ(Text("cardLevel"), std::to_string(GetPlayerLevelFromExp(50000)));
        // The card shortens the 12000 coins of the record.
        EXPECT_EQ(Text("cardCoins"), "12K");
    }
}

TEST_F(RoomRoadTest, ARematchAnswerIsHeardOnlyWhileOneIsAwaitedAndOnlyFromTheSeatedOpponent) {
    const std::string LOOKUP = "/v1/game/get_user_data/ravi-id";
    auto& profile = Carrom::Player::PlayerData();
    profile.playerServerId = "asha-id";
    twoPlayers.me = 1;
    GetPlayerInfo ravi;
    ravi._id = "ravi-id";
    ravi.userName = "ravi";
    ravi.name = "Ravi";
    // The opponent must be seated before a rematch is asked, because the request takes his id from
    // his seat.
    hub->OnOppoenetInfoRecieved(true, ravi);
    // Right in every respect except that no answer is awaited yet; the same call is accepted
    // further down.
    Call("OnRematchResponse", {true, std::string("ravi-id"), std::string("Ravi")}, 2);
    EXPECT_EQ(Requests(LOOKUP), 0u) << "nobody asked";

    hub->SendRematch();
    ASSERT_TRUE(hub->waitForRematchReply);
    EXPECT_EQ(hub->rematchOpponentId, "ravi-id") << "the request asks the opponent's seat";
    // Four answers follow, each differing from the accepted one in one respect, so each is refused
    // by its own check. The third carries the int 1 where a bool is due.
    Call("OnRematchResponse", {true, std::string("ravi-id"), std::string("Ravi")}, 1);
    Call("OnRematchResponse", {true, std::string("ravi-id"), std::string("Ravi")}, 9);
    Call("OnRematchResponse", {1, std::string("ravi-id"), std::string("Ravi")}, 2);
    Call("OnRematchResponse", {true, std::string("asha-id"), std::string("Asha")}, 2);
    EXPECT_EQ(Requests(LOOKUP), 0u)
        << "from this phone, from no player of the room, of the wrong kinds, naming another player";
    // A refused answer must not use up the wait, or the genuine one below would find nothing
    // awaited.
    EXPECT_TRUE(hub->waitForRematchReply);

    Call("OnRematchResponse", {true, std::string("ravi-id"), std::string("Ravi")}, 2);
    EXPECT_EQ(Requests(LOOKUP), 1u);
    // The wait ends with the answer itself, while the request for the opponent's record is still
    // unanswered. That is why a repeated answer cannot ask for the record twice.
    EXPECT_FALSE(hub->waitForRematchReply);
    EXPECT_TRUE(hub->OpponentFound);
    Call("OnRematchResponse", {true, std::string("ravi-id"), std::string("Ravi")}, 2);
    EXPECT_EQ(Requests(LOOKUP), 1u) << "a second answer finds nothing awaited";
}

// The asker waits for the answer through the room: it is what seats him again.
TEST_F(RoomRoadTest, ARematchIsAnsweredToTheOtherPhoneThroughTheRoom) {
    auto& profile = Carrom::Player::PlayerData();
    profile.playerServerId = "ravi-id";
    profile.playerName = "Ravi";
    for (bool accepted : {true, false}) {
        // Without this the search below would find the first pass's answer again in the second
        // pass.
        twoPlayers.sent.clear();
        hub->SendRematchReply(accepted, "asha");
        auto answer = std::find_if(twoPlayers.sent.begin(), twoPlayers.sent.end(),
                                   [](auto& sent) { return sent.method == "OnRematchResponse"; });
        ASSERT_NE(answer, twoPlayers.sent.end()) << accepted;
        EXPECT_EQ(answer->target, RpcTarget::Others);
        // The answer carries the decision, then the answering player's own id and name: the shape
        // the asking phone checks in the test above.
        EXPECT_EQ(answer->args, (RoomContent{accepted, std::string("ravi-id"), std::string("Ravi")}));
    }
}

TEST_F(RoomRoadTest, ATableIsPlayedOnlyWithItsFeeAndItsSearchIsNeverPractice) {
    ThemeData table;
    table.themeEntryFee = 1000;
    screens->themeData = {table, table, table};
    hub->curGameMode = GAME_MODE::ONE_V_ONE;
    auto& profile = Carrom::Player::PlayerData();
    // One coin short of the fee of 1000. The player is told, and no search is sent.
    profile.SetCurrentGold(999);
    screens->SelectTheme(2);
    EXPECT_EQ(Text("body"), Constants::POPUP_NOT_ENOUGH_GOLD_GAME_MESSAGE);
    EXPECT_EQ(Requests("/v2/game/find_match/"), 0u);

    profile.SetCurrentGold(1000);
    // Left over as if from a practice game. Choosing a table must clear it, or the search would
    // count as local.
    hub->isLocal = true;
    screens->SelectTheme(2);
    EXPECT_FALSE(hub->isLocal);
    // Exactly the fee is enough, and the stake noted for the match is the table's fee.
    EXPECT_EQ(profile.currentBet, 1000);
    EXPECT_EQ(Requests("/v2/game/find_match/1/2"), 1u) << "the mode, then the chosen table";

    // The search is left before the answer comes: the answer is never heard.
    hub->ExitSearchScreen();
    StepFor(1);
    // The test never answers the search request, so an empty list means that leaving the search
    // dropped it.
    EXPECT_EQ(http.Open().size(), 0u);
}

TEST_F(RoomRoadTest, TheReleaseOfAMatchLeavesTheTournamentFlagOfALaterSearchAlone) {
    StartMatch(false);
    GiveCoins(0, 9);
    // Seat 0, which has just been given nine coins, is reported as the winner.
    hub->GameCompleted(controller->playerInfo, 0, 60, false);
    ASSERT_EQ(Requests("/v2/game/endGame"), 1u);
    http.Answer(hub->MATCH_SERVER_URL + "/v2/game/endGame",
                ScriptedHttp::Ok(R"({"status":true,"data":{"counted":true}})"));
    StepFor(0.1);
    EXPECT_TRUE(hub->roomId.empty());

    // The flags of a tournament search begun while the finished match's release wait is still
    // running. When that wait ends, one second before the check, it must not clear them.
    hub->isFindingTournamentOpponent = true;
    hub->isTournamentGame = true;
    StepFor(GameManager::RELEASE_WAIT + 1);
    EXPECT_TRUE(hub->isTournamentGame);
}

} // namespace
} // namespace Vantoro::Testing
