// Tournaments in the real window on the real services: the home button and its countdown (right on a device whose
// clock is hours off), the guest hint, the enter popup with its prizes and rules, entering, the leaderboard with the
// own row pinned, another player's card, the daily limit, the end reward, and the way into a tournament match.

#include "MetaFixture.h"
#include "engine/Settings.h"
#include "meta/tournaments/LeaderboardUIManager.h"
#include "meta/tournaments/TournamentHandler.h"
#include "meta/tournaments/TournamentManager.h"
#include "server/Database.h"

namespace Vantoro {
namespace {

using Testing::MetaTest;

class TournamentPlay : public MetaTest {
protected:
    explicit TournamentPlay(std::int64_t clockShift = 0) : MetaTest(clockShift) {}
    UiNode Root() { return Engine::Get().Scenes().Active()->ViewRoot(); }
    std::string LabelText(const std::string& name) { return Widget::Require<Label>(Root(), name).Text(); }

    // A request to the services as any player (an empty token: as no one).
    Json Call(const std::string& method, const std::string& path, const std::string& body, const std::string& token) {
        std::optional<Json> parsed;
        bool done = false;
        WebService::Instance->SendRequest(
            Url() + path, body,
            [&](bool, std::string text) {
                done = true;
                parsed = Json::Parse(text);
            },
            method, !token.empty(), token);
        EXPECT_TRUE(Until(5, [&] { return done; })) << path;
        return parsed.value_or(Json());
    }

    struct Other {
        std::string id, token;
    };
    Other Guest(const std::string& device, const std::string& name = "") {
        Json body = Json::Object();
        body.Set("name", name);
        Json reply = Call("POST", "/v1/auth/socialLogin",
                          R"({"name":)" + body["name"].Dump() + R"(,"socialId":")" + device +
                              R"(","imageUrl":"","deviceToken":"placehld",)"
                              R"("loginType":3,"deviceType":1})",
                          "");
        return {reply["data"]["user"]["_id"].GetString() ? *reply["data"]["user"]["_id"].GetString() : "",
                reply["data"]["sessionToken"].GetString() ? *reply["data"]["sessionToken"].GetString() : ""};
    }
    std::string RunningId(const std::string& token) {
        Json reply = Call("GET", "/v1/getTournamentDetails/2", "", token);
        const Json::Array* list = reply["data"].GetArray();
        if (!list || list->empty())
            return "";
        const std::string* id = list->front()["_id"].GetString();
        return id ? *id : "";
    }
    // A counted tournament match against the computer.
    void Play(const std::string& id, const std::string& token, bool won) {
        std::string computer = "5db2874df7f9420ad8612baf";
        Call("PUT", "/v2/game/endGame",
             R"({"themeIndex":5,"mode":2,"playerWon":")" + (won ? id : computer) + R"(","playerLose":")" +
                 (won ? computer : id) + R"(","cover":"","roomId":""})",
             token);
    }

    // Signed in, into the running tournament and on to its Play.
    void EnterAndPlay() {
        SignInPastTheReward();
        Engine::Get().Prefs().SetInt("PLAYER_FIRST_TIME", 1);
        Await("Tournament");
        OpenTournament();
        Await("tournamentEnterInfoView");
        Do("wait 0.5");
        Do("tap entertournamentBtn");
        Await("leaderboardUIView");
        Do("wait 1");
        Do("tap playTournamentMatchButton");
    }

    void OpenTournament() {
        Do("tap tournamentButton");
        Do("wait 0.5");
    }
    // Home and back to the leaderboard, which then shows what the services hold now.
    void LookAgain() {
        Do("tap leaderboardBack");
        Await("homeView");
        Do("wait 0.5");
        OpenTournament();
        Await("leaderboardUIView");
        Do("wait 1");
    }
};

// A device whose clock is five hours ahead from the start.
class TournamentClockPlay : public TournamentPlay {
protected:
    TournamentClockPlay() : TournamentPlay(5 * 3600 * 1000) {}
};

