// The hub's tournament steps: the start report, the enter request handed to the tournament, the tournament's
// answers, and the answer to a rematch that the services could not take.

#include "core/Constants.h"
#include "engine/Settings.h"
#include "match/MatchFixture.h"
#include "match/MultiplayerManager.h"
#include "match/rooms/NetworkManager.h"
#include "meta/tournaments/TournamentManager.h"

namespace Vantoro::Testing {
namespace {

using NetworkManagement::NetworkManager;

// A fixed name lets the body of the start report be compared as a whole string.
class NamedRoom : public FakeRoom {
public:
    std::string RoomName() const override { return "room-7"; }
};

class TournamentRoadTest : public MatchTest {
protected:
    TournamentRoadTest() {
        NetworkManagement::RoomClient::Install(&namedRoom);
        NetworkManager::network();
        hub->MATCH_SERVER_URL = "http://services.test";
        tournament = &scene().CreateObject("Tournaments").AddComponent<TournamentManager>();
        hub->tournamentManager = tournament;
        // The hub hears the tournament's events from its next enabling.
        hub->SetEnabled(false);
        hub->SetEnabled(true);
        Step();
    }
    // The base's room goes back before namedRoom is destroyed. The server address is static and
    // would otherwise carry over into the next test.
    ~TournamentRoadTest() override {
        NetworkManagement::RoomClient::Install(&room);
        MultiplayerManager::serverIp.clear();
        MultiplayerManager::serverPort = 0;
    }

    // The whole url must match, unlike a search for a part of it. The pointers lead into the
    // records kept by http, so the tests read them before causing further requests.
    std::vector<const ScriptedHttp::Sent*> Sent(const std::string& url) const {
        std::vector<const ScriptedHttp::Sent*> found;
        for (auto& sent : http.Requests())
            if (sent.request.url == url)
                found.push_back(&sent);
        return found;
    }

    NamedRoom namedRoom;
    TournamentManager* tournament = nullptr;
};

TEST_F(TournamentRoadTest, ATournamentMatchReportsItsStartWithTheRoomAndBothSeats) {
    StartMatch(false);
    hub->isTournamentGame = true;
    hub->StartGameOnServer();
    auto sent = Sent("http://services.test/v2/tournament/startMatch");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->request.method, "POST");
    // The players are listed in seat order, seat 0 first.
    EXPECT_EQ(sent[0]->request.body, R"({"roomId":"room-7","players":["asha","ravi"]})");

    hub->isTournamentGame = false;
    hub->StartGameOnServer();
    // The count stays at the one report made while the match was a tournament's.
    EXPECT_EQ(Sent("http://services.test/v2/tournament/startMatch").size(), 1u) << "only a tournament's match";
}

TEST_F(TournamentRoadTest, TheEnterRequestOfATournamentMatchIsTheTournaments) {
    hub->isTournamentGame = true;
    hub->AddPlayerToServer("asha");
    EXPECT_EQ(Sent("http://services.test/v1/game/enter").size(), 0u);
    // The hub does not send its own enter request here; the tournament's goes out in its place.
    EXPECT_EQ(Sent("http://services.test/v1/tournament/enter/").size(), 1u);
    hub->isTournamentGame = false;
    hub->AddPlayerToServer("asha");
    EXPECT_EQ(Sent("http://services.test/v1/game/enter").size(), 1u);
    MultiplayerManager::isOffline = true;
    // The single request made just before remains the only one, so playing offline added none.
    hub->AddPlayerToServer("asha");
    EXPECT_EQ(Sent("http://services.test/v1/game/enter").size(), 1u) << "nothing for a match against the computer";
}

TEST_F(TournamentRoadTest, TheTournamentsAnswersReachTheHub) {
    tournament->onStartTournament.Raise(GameStartResponse{.status = true, .historyId = "h-42"});
    EXPECT_EQ(hub->gameHistoryId, "h-42");

    MultiplayerManager::serverIp = "10.1.2.3";
    MultiplayerManager::serverPort = 5100;
    tournament->onEndGame.Raise();
    // The match's port, 5100, ends the path, while the request itself goes to port 4001 on the
    // same host.
    auto released = Sent("http://10.1.2.3:4001/v1/game/deleteProcess/5100");
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0]->request.method, "DELETE");

    // Both preferences are given values that the event must overwrite. They are read back with
    // defaults of -1 and "-", so a missing key would not pass for a written 0 or an empty text.
    engine.Prefs().SetInt(std::string(Constants::IS_LAST_GAME_TOURNAMENT_PREF), 1);
    engine.Prefs().SetString(std::string(Constants::SERVER_TOKEN_PREF), "token");
    tournament->onStopServerGame.Raise(true);
    EXPECT_EQ(engine.Prefs().GetInt(std::string(Constants::IS_LAST_GAME_TOURNAMENT_PREF), -1), 0);
    EXPECT_EQ(engine.Prefs().GetString(std::string(Constants::SERVER_TOKEN_PREF), "-"), "");
    EXPECT_EQ(Text("title"), Constants::LOCAL_ALERT_STRING) << "nobody is searching: the player is told";
    EXPECT_EQ(Text("body"), Constants::POPUP_UNKNOWN_SERVER_ISSUE_MESSAGE);
}

TEST_F(TournamentRoadTest, ATournamentSearchThatIsStillLookingAsksAgainAndAFailureSaysSo) {
    // An answer with no match found yet: the player's role stays as it was and no error is
    // expected.
    FindMatchCallback looking;
    looking.statusCode = 502;
    hub->isFindingTournamentOpponent = false;
    hub->OnGetTournamentMatch(true, looking);
    EXPECT_EQ(hub->userType, UserType::PLAYER);

    FindMatchCallback found;
    found.status = true;
    found.data.theme = 2;
    hub->OnGetTournamentMatch(true, found);
    // For a tournament the answer's theme number itself goes into the bet, here 2.
    EXPECT_EQ(Player::PlayerData().currentBet, 2);
    EXPECT_EQ(engine.Prefs().GetInt(std::string(Constants::IS_LAST_GAME_TOURNAMENT_PREF)), 1);
    EXPECT_TRUE(hub->needsUpdatedLeaderboard);

    // The first argument says whether the request succeeded; when it is false the error shows
    // whatever the data holds.
    hub->OnGetTournamentMatch(false, {});
    EXPECT_EQ(Text("title"), Constants::SERVER_ERROR_TITLE);
    EXPECT_EQ(Text("body"), Constants::POPUP_GAME_DISCONNECTED);
}

TEST_F(TournamentRoadTest, ARematchAnswerTheServicesNeverTookSendsThePlayerHome) {
    StartMatch(false);
    // The answer is also sent to the services, and that request is the one that fails below.
    hub->SendRematchReply(true, "ravi");
    std::string status = "http://services.test/v1/game/rematch_status/";
    ASSERT_EQ(Sent(status).size(), 1u);
    http.Answer(status, ScriptedHttp::Unreachable());
    // The scripted failure reaches the hub as the clock steps on, so the checks have to wait for
    // it.
    StepFor(0.1);
    EXPECT_EQ(Text("title"), Constants::SERVER_ERROR_TITLE);
    EXPECT_EQ(Text("body"), Constants::POPUP_GAME_DISCONNECTED);
    EXPECT_FALSE(hub->showHUD) << "the match is left";
}

} // namespace
} // namespace Vantoro::Testing
