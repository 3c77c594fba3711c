#pragma once
// The tournament flow between the home screen and a tournament match: opening a tournament (with the one-time hint
// for guests to link their account), loading a mode's tournament and the player's entry, entering, the countdown
// to the end on the back end's clock, noticing that the player's tournament has ended, the rules built from the
// back end's template, and the start of a tournament match. It sits beside the REST client (TournamentManager.h)
// and the leaderboard screen; its screens are the tournament screens (TournamentScreens.h).
//
// The countdown measures the device's clock against the back end's once, when it starts, so a device whose clock
// is hours off still counts down to the right moment. When the tournament has ended and the player has been told,
// it asks for the mode's tournaments again and follows the next one, which the back end starts at once. One that
// the operator ends early is found by asking now and then while it runs, by every look at the mode's tournaments
// and by a refused join, and is followed in the same way.
//
// A join counts as entered only when the back end accepted it; a refused or failed join leaves the entry key as it
// was and brings the enter popup back.

#include "engine/Event.h"
#include "engine/Object.h"
#include "meta/tournaments/TournamentRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

class TournamentManager;
class TournamentScreens;
class LeaderboardUIManager;

class TournamentHandler : public Component {
public:
    static constexpr std::string_view PLAYER_FIRST_TIME = "PLAYER_FIRST_TIME";
    static constexpr std::string_view USER_ENTERED_TOURNAMENT = "userEnteredTournament";
    static constexpr std::string_view USER_ENTERED_TOURNAMENT_1VS1 = "userEnteredTournament1vs1";
    // After an end, how often the mode's tournaments are asked for again until the next one comes, game seconds.
    static constexpr double NEXT_TOURNAMENT_ASK = 5;
    // While one runs, how often the back end is asked whether it still does (an operator may end it early), game
    // seconds: a minute, so that a game left open follows the next tournament soon after.
    static constexpr double RUNNING_CHECK = 60;

    // Set with the scene.
    TournamentManager* tournamentManager = nullptr;
    TournamentScreens* screens = nullptr;
    LeaderboardUIManager* leaderboard = nullptr;
    // The prize coin's web page, named in the rules' first paragraph.
    std::string prizeCoinPage;

    std::map<TournamentMode, std::string> currentTournamentId;
    std::optional<std::vector<std::int64_t>> PrizeList;
    std::string rules;
    std::string tournamentTimeRemaining;
    GetTournamentData currentTournamentData;
    int pageNumber = 0;
    TournamentConditionValues tournamentConditions;
    Event<bool, TournamentMode> onTournamentStateChanged;
    bool isTournamentEndCalled = false;

    void OnEnable() override;
    void OnDisable() override;

    std::string CurrentTournamentId() const;
    // The stored entry key of a mode.
    static std::string EntryKey(TournamentMode mode);

    void GotoTournament(int mode);
    void GoToTournamentScreen(int mode);
    void EnterTournament();
    void FindTournamentMatch();
    // The tournament's own search answers through here to the hub.
    void OnFoundTournamentMatch(bool isSuccess, const FindMatchCallback& data);
    void ShowLeaderboard();
    void GetLeaderBoard();
    void GetTournamentLimits(float waitTime);
    // The remaining span of a tournament, from the back end's clock as measured now; 0 when unreadable.
    std::int64_t GetTimeSpanMillis(const GetTournamentData& data) const;
    // The rules text from a decoded template, or nothing when the template is malformed.
    std::optional<std::string> FillRulesInfo(const std::string& rulesTemplate, const GetTournamentData& data) const;

    // The countdown text of a remaining span: "03d 04h 05m 06s", or "00:00:00" when not inside the tournament.
    static std::string CountdownText(std::int64_t remainingMillis, bool inside);
    // Percent escapes and "+" as a blank; nothing when an escape is broken.
    static std::optional<std::string> UrlDecode(std::string_view text);

private:
    struct Countdown {
        GetTournamentData data;
        // Device clock minus the back end's, measured once at the start.
        std::int64_t offset = 0;
        std::int64_t start = 0;
        std::int64_t end = 0;
        RoutineHandle routine;
        Object* host = nullptr;
    };

    void OnGetTournaments(bool ok, TournamentMode mode, const std::vector<GetTournamentData>& list);
    void OnGetAvailableTournaments(bool ok, TournamentMode mode, const std::vector<GetTournamentData>& list);
    void OnJoinTournament(bool ok);
    void OnGetPlayerTournaments(bool ok, const GetPlayerTournamentsCallback& reply);
    void OnTournamentStateChanged(bool isActive, TournamentMode mode);
    void AskFinalRow(TournamentMode mode, const std::string& tournamentId);
    void StartCountdown(TournamentMode mode, const GetTournamentData& data);
    // The tournament the back end lists for a mode: held for the enter button, and, when it is another than the
    // countdown's, the one ended is told and the new one counted down.
    void Follow(TournamentMode mode, const GetTournamentData& listed);
    void StartTournamentGame();
    Routine CheckTournamentTimer(TournamentMode mode);
    Routine FillTournamentRules(TournamentMode mode);
    Routine LimitsAfter(float waitTime, std::string tournamentId);

    Subscriptions whileEnabled;
    std::map<TournamentMode, Countdown> countdowns;
    // The ended tournaments whose final row was asked for in this run: each is shown once.
    std::set<std::string> finalRowsAsked;
    std::string pendingJoin;
    RoutineHandle rulesRoutine;
    RoutineHandle limitsRoutine;
};

} // namespace Vantoro::Carrom