TEST_F(TournamentClockPlay, TheCountdownIsRightOnADeviceWhoseClockIsHoursOff) {
    SignInPastTheReward();
    ASSERT_TRUE(Until(5, [&] { return !LabelText("tournamentTimer").empty(); }));
    Do("wait 1.5");
    // A tournament lasts a day and has just begun: about 23 hours 59 minutes are left, not 18.
    std::string shown = LabelText("tournamentTimer");
    EXPECT_TRUE(shown.starts_with("00d 23h 59m")) << shown;
    EXPECT_TRUE(Widget::Require<Widget>(Root(), "tournamentButton").Interactable());
    Do("picture /tmp/carrom-tournament-home.png");
}

TEST_F(TournamentPlay, EnterClimbOpenACardHitTheLimitAndReceiveTheEndReward) {
    SignInPastTheReward();
    Await("Tournament");
    OpenTournament();
    // A guest sees the hint to link the account once.
    Await("Alert!");
    Do("tap Continue as guest");
    Await("tournamentEnterInfoView");
    Do("wait 0.5");
    ASSERT_TRUE(Until(10, [&] { return !LabelText("TotalPricePool").empty(); }));
    EXPECT_EQ(LabelText("TotalPricePool"), "VRX   2150 ");
    EXPECT_TRUE(Shown("1st Place"));
    EXPECT_TRUE(Shown("VRX 25")) << "the tenth prize";
    EXPECT_TRUE(LabelText("enterEndTime").starts_with("00d 23h")) << LabelText("enterEndTime");
    Do("tap viewMoreButton");
    Do("wait 0.5");
    ASSERT_TRUE(Until(10, [&] { return !LabelText("ruleText").empty(); }));
    std::string rules = LabelText("ruleText");
    EXPECT_NE(rules.find("prizes.example.com/vrx"), std::string::npos) << rules;
    EXPECT_NE(rules.find("points when you cover the queen, +10 otherwise"), std::string::npos)
        << "decoded and filled: " << rules;
    EXPECT_NE(rules.find("Play up to 10 matches in any 24 hours, and 50"), std::string::npos) << rules;
    Do("picture /tmp/carrom-tournament-enter.png");

    // Entered, but no game yet: unplaced, nothing pinned.
    Do("tap entertournamentBtn");
    Await("leaderboardUIView");
    Do("wait 1");
    EXPECT_TRUE(Shown("No one has played yet"));
    std::string tournament = RunningId(WebService::sessionToken);
    EXPECT_EQ(Engine::Get().Prefs().GetString("userEnteredTournament"), tournament);

    // Others play, and so does the player.
    const std::string me = Profile().playerServerId, myToken = WebService::sessionToken;
    std::vector<Other> others;
    // Names as players type them: tags, right-to-left script and emoji, and the longest a name may be.
    const std::vector<std::string> names = {"<b>Zed</b> مرحبا 😀", std::string(64, 'W'), "<img src=x>&amp;"};
    for (int n = 0; n < 12; ++n) {
        others.push_back(Guest("other-device-" + std::to_string(n), n < 3 ? names[static_cast<std::size_t>(n)] : ""));
        Call("POST", "/v1/joinTournament/", R"({"tournamentId":")" + tournament + R"("})", others.back().token);
        Play(others.back().id, others.back().token, n < 3);
    }
    Play(me, myToken, true);
    Play(me, myToken, true);
    LookAgain();
    EXPECT_EQ(LabelText("dailyLimitTMP"), "2/50");
    EXPECT_EQ(LabelText("perDayLimitTMP"), "8");
    EXPECT_TRUE(Widget::Require<Widget>(Root(), "playTournamentMatchButton").Interactable());
    Widget pinned = Widget::Require<Widget>(Root(), "playerRankObject");
    std::string own = AsText(pinned.Get("row"));
    EXPECT_TRUE(own.starts_with("1\x1f") && own.ends_with("\x1f"
                                                          "20"))
        << "first with 20 points: " << own;
    Do("picture /tmp/carrom-tournament-board.png");
    // The names reach the rows as typed, and the rows show them as plain text.
    std::string shownNames = AsText(Widget::Require<Widget>(Root(), "leaderboardList").Get("names"));
    for (const std::string& name : names)
        EXPECT_NE(shownNames.find(name), std::string::npos) << name;
    EXPECT_TRUE(Shown("<b>Zed</b>")) << "the tags are shown, not applied";

    // Another player's card: the opponent card of a match, with its friend button.
    Do("tap rowCard2");
    Await("opponentProfileView");
    Do("wait 0.5");
    EXPECT_FALSE(LabelText("playerName").empty());
    EXPECT_TRUE(Widget::Require<Widget>(Root(), "opponentAddFriendButton").IsActive());
    Do("picture /tmp/carrom-tournament-card.png");
    Do("tap okButton");
    Do("wait 0.5");

    // A friend request from a row: once the services take it, the row's button turns to a tick.
    Widget list = Widget::Require<Widget>(Root(), "leaderboardList");
    Do("tap rowFriend2");
    ASSERT_TRUE(Until(10, [&] { return !AsText(list.Get("added")).empty(); }));
    const std::string befriended = AsText(list.Get("added"));
    EXPECT_NE(Call("GET", "/v1/friend/getFriends", "", myToken).Dump().find(befriended), std::string::npos)
        << befriended << " is a friend now";
    Do("wait 0.5");
    Do("picture /tmp/carrom-tournament-friend.png");

    // The day's games are spent: the play button goes off.
    {
        Services::Database database(folder / "services" / "services.sqlite");
        database.Run("UPDATE tournaments SET games_in_24_hours = 2 WHERE id = ?", tournament);
    }
    LookAgain();
    EXPECT_EQ(LabelText("perDayLimitTMP"), "0");
    EXPECT_FALSE(Widget::Require<Widget>(Root(), "playTournamentMatchButton").Interactable());

    // The operator ends it; the next look at the tournaments finds a new one and the player's final place.
    ASSERT_TRUE(Command({"end-tournament", "2"}));
    Do("tap leaderboardBack");
    Await("homeView");
    SignIn();
    Await("tournamentEndScreen");
    Do("wait 0.5");
    EXPECT_TRUE(Shown("VRX 1000")) << "the first prize, in the tournaments' one currency";
    EXPECT_EQ(LabelText("playerPoints"), "20");
    Do("picture /tmp/carrom-tournament-end.png");
    Do("tap claimOkButton");
    Do("wait 0.5");
    EXPECT_FALSE(Engine::Get().Prefs().HasKey("userEnteredTournament")) << "the entry is cleared";
}

