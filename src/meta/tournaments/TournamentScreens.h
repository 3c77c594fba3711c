#pragma once
// The screens' side of the tournaments: the home screen's tournament button and timer, the enter popup with its
// prize grid, rules panel and enter button, and the tournament screen's title, timer, rules and daily limits. The
// flow (TournamentHandler.h) and the leaderboard (LeaderboardUIManager.h) tell it what to show; it hears the REST
// client's limits, logo and rules events while it is enabled.
//
// The prize grid shows at most MAX_PRIZES places, three to a row; its cells are the view's, filled from a list.

#include "engine/Object.h"
#include "engine/Views.h"
#include "engine/Widgets.h"
#include "meta/tournaments/TournamentRecords.h"

#include <functional>
#include <string>

namespace Vantoro::Carrom {

class TournamentManager;
class TournamentHandler;

struct TournamentEnterInfoUI {
    View view;
    Label EndTime;
    Label TotalPricePool;
    // The grid's cells, from its "prizes" list: {rank, prize, place, medal}.
    Widget prizeGrid;
    Widget ruleGameObject;
    Label ruleText;
    Label viewMoretxt;
    Button viewMoreButton;
    Button entertournamentBtnGameobject;
    Button closeButton;
    Label title;
};

struct TournamentInfoUI {
    View view;
    Label tournamentTitle_text;
    Label EndTime;
    Label leaderboardTimer;
    Label tournamentRulesTMP;
    Widget rulesPanel;
    Label dailyLimitTMP;
    Label perDayLimitTMP;
    Button playTournamentMatchButton;
    Widget playableObject;
    Widget touranmentProLogo;
    Widget touranment1VS1Logo;
};

struct TournamentHomeUI {
    Widget tournamentButton;
    Label tournamentTimer;
    Widget timer;
};

class TournamentScreens : public Component {
public:
    static constexpr int MAX_PRIZES = 10;

    // Set with the scene.
    TournamentManager* tournamentManager = nullptr;
    TournamentHandler* tournamentHandler = nullptr;
    TournamentHomeUI home;
    TournamentEnterInfoUI tournamentEnterInfoUI;
    TournamentInfoUI tournamentInfoUI;
    // Shows a tournament's final place for the player (the end-reward screen); set with the scene.
    std::function<void(const LeaderBoardUsers&, TournamentMode)> showEndReward;
    // Whether an end reward is waiting or on screen, when the end-reward screen says so.
    std::function<bool()> endRewardPending;

    void OnEnable() override;
    void OnDisable() override;

    void UpdateTournamentTimer(const std::string& timeRemaining, TournamentMode mode);
    void UpdateTournamentButton(bool isActive);
    void UpdateOneVsOneButton(bool isActive);
    void FillTournamentInfo(const GetTournamentData& data);
    void EnableEnterTournamentUI();
    void ChangeStateofEntertouranmentBtn(bool state);
    void OnGetTournamentLimits(const TournamentLimitsData& limits);
    void OnUpdateTouranamentLogo();
    void OnUpdateGameRule(const std::string& rule);
    // Holds the loader for four seconds, then asks for the player's tournaments again.
    void ShowLeaderboard();
    void ShowMoreBtn();
    void HideRuleContent();
    void ShowTournamentEndReawrdScreenInQueue(const LeaderBoardUsers& data, TournamentMode mode);

    // The prize list a tournament shows: its prizes, or its three named prizes.
    static std::vector<std::int64_t> PrizesOf(const GetTournamentData& data);

private:
    static Routine LeaderboardAgain(Weak<TournamentScreens> self);

    Subscriptions whileEnabled;
    bool rulesShown = false;
};

} // namespace Vantoro::Carrom
