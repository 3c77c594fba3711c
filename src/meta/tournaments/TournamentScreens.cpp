/*
 * Tournament data and events become texts, button states and loader changes here. Home screen
 * updates go to the UiManager when there is one, and the component's own home widgets are only the
 * fallback. What depends on the mode reads the hub's current mode at the moment of the call, so
 * the hub must be switched before the prize grid, logo or limits are updated.
 */
#include "meta/tournaments/TournamentScreens.h"

#include "core/Constants.h"
#include "core/Coroutiner.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Settings.h"
#include "match/GameManager.h"
#include "meta/tournaments/TournamentHandler.h"
#include "meta/tournaments/TournamentManager.h"
#include "screens/UiManager.h"

#include <numeric>

namespace Vantoro::Carrom {

namespace {

TournamentMode CurrentMode() {
    return GameManager::Instance ? GameManager::Instance->TournamentCurrentMode : TournamentMode::NONE;
}

// The index counts from 0: 0 gives "1st Place", and from 3 on the name is empty, so later cells
// show only their rank number.
const char* PlaceName(std::size_t index) {
    static const char* const NAMES[] = {"1st Place", "2nd Place", "3rd Place"};
    return index < 3 ? NAMES[index] : "";
}

} // namespace

void TournamentScreens::OnEnable() {
    // The manager must be set before the component is enabled; if it is set later, nothing is
    // heard until the next enable.
    if (!tournamentManager)
        return;
    whileEnabled += tournamentManager->onGetTournamentLimits.Add(
        [this](const TournamentLimitsData& limits) { OnGetTournamentLimits(limits); });
    // A failed request lowers the loader just as OnGetTournamentLimits does for a good one, so
    // either answer frees the screen.
    whileEnabled += tournamentManager->onTournamentLimitsFailed.Add([] {
        if (UiManager* ui = GameManager::Screens())
            ui->ToggleLoading(false);
    });
    whileEnabled += tournamentManager->onUpdateTournamentLogo.Add([this] { OnUpdateTouranamentLogo(); });
    whileEnabled += tournamentManager->onGetGameRules.Add([this](const std::string& rule) { OnUpdateGameRule(rule); });
}

void TournamentScreens::OnDisable() {
    // The handlers added in OnEnable capture this component, and adding them again without
    // clearing would make each event run them twice.
    whileEnabled.Clear();
}

void TournamentScreens::UpdateTournamentTimer(const std::string& timeRemaining, TournamentMode mode) {
    // The home screen's timers are the screen controller's.
    if (UiManager* ui = GameManager::Screens())
        ui->UpdateTournamentTimer(timeRemaining, mode);
    else if (mode == TournamentMode::TOURNAMENT_PRO)
        home.tournamentTimer.SetText(timeRemaining);
    // The labels below show one tournament at a time, so a tick of another mode's timer stops
    // here, after the home screen has had it.
    if (mode != CurrentMode())
        return;
    tournamentEnterInfoUI.EndTime.SetText(timeRemaining);
    tournamentInfoUI.EndTime.SetText(timeRemaining);
    tournamentInfoUI.leaderboardTimer.SetText(timeRemaining);
}

void TournamentScreens::UpdateTournamentButton(bool isActive) {
    // The home screen keeps the tournament's button in its place, and lets it be pressed while one is there to
    // play.
    if (UiManager* ui = GameManager::Screens()) {
        ui->UpdateTournamentButton(isActive);
        return;
    }
    home.tournamentButton.SetInteractable(isActive);
    home.timer.SetActive(isActive);
}

void TournamentScreens::UpdateOneVsOneButton(bool) {}

std::vector<std::int64_t> TournamentScreens::PrizesOf(const GetTournamentData& data) {
    if (data.prizes)
        return *data.prizes;
    return {data.firstPrize, data.secondPrize, data.thirdPrize};
}

void TournamentScreens::FillTournamentInfo(const GetTournamentData& data) {
    std::vector<std::int64_t> prizes = PrizesOf(data);
    // Cut before the pool is summed, so the total matches the cells shown: twelve prizes of 5 give
    // ten cells and a pool of 50.
    if (prizes.size() > static_cast<std::size_t>(MAX_PRIZES))
        prizes.resize(MAX_PRIZES);
    bool pro = CurrentMode() != TournamentMode::TOURNAMENT_ONE_VS_ONE;
    // The 64-bit zero sets the type of the sum; a plain 0 would add the prizes up as int and could
    // overflow.
    std::int64_t pool = std::accumulate(prizes.begin(), prizes.end(), std::int64_t{0});
    tournamentEnterInfoUI.TotalPricePool.SetText(std::string(Constants::CURRENCY) + "   " + std::to_string(pool) + " ");
    Json::Array cells;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        Json cell = Json::Object();
        // Ranks count from 1 and the loop from 0: i = 0 gives rank 1 with "1st Place", i = 3 gives
        // rank 4 with an empty place.
        cell.Set("rank", static_cast<int>(i + 1));
        cell.Set("prize", std::to_string(prizes[i]));
        cell.Set("place", PlaceName(i));
        cell.Set("currency", std::string(Constants::CURRENCY));
        cells.push_back(std::move(cell));
    }
    tournamentEnterInfoUI.prizeGrid.Set("prizes", Json(std::move(cells)).Dump());
    tournamentEnterInfoUI.title.SetText(pro ? "Tournament" : "1 vs 1");
}