TEST_F(TournamentPlay, OneTheOperatorEndsIsFollowedByTheNextWithoutARestart) {
    SignInPastTheReward();
    Engine::Get().Prefs().SetInt("PLAYER_FIRST_TIME", 1);
    Await("Tournament");
    auto& handler = *Hub().tournamentManager->GetObject().GetComponent<Carrom::TournamentHandler>();
    OpenTournament();
    Await("tournamentEnterInfoView");
    Do("wait 0.5");

    // Ended while the enter popup shows it: the first try is refused, and the next joins the one running now.
    ASSERT_TRUE(Command({"end-tournament", "2"}));
    std::string second = RunningId(WebService::sessionToken);
    Do("tap entertournamentBtn");
    Await("Something went wrong!");
    Do("wait 0.5");
    Do("tap okButton");
    ASSERT_TRUE(Until(10, [&] { return handler.CurrentTournamentId() == second; }));
    Do("wait 0.5");
    Do("tap entertournamentBtn");
    Await("leaderboardUIView");
    EXPECT_EQ(Engine::Get().Prefs().GetString("userEnteredTournament"), second);
    Play(Profile().playerServerId, WebService::sessionToken, true);

    // Ended while the game sits at home: within a minute the countdown follows the next one, and the player's final
    // place in the one ended shows, as at a natural end.
    Do("tap leaderboardBack");
    Await("homeView");
    ASSERT_TRUE(Command({"end-tournament", "2"}));
    std::string third = RunningId(WebService::sessionToken);
    ASSERT_TRUE(Until(20, [&] { return handler.CurrentTournamentId() == third; }));
    Await("tournamentEndScreen");
    Do("wait 0.5");
    EXPECT_EQ(LabelText("playerPoints"), "10");
    Do("tap claimOkButton");
    Do("wait 0.5");
    OpenTournament();
    Await("tournamentEnterInfoView");
    Do("wait 0.5");
    Do("tap entertournamentBtn");
    Await("leaderboardUIView");
    EXPECT_EQ(Engine::Get().Prefs().GetString("userEnteredTournament"), third) << "entered at the first try";
}

