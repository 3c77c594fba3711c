/*
 * Drives an AutomatedTester from its comma-separated command text through login, registration and
 * search to the match it plays and leaves. The account service and the socket are replaced by
 * recorders, so a test can read back the calls and records in the order they were made. Build puts
 * the recorders and the tester on one object; the tests then move time with Step and StepFor and
 * play the services' part by raising the sign-in and match events by hand. Where the tester waits
 * somewhere between SHORTEST_WAIT and LONGEST_WAIT, the checks bracket the moment instead of
 * naming it.
 */
#include "match/MatchFixture.h"
#include "match/test/AutomatedTester.h"
#include "services/accounts/SignInManager.h"
#include "services/social/SocketManager.h"

namespace Vantoro::Testing {
namespace {

using Carrom::AutomatedTester;

// The account calls the tester makes, as the services would get them.
class RecordingSignIn : public SignInManager {
public:
    // One text per call, in call order: the verb, then the arguments parted by spaces. The
    // overrides do not pass on to the base class, so no answer comes until a test raises
    // onSignInComplete itself.
    std::vector<std::string> calls;
    void LoginWithEmail(std::string email, std::string password) override {
        calls.push_back("login " + email + " " + password);
    }
    void SignUpWithEmail(std::string email, std::string password, std::string name) override {
        calls.push_back("register " + email + " " + password + " " + name);
    }
};

// The records as they would go out on the socket.
class RecordingSocket : public SocketManager {
public:
    std::vector<AutomatedSocketData> records;
    void SendServerLogEmit(const AutomatedSocketData& data) override { records.push_back(data); }
    // Just the messages, so that a whole sequence can be compared in one check while the other
    // fields are read from records.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& record : records)
            messages.push_back(record.message);
        return messages;
    }
};

class TesterTest : public MatchTest {
protected:
    // The hold lasts until Build returns, and by then the tester has its services, command text,
    // domain and password. The automated flag goes on the sign-in manager, not on the tester, and
    // with it off the tester stays idle.
    void Build(const std::string& commandLine, bool automated = true) {
        Engine::WakeHold hold(engine);
        Object& object = scene().CreateObject("Tester");
        signIn = &object.AddComponent<RecordingSignIn>();
        signIn->isAutomatedTestingEnabled = automated;
        socket = &object.AddComponent<RecordingSocket>();
        socket->IsSocketOpen = true;
        hub->socketManager = socket;
        tester = &object.AddComponent<AutomatedTester>();
        tester->signInManager = signIn;
        tester->commandLine = commandLine;
        tester->emailDomain = "loadtest.example";
        tester->PASS = "205731";
    }

    std::string PopupTitle() { return ui.Text(ui.Find(0, "title")); }

    // These point at the components of the newest Build and own nothing. Once that object is
    // destroyed they must not be used until Build runs again.
    RecordingSignIn* signIn = nullptr;
    RecordingSocket* socket = nullptr;
    AutomatedTester* tester = nullptr;
};

TEST_F(TesterTest, TheCopysTextFillsTheFieldsInOrderAndAFaultShowsThePopup) {
    struct Case {
        const char* text;
        std::int64_t instanceId;
        const char* prefix;
        bool tournament, leaves;
        int minutes;
        bool popup;
    };
    // The order is prefix, number, tournament flag, leave flag, minutes. Row three gives 9 minutes
    // but does not leave, so the minutes stay 0; it also shows that a small-letter false is read.
    // Row six leaves without giving minutes, which is a fault, yet the fields before it are
    // already filled.
    const Case CASES[] = {
        {"lt,4,False,False", 4, "lt", false, false, 0, false},
        {"lt,4,False,True,3", 4, "lt", false, true, 3, false},
        {"lt,7,True,false,9", 7, "lt", true, false, 0, false},
        // The number is read first, so a bad one leaves every field as it was.
        {"lt,x,False,False", 0, "", false, false, 0, true},
        {"lt,4,maybe,False", 4, "lt", false, false, 0, true},
        {"lt,4,False,True", 4, "lt", false, true, 0, true},
        {"lt", 0, "", false, false, 0, true},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.text);
        // Blanked for each case: otherwise the first fault's title would still stand and the later
        // fault cases would pass without showing anything.
        ui.Properties(ui.Find(0, "title"))["text"] = std::string();
        Build(c.text);
        Step();
        EXPECT_EQ(tester->instanceId, c.instanceId);
        EXPECT_EQ(tester->emailPrefix, c.prefix);
        EXPECT_EQ(tester->isTournamentMatch, c.tournament);
        EXPECT_EQ(tester->isForceFullyQuitMatchEnable, c.leaves);
        EXPECT_EQ(tester->endwaitTime, c.minutes);
        EXPECT_EQ(PopupTitle().find("Login3") != std::string::npos, c.popup);
        // The old tester's object goes, with a step after it, before the next case builds its own.
        Destroy(tester->GetObject());
        Step();
    }
}