void TournamentScreens::EnableEnterTournamentUI() {
    // The popup must not cover an end reward. The call is dropped and not queued, so the popup
    // opens only if it is asked for again. With no endRewardPending set, nothing holds it back.
    if (endRewardPending && endRewardPending())
        return;
    GetEngine().Views().Send(Constants::ENTER_TOURNAMENT_GE);
}

void TournamentScreens::ChangeStateofEntertouranmentBtn(bool state) {
    tournamentEnterInfoUI.entertournamentBtnGameobject.SetActive(state);
}

void TournamentScreens::OnGetTournamentLimits(const TournamentLimitsData& limits) {
    if (CurrentMode() == TournamentMode::TOURNAMENT_PRO) {
        tournamentInfoUI.dailyLimitTMP.SetText(std::to_string(limits.gamesLimitCount) + "/" +
                                               std::to_string(limits.totalGamesCanPlay));
        tournamentInfoUI.perDayLimitTMP.SetText(std::to_string(limits.gamesPlayableToday));
        // With a total of 10, 0 games left today locks the button and 4 unlocks it. A total of 0
        // leaves the button as it was.
        if (limits.totalGamesCanPlay > 0)
            tournamentInfoUI.playTournamentMatchButton.SetInteractable(limits.gamesPlayableToday != 0);
    } else {
        // No daily limit applies outside the pro mode, and this also undoes a lock left by an
        // earlier pro answer.
        tournamentInfoUI.playTournamentMatchButton.SetInteractable(true);
    }
    if (UiManager* ui = GameManager::Screens())
        ui->ToggleLoading(false);
}

// Each widget is set for both cases, because the same screen serves both modes and would otherwise
// keep the other's logo.
void TournamentScreens::OnUpdateTouranamentLogo() {
    bool oneVsOne = CurrentMode() == TournamentMode::TOURNAMENT_ONE_VS_ONE;
    tournamentInfoUI.tournamentTitle_text.SetText(oneVsOne ? "1 vs 1" : "Tournament");
    tournamentInfoUI.playableObject.SetActive(!oneVsOne);
    tournamentInfoUI.touranmentProLogo.SetActive(!oneVsOne);
    tournamentInfoUI.touranment1VS1Logo.SetActive(oneVsOne);
}

void TournamentScreens::OnUpdateGameRule(const std::string& rule) {
    tournamentEnterInfoUI.ruleText.SetMarkup(rule);
}

void TournamentScreens::ShowLeaderboard() {
    Coroutiner::StartCoroutine(LeaderboardAgain(Weak<TournamentScreens>(this)));
}

// The routine is static and takes a weak pointer by value because it can outlive the component
// between waits; the pointer is kept in the routine's own frame and checked before use.
Routine TournamentScreens::LeaderboardAgain(Weak<TournamentScreens> self) {
    constexpr double HOLD = 4, STEP = 0.1;
    for (double held = 0; held < HOLD; held += STEP) {
        // Raised again on every step, about forty times, because an answer arriving meanwhile,
        // such as the limits, lowers the loader.
        if (UiManager* ui = GameManager::Screens())
            ui->ToggleLoading(true);
        co_await Wait(STEP);
    }
    if (self && self->tournamentManager)
        self->tournamentManager->GetPlayerTournaments();
}

void TournamentScreens::ShowMoreBtn() {
    rulesShown = !rulesShown;
    // The label names what the next press does, so it reads "View Less" while the rules are shown.
    tournamentEnterInfoUI.viewMoretxt.SetText(rulesShown ? "View Less" : "View More");
    tournamentEnterInfoUI.ruleGameObject.SetActive(rulesShown);
}

void TournamentScreens::HideRuleContent() {
    // Goes through the toggle so that flag, label and panel stay in step; the check keeps a second
    // call from opening the rules again.
    if (rulesShown)
        ShowMoreBtn();
}

void TournamentScreens::ShowTournamentEndReawrdScreenInQueue(const LeaderBoardUsers& data, TournamentMode mode) {
    // When the end-reward screen takes over, the saved entry is not cleared here.
    if (showEndReward) {
        showEndReward(data, mode);
        return;
    }
    // Without an end-reward screen, the shared popup tells the player and clears the entry.
    UiManager* ui = GameManager::Screens();
    // With no screens to tell the player, the method leaves before the entry is touched, so it
    // stays saved.
    if (!ui)
        return;
    std::string body = data.rank > 0
                           ? "You finished in place " + std::to_string(data.rank) + " with " +
                                 std::to_string(data.points) + " points.\nYour prize: $" + std::to_string(data.reward)
                           : std::string("You did not get a place this time.");
    std::string key = TournamentHandler::EntryKey(mode);
    // The popup's action may run after this component is gone, so it captures the engine and a
    // copy of the key, not this. The entry is deleted only when that action runs, not when the
    // popup opens.
    Engine* engine = &GetEngine();
    ui->popup.Show("Tournament over", body, PopUpType::Ok, [engine, key] { engine->Prefs().DeleteKey(key); });
}

} // namespace Vantoro::Carrom