TEST_F(TournamentPlay, ThePlayButtonTakesTheTournamentToAMatch) {
    EnterAndPlay();
    Do("wait 0.5");
    EXPECT_TRUE(Hub().isTournamentGame);
    EXPECT_EQ(Hub().TournamentCurrentMode, Carrom::TournamentMode::TOURNAMENT_PRO);
    // The tournament's own search screen, while the services look for an opponent: both players, the status line
    // and the way back.
    Await("tournamentSearchingOpponentView");
    Do("wait 1");
    EXPECT_TRUE(Shown("Searching..."));
    EXPECT_TRUE(Shown(Profile().playerName));
    EXPECT_TRUE(Shown("Creating Room") || Shown("Setting up lights") || Shown("Finding Opponent"));
    EXPECT_FALSE(Shown("coinPanel")) << "a tournament's match is played for no stake";
    std::string deadEnd = Testing::DeadEnd(*driver);
    EXPECT_TRUE(deadEnd.empty()) << deadEnd;
    Do("picture /tmp/carrom-tournament-search.png");
    // Nobody else is looking: the computer takes the other seat.
    Await("hudScreenView", 60);

    // Played to the end, the match counts for the tournament, and the screens go back to its leaderboard.
    std::string tournament = RunningId(WebService::sessionToken);
    Do("autoplay on");
    Await("match-over", 1200);
    Do("autoplay off");
    bool won = Run("state")["match"]["winner"].GetInteger().value_or(-1) ==
               Run("state")["match"]["mySeat"].GetInteger().value_or(-2);
    ASSERT_TRUE(Until(20, [&] {
        Json own = Call("GET", "/v1/tournament/leaderBoard/" + tournament, "", WebService::sessionToken)["userData"];
        return own["rank"].GetInteger().value_or(0) > 0;
    })) << "the result report reached the tournament";
    Json limits = Call("GET", "/v1/tournament/checkUserCanPlay/" + tournament, "", WebService::sessionToken)["data"];
    EXPECT_EQ(limits["gamesLimitCount"].GetInteger().value_or(0), 1) << limits.Dump();
    if (won) {
        Json own = Call("GET", "/v1/tournament/leaderBoard/" + tournament, "", WebService::sessionToken)["userData"];
        EXPECT_GE(own["points"].GetInteger().value_or(0), 10) << own.Dump();
    }
    Await("winningScreenView", 10);
    ASSERT_TRUE(Until(15, [&] { return Shown("resultLeaderboardButton"); }))
        << "the result screen's way out, which says it leads to the leaderboard";
    EXPECT_FALSE(Shown("resultHomeButton")) << "no button says Home where the way leads elsewhere";
    Do("picture /tmp/carrom-tournament-result.png");
    Do("tap Leaderboard");
    Await("leaderboardUIView", 20);
    EXPECT_TRUE(Until(15, [&] {
        return !AsText(Widget::Require<Widget>(Root(), "playerRankObject").Get("row")).empty();
    })) << "the player's row is pinned";
    Do("picture /tmp/carrom-tournament-after-match.png");
}

TEST_F(TournamentPlay, TheTournamentsSearchIsLeftByItsBackButtonAndNoMatchFollows) {
    EnterAndPlay();
    Await("tournamentSearchingOpponentView");
    Do("wait 1");
    // The room's join puts the loader up for a moment, longer on a busy machine.
    Await("tournamentSearchingOpponentView");
    Do("tap backButton");
    Do("wait 0.5");
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("tournamentSearchingOpponentView"));
    EXPECT_FALSE(Hub().isTournamentGame) << "the search is over";
    std::string deadEnd = Testing::DeadEnd(*driver);
    EXPECT_TRUE(deadEnd.empty()) << deadEnd;
    // The wait that would have seated the computer is gone with it.
    Do("wait 15");
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("hudScreenView"));
    EXPECT_FALSE(Hub().HasGameStarted());
    // From the tournament's screen the back key goes where its close button goes: home.
    Await("tournamentEnterInfoView");
    Do("key Back");
    Await("homeView");
    Do("wait 0.5");
    EXPECT_FALSE(Engine::Get().Views().IsActiveView("tournamentEnterInfoView"));
}

} // namespace
} // namespace Vantoro