TEST_F(TesterTest, AFirstStartLogsInThenRegistersThenSearchesAndSaysSoInItsRecords) {
    Build("lt,4,False,False");
    Step();
    // The login goes out only after SOCKET_WAIT; the extra tenth of a second carries the clock
    // past that point.
    StepFor(AutomatedTester::SOCKET_WAIT + 0.1);
    // Number 4 and prefix lt stand on either side of zxf_, and the domain is the one Build set.
    const std::string ADDRESS = "4fzxf_lt@loadtest.example";
    EXPECT_EQ(signIn->calls, std::vector<std::string>{"login " + ADDRESS + " 205731"});
    ASSERT_EQ(socket->Messages(), std::vector<std::string>{"LOGIN"});
    EXPECT_EQ(socket->records[0].email, ADDRESS);
    EXPECT_EQ(socket->records[0].apiUrl, "/v1/auth/login");
    EXPECT_EQ(socket->records[0].requestTime, "0");
    // The record is written as the request goes out, so its response time is a dash. The LOGINFAIL
    // record further down carries the measured seconds instead.
    EXPECT_EQ(socket->records[0].responseTime, "-");

    // The account does not exist yet: the login fails and the same address registers, its local part the name.
    StepFor(0.5);
    signIn->onSignInComplete.Raise(false, "-4");
    EXPECT_EQ(signIn->calls.back(), "register " + ADDRESS + " 205731 4fzxf_lt");
    EXPECT_EQ(socket->Messages(), (std::vector<std::string>{"LOGIN", "LOGINFAIL", "REGISTRATION"}));
    // Seconds since the login was asked, a frame after the first wait.
    double answered = std::stod(socket->records[1].responseTime);
    EXPECT_GE(answered, 0.5);
    // Up to 0.1 s was left over from the first StepFor and 0.5 s was stepped since, which makes
    // 0.6; two frames of a sixtieth allow for rounding to whole frames.
    EXPECT_LE(answered, 0.6 + 2.0 / 60);
    EXPECT_EQ(socket->records[2].apiUrl, "/v1/auth/register");
    // A failed registration goes back to a login.
    signIn->onSignInComplete.Raise(false, "");
    EXPECT_EQ(signIn->calls.back(), "login " + ADDRESS + " 205731");

    // The copy's table, and the coins of a new account.
    ThemeData table;
    table.themeEntryFee = 2000;
    // Two tables with the second one selected, so a bet of 2000 can only come from index 1. The
    // mode is set to NONE for the same reason: the search has to set it.
    screens->themeData = {ThemeData{}, table};
    screens->currentSelectedTheme = 1;
    hub->curGameMode = GAME_MODE::NONE;
    Carrom::Player::PlayerData().SetCurrentGold(5000);

    // The screens' answer to the failed login is still up when the registration succeeds.
    screens->popup.Show("Login Error!", "Invalid Email/Password");
    StepFor(1);
    ASSERT_TRUE(screens->popup.IsVisible());
    SignInManager::TempPlayer().email = ADDRESS;
    signIn->onSignInComplete.Raise(true, "");
    EXPECT_EQ(socket->records.back().message, "LOGINDONE");
    EXPECT_EQ(socket->records.back().email, ADDRESS);
    // This stops 0.1 s short of the shortest wait. The next StepFor brings the total to
    // LONGEST_WAIT plus 0.1 s, so the search must begin between the two checks.
    StepFor(AutomatedTester::SHORTEST_WAIT - 0.1);
    EXPECT_EQ(socket->records.back().message, "LOGINDONE") << "the search waits at least a second";
    StepFor(AutomatedTester::LONGEST_WAIT - AutomatedTester::SHORTEST_WAIT + 0.2);
    EXPECT_EQ(socket->records.back().message, "FINDGAME");
    EXPECT_TRUE(hub->isFindingGameOpponent);
    EXPECT_FALSE(hub->isTournamentGame);
    EXPECT_FALSE(screens->popup.IsVisible()) << "put away before the search, as a player would";
    // It searches the one-against-one mode of its table and stakes that table's fee, as any player does.
    EXPECT_EQ(hub->curGameMode, GAME_MODE::ONE_V_ONE);
    EXPECT_EQ(Carrom::Player::PlayerData().currentBet, 2000);
    bool searched = false;
    for (auto& request : http.Requests())
        searched = searched || request.request.url.ends_with("/v2/game/find_match/1/1");
    EXPECT_TRUE(searched);
    // The temporary player is static and would otherwise carry this address into the tests that
    // follow.
    SignInManager::SetTempPlayer({});
}

TEST_F(TesterTest, ItShootsWhenTheTurnPassesToTheOtherSeatAndLeavesTheMatchAfterItsMinutes) {
    Build("lt,4,False,True,2");
    Step();
    striker->striker = scene().Find("Board/Striker");
    StartMatch(false);
    room.inRoom = true;
    controller->EventGameStart.Raise();
    EXPECT_EQ(socket->records.back().message, "STARTGAME");

    // The turn passes to seat 1 while this phone is seat 0: the tester shoots, with its own seat.
    controller->currentTurnIndex = 1;
    // No turn really ends here, so the index and the event's argument are kept in step by hand.
    controller->EventTurnEnd.Raise(1);
    StepFor(AutomatedTester::LONGEST_WAIT + 0.1);
    EXPECT_EQ(log.Count("striker.Shoot 0 10"), 1);
    controller->currentTurnIndex = 0;
    controller->EventTurnEnd.Raise(0);
    StepFor(AutomatedTester::LONGEST_WAIT + 0.1);
    EXPECT_EQ(log.Count("striker.Shoot 0 10"), 1) << "no shot when the turn comes back to this seat";

    int leavesBefore = room.leaves;
    // The two turns above took LONGEST_WAIT + 0.1 s each. Taking both from 120 s leaves the clock
    // one second short of the two minutes, and the 1.5 s after it crosses them.
    StepFor(2 * 60 - 2 * (AutomatedTester::LONGEST_WAIT + 0.1) - 1);
    EXPECT_EQ(room.leaves, leavesBefore);
    StepFor(1.5);
    EXPECT_GT(room.leaves, leavesBefore) << "two minutes after the start the match is left";
}

TEST_F(TesterTest, WithTheFlagOffItDoesNothing) {
    Build("lt,4,False,True,1", false);
    Step();
    StartMatch(false);
    StepFor(AutomatedTester::SOCKET_WAIT + 1);
    signIn->onSignInComplete.Raise(true, "");
    controller->EventGameStart.Raise();
    controller->currentTurnIndex = 1;
    controller->EventTurnEnd.Raise(1);
    // Longer than the one minute in the command text, so a leave or a late search would have
    // happened by now.
    StepFor(70);
    EXPECT_TRUE(signIn->calls.empty());
    EXPECT_TRUE(socket->records.empty());
    EXPECT_FALSE(log.Has("striker.Shoot 0 10"));
    EXPECT_FALSE(hub->isFindingGameOpponent);
}

TEST(AutomatedSocketData, ItsTextFormNamesEveryField) {
    EXPECT_EQ(Carrom::ToString({"LOGIN", "4fzxf_lt@x", "/v1/auth/login", "0", "-"}),
              "AutomatedSocketData: message=LOGIN, email=4fzxf_lt@x, apiUrl=/v1/auth/login, requestTime=0,"
              "resaponseTime=-]");
    // The same comma form the tester reads as its command text. The settings and the copy's number
    // come in as separate arguments, and the number is written second.
    EXPECT_EQ(Carrom::InstanceText({"lt", false, true, 3}, 1), "lt,1,False,True,3");
}

} // namespace
} // namespace Vantoro::Testing
