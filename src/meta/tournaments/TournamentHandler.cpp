/*
 * Carries the player from the home screen into a tournament and on to a match, mostly by sending
 * requests through the tournament manager and acting on the answers its events bring. Opening a
 * mode stores it in the game hub first, because the handlers that take the answers read the
 * current mode from there. Two answers set the tournament id held per mode, which the enter button
 * joins; the entry itself is written to the settings under a key per mode. One countdown routine
 * per mode ticks once a second, announces the end, and asks for tournaments until a different id
 * restarts it.
 */
#include "meta/tournaments/TournamentHandler.h"

#include "core/Constants.h"
#include "core/Extensions.h"
#include "core/Player.h"
#include "core/SignIn.h"
#include "core/WebService.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Markup.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "match/GameManager.h"
#include "meta/DeviceTime.h"
#include "meta/tournaments/LeaderboardUIManager.h"
#include "meta/tournaments/TournamentManager.h"
#include "meta/tournaments/TournamentScreens.h"
#include "screens/UiManager.h"
#include "services/connectivity/InternetReachability.h"
#include "services/messaging/RemoteValuesManager.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace Vantoro::Carrom {

namespace {

// Shown once, to guests, by GotoTournament.
constexpr std::string_view GUEST_HINT =
    "You can also link your account with Google/Facebook (in settings screen), which will help you to retain your "
    "data once you switch mobile phone or reinstall the game.";

// Does nothing while there are no screens, so the callers need no check of their own.
void Loader(bool show) {
    if (UiManager* ui = GameManager::Screens())
        ui->ToggleLoading(show);
}

// Read when an answer arrives, not when its request was sent, so a handler that uses it works on
// the mode selected at that moment. NONE stands for a missing hub.
TournamentMode CurrentMode() {
    return GameManager::Instance ? GameManager::Instance->TournamentCurrentMode : TournamentMode::NONE;
}

// Rounds to the nearest whole number, halves away from zero: 1.5 gives "2" and 36.4 gives "36".
std::string FormatRounded(double value) {
    return std::to_string(static_cast<long long>(std::llround(value)));
}

} // namespace

// Without a manager nothing is subscribed, not even the handler's own state event. The handlers
// capture this directly, so they must not outlive the component's enabled time; whileEnabled holds
// them for OnDisable to drop.
void TournamentHandler::OnEnable() {
    if (!tournamentManager)
        return;
    whileEnabled += tournamentManager->onGetAvailableTournaments.Add(
        [this](bool ok, TournamentMode mode, const auto& list) { OnGetTournaments(ok, mode, list); });
    whileEnabled += tournamentManager->onAvaliableGetTournaments.Add(
        [this](bool ok, TournamentMode mode, const auto& list) { OnGetAvailableTournaments(ok, mode, list); });
    whileEnabled += tournamentManager->onJoinTournament.Add([this](bool ok) { OnJoinTournament(ok); });
    whileEnabled += tournamentManager->onGetPlayerTournaments.Add(
        [this](bool ok, const GetPlayerTournamentsCallback& reply) { OnGetPlayerTournaments(ok, reply); });
    whileEnabled += onTournamentStateChanged.Add(
        [this](bool isActive, TournamentMode mode) { OnTournamentStateChanged(isActive, mode); });
    whileEnabled += RemoteValuesManager::onTournamentConditionsChecked.Add(
        [this](const TournamentConditionValues& values) { tournamentConditions = values; });
}

void TournamentHandler::OnDisable() {
    whileEnabled.Clear();
}

// Looks up without inserting, so a mode that has had no answer yet gives an empty string and
// leaves no entry behind.
std::string TournamentHandler::CurrentTournamentId() const {
    auto held = currentTournamentId.find(CurrentMode());
    return held != currentTournamentId.end() ? held->second : std::string();
}

// Every mode other than TOURNAMENT_PRO, NONE included, shares the one-versus-one key. That is why
// the answer handlers check the mode before they use the key.
std::string TournamentHandler::EntryKey(TournamentMode mode) {
    return std::string(mode == TournamentMode::TOURNAMENT_PRO ? USER_ENTERED_TOURNAMENT : USER_ENTERED_TOURNAMENT_1VS1);
}

// The hint needs both a guest login and an unset flag; everyone else goes straight on. A missing
// watcher counts as being online.
void TournamentHandler::GotoTournament(int mode) {
    if (InternetReachability* watcher = InternetReachability::Instance(); watcher && !watcher->IsConnected()) {
        if (UiManager* ui = GameManager::Screens())
            ui->popup.Show("No Internet", "Please check your internet connection and try again.");
        return;
    }
    Settings& prefs = GetEngine().Prefs();
    bool guest = Player::PlayerData().loginType == static_cast<int>(SignIn::GUEST);
    if (prefs.GetInt(std::string(PLAYER_FIRST_TIME)) != 0 || !guest) {
        GoToTournamentScreen(mode);
        return;
    }
    // Set before the popup opens, so the hint counts as seen whichever button is pressed, and even
    // when there are no screens to show it on.
    prefs.SetInt(std::string(PLAYER_FIRST_TIME), 1);
    UiManager* ui = GameManager::Screens();
    if (!ui) {
        GoToTournamentScreen(mode);
        return;
    }
    // The popup can stay open longer than this component lives, so the continue button holds a
    // weak reference and does nothing once the component is gone.
    Weak<TournamentHandler> self(this);
    ui->popupBig.Show(
        Constants::LOCAL_ALERT_STRING, GUEST_HINT, PopUpType::OkCancel,
        [this] { GetEngine().Views().Send(Constants::GOTO_SETTINGS_GE); },
        [self, mode] {
            if (self)
                self->GoToTournamentScreen(mode);
        },
        Constants::LOCAL_SETTING_STRING, Constants::LOCAL_CONTINUE_AS_GUEST_STRING);
}

// The number is cast to a mode unchecked, so callers must pass a valid TournamentMode value.
void TournamentHandler::GoToTournamentScreen(int mode) {
    Loader(true);
    // Must come before the two requests: their answers look up CurrentMode() to choose the id, the
    // entry key and the rules.
    if (GameManager::Instance)
        GameManager::Instance->TournamentCurrentMode = static_cast<TournamentMode>(mode);
    if (screens)
        screens->HideRuleContent();
    if (!tournamentManager)
        return;
    tournamentManager->GetTournaments(static_cast<TournamentMode>(mode));
    // Its answer, OnGetPlayerTournaments, is the one that hides the loader and decides between the
    // leaderboard and the enter popup.
    tournamentManager->GetPlayerTournaments();
}

// Only the first tournament of the list is used. A failed or empty answer leaves the prizes, the
// data and the rules as they were.
void TournamentHandler::OnGetTournaments(bool ok, TournamentMode, const std::vector<GetTournamentData>& list) {
    if (!ok || list.empty())
        return;
    if (screens)
        screens->ChangeStateofEntertouranmentBtn(true);
    PrizeList = list.front().prizes;
    if (screens)
        screens->FillTournamentInfo(list.front());
    // Kept before the rules routine starts, since the rules are filled from this copy when the
    // template arrives, not from the list.
    currentTournamentData = list.front();
    // The enter button joins the tournament shown, also before the available-tournaments answer names it. One that
    // ended early (the operator ended it) gives way to the next here, as at a natural end.
    if (!list.front()._id.empty())
        Follow(CurrentMode(), list.front());
    // A newer answer replaces a rules routine still in its opening wait, so quick reopening does
    // not pile up requests.
    StopRoutine(rulesRoutine);
    rulesRoutine = StartRoutine(FillTournamentRules(CurrentMode()));
}

// A row in the reply means the player has already entered, so the game goes on to the leaderboard.
// With no rows the player is either sent to the home screen, when the HUD is showing, or offered
// the enter popup.
void TournamentHandler::OnGetPlayerTournaments(bool ok, const GetPlayerTournamentsCallback& reply) {
    Loader(false);
    if (!ok)
        return;
    TournamentMode mode = CurrentMode();
    const auto& rows = reply.data ? *reply.data : std::vector<GetPlayerTournamentsData>{};
    if (!rows.empty()) {
        if (mode == TournamentMode::TOURNAMENT_ONE_VS_ONE || mode == TournamentMode::TOURNAMENT_PRO) {
            Settings& prefs = GetEngine().Prefs();
            // An id already stored is left alone, because it may name an ended tournament whose
            // final row has yet to be asked for. Only an empty key is filled from the back end, as
            // after a reinstall.
            if (prefs.GetString(EntryKey(mode)).empty())
                prefs.SetString(EntryKey(mode), rows.front().tournamentId);
        }
        GetEngine().Views().Send(Constants::START_TOURNAMENT_GE);
        ShowLeaderboard();
        if (screens)
            screens->ChangeStateofEntertouranmentBtn(false);
        // The loader goes back on because the leaderboard rows requested by ShowLeaderboard are
        // still on their way.
        Loader(true);
        return;
    }
    UiManager* ui = GameManager::Screens();
    if (ui && (ui->hUDScreenUI.hudScreenView.IsVisible() || ui->hUDScreenUI.hudScreenView.IsShowing())) {
        GetEngine().Views().Send(Constants::SHOW_HOME_SCREEN_GE);
        return;
    }
    if (screens)
        screens->EnableEnterTournamentUI();
}

void TournamentHandler::EnterTournament() {
    TournamentMode mode = CurrentMode();
    auto held = currentTournamentId.find(mode);
    // With no id there is nothing to join, so the mode's tournaments are asked for again. The
    // answer fills the id through Follow, and the player can then press enter once more.
    if (held == currentTournamentId.end() || held->second.empty()) {
        if (tournamentManager)
            tournamentManager->GetTournaments(mode);
        return;
    }
    // The entry is kept once the back end has taken it.
    pendingJoin = held->second;
    Loader(true);
    if (tournamentManager)
        tournamentManager->JoinTournament(held->second);
}

void TournamentHandler::OnJoinTournament(bool ok) {
    Loader(false);
    // Taken and cleared in one step on success and failure alike, so a refused id cannot be stored
    // by a later answer.
    std::string joined = std::exchange(pendingJoin, {});
    if (!ok) {
        if (UiManager* ui = GameManager::Screens())
            ui->popup.Show(Constants::LOCAL_OOPS_STRING, Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE);
        // The tournament may have ended early: the next try joins the one running then.
        if (tournamentManager)
            tournamentManager->GetTournaments(CurrentMode());
        return;
    }
    // Stores the id that was sent, not the one held now: the held id may have moved on to another
    // tournament while the join was on its way.
    if (!joined.empty())
        GetEngine().Prefs().SetString(EntryKey(CurrentMode()), joined);
    GetEngine().Views().Send(Constants::START_TOURNAMENT_GE);
    if (screens)
        screens->ChangeStateofEntertouranmentBtn(false);
    ShowLeaderboard();
}

// Works on the mode given with the answer, not on the current one, since the countdowns ask for
// their own modes in the background.
void TournamentHandler::OnGetAvailableTournaments(bool ok, TournamentMode mode,
                                                  const std::vector<GetTournamentData>& list) {
    if (!ok || list.empty()) {
        if (screens) {
            if (mode == TournamentMode::TOURNAMENT_PRO)
                screens->UpdateTournamentButton(false);
            else
                screens->UpdateOneVsOneButton(false);
        }
        return;
    }
    std::string stored;
    if (mode == TournamentMode::TOURNAMENT_ONE_VS_ONE || mode == TournamentMode::TOURNAMENT_PRO)
        stored = GetEngine().Prefs().GetString(EntryKey(mode));
    // A stored entry missing from the list has ended, even if its countdown never ran in this
    // session, so its final row is asked for. With nothing stored, AskFinalRow returns at once.
    bool listed = std::any_of(list.begin(), list.end(), [&](const GetTournamentData& t) { return t._id == stored; });
    if (!listed)
        AskFinalRow(mode, stored);

    const GetTournamentData& first = list.front();
    currentTournamentId[mode] = first._id;
    auto running = countdowns.find(mode);
    // The countdown follows the listed tournament: a new one (the last has ended) starts it again.
    if (running == countdowns.end() || running->second.data._id != first._id)
        StartCountdown(mode, first);
}

// The id is updated in every case, so the enter button joins what is shown. If the mode has no
// countdown yet, none is started here; that is left to OnGetAvailableTournaments.
void TournamentHandler::Follow(TournamentMode mode, const GetTournamentData& listed) {
    currentTournamentId[mode] = listed._id;
    auto running = countdowns.find(mode);
    if (running == countdowns.end() || running->second.data._id == listed._id)
        return;
    std::string stored = GetEngine().Prefs().GetString(EntryKey(mode));
    // The player's entry may be the tournament that has just given way, so its final row is asked
    // for before the countdown moves on. An entry for the newly listed one is still running and is
    // skipped.
    if (!stored.empty() && stored != listed._id)
        AskFinalRow(mode, stored);
    StartCountdown(mode, listed);
}

// Several paths can notice the same end: the countdown, a new list, and Follow. The set lets the
// first one through and turns the others away.
void TournamentHandler::AskFinalRow(TournamentMode mode, const std::string& tournamentId) {
    if (tournamentId.empty() || !tournamentManager || finalRowsAsked.contains(tournamentId))
        return;
    // Recorded before the request goes out, so a second notice arriving while the answer is
    // pending does not queue the end screen twice. An id stays recorded even if no answer comes.
    finalRowsAsked.insert(tournamentId);
    Weak<TournamentScreens> shown(screens);
    tournamentManager->GetUserInfoAfterEnd(mode, tournamentId, [shown](const LeaderBoardUsers& row, TournamentMode m) {
        if (shown)
            shown->ShowTournamentEndReawrdScreenInQueue(row, m);
    });
}

void TournamentHandler::StartCountdown(TournamentMode mode, const GetTournamentData& data) {
    Countdown& countdown = countdowns[mode];
    // Stopped before the data changes, so a mode has one routine at a time and the old one cannot
    // tick against the new dates.
    StopRoutine(countdown.routine);
    countdown.data = data;
    auto server = DeviceTime::ParseUtc(data.serverTime);
    auto start = DeviceTime::ParseUtc(data.startTime);
    auto end = DeviceTime::ParseUtc(data.endTime);
    // An unreadable date is a failed answer: the countdown shows nothing running.
    countdown.offset = server ? DeviceTime::UtcMillis() - *server : 0;
    // One unreadable date out of the three zeroes both ends. The span is then never inside, and an
    // end of 0 also keeps the routine from announcing an end.
    countdown.start = start && server && end ? *start : 0;
    countdown.end = start && server && end ? *end : 0;
    countdown.routine = StartRoutine(CheckTournamentTimer(mode));
}

// Runs without an end of its own: it stops when StartCountdown replaces it. Each pass updates the
// mode's button and timer text, then handles the early-end check or the time after the end.
Routine TournamentHandler::CheckTournamentTimer(TournamentMode mode) {
    bool told = false;
    double sinceAsked = 0;
    double sinceChecked = 0;
    while (true) {
        // Looked up afresh on each pass. Map entries keep their address, so the reference also
        // stays valid across the waits below when another mode's countdown is added.
        const Countdown& countdown = countdowns[mode];
        std::int64_t now = DeviceTime::UtcMillis() - countdown.offset;
        std::int64_t remaining = countdown.end - now;
        // Both ends are exclusive, so at the exact end moment the button is already off and the
        // remaining time is 0, which leads into the end branch below.
        bool inside = countdown.start < now && now < countdown.end;
        if (screens) {
            if (mode == TournamentMode::TOURNAMENT_PRO)
                screens->UpdateTournamentButton(inside);
            else
                screens->UpdateOneVsOneButton(inside);
        }
        tournamentTimeRemaining = CountdownText(remaining, inside);
        if (screens)
            screens->UpdateTournamentTimer(tournamentTimeRemaining, mode);
        // An operator may end it early: now and then the back end is asked which one runs.
        if (inside && ++sinceChecked >= RUNNING_CHECK && tournamentManager) {
            sinceChecked = 0;
            tournamentManager->GetAvailableTournaments(mode);
        }
        // Testing the end against 0 tells a tournament that is over from one whose dates could not
        // be read.
        if (remaining <= 0 && countdown.end > 0) {
            if (!isTournamentEndCalled && !told) {
                co_await Wait(2);
                // Raised through the event rather than called directly, so other listeners hear of
                // the end too; this class answers it in OnTournamentStateChanged.
                onTournamentStateChanged.Raise(false, mode);
                isTournamentEndCalled = true;
                told = true;
            }
            // The back end starts the next one at once: look for it now and then.
            sinceAsked += 1;
            // When the end has just been told, the first pass counts 1 after the two-second wait
            // and the fifth pass asks, about six seconds after the end. An answer with a new id
            // restarts the countdown and so stops this routine; the same id lets it go on asking.
            if (sinceAsked >= NEXT_TOURNAMENT_ASK && tournamentManager) {
                sinceAsked = 0;
                tournamentManager->GetAvailableTournaments(mode);
            }
        }
        co_await Wait(1);
    }
}

std::string TournamentHandler::CountdownText(std::int64_t remainingMillis, bool inside) {
    if (!inside)
        return "00:00:00";
    // Whole seconds, rounded down: 273906000 ms is 273906 s, shown as "03d 04h 05m 06s", while the
    // last 999 ms show as zero. Days are not wrapped and can take more than two digits.
    std::int64_t seconds = std::max<std::int64_t>(0, remainingMillis / 1000);
    char text[48];
    std::snprintf(text, sizeof text, "%02lldd %02lldh %02lldm %02llds", static_cast<long long>(seconds / 86400),
                  static_cast<long long>(seconds / 3600 % 24), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// Only an end matters here. The stored entry is used, not the tournament counted down, so a player
// who never entered gets no final screen.
void TournamentHandler::OnTournamentStateChanged(bool isActive, TournamentMode mode) {
    if (isActive)
        return;
    AskFinalRow(mode, GetEngine().Prefs().GetString(EntryKey(mode)));
}

// The offset is measured from this same data, so the two device readings cancel out and the result
// is the end time minus the server time in the data. It can be negative when the end lies before
// that server time.
std::int64_t TournamentHandler::GetTimeSpanMillis(const GetTournamentData& data) const {
    auto server = DeviceTime::ParseUtc(data.serverTime);
    auto end = DeviceTime::ParseUtc(data.endTime);
    if (!server || !end)
        return 0;
    std::int64_t offset = DeviceTime::UtcMillis() - *server;
    return *end - (DeviceTime::UtcMillis() - offset);
}

std::optional<std::string> TournamentHandler::UrlDecode(std::string_view text) {
    // Every "%" has to begin an escape of two hex digits; the decoding itself is the common one.
    auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    // After a good escape the search resumes behind its two digits. "%20" passes, while "%4" at
    // the end of the text or "%zz" gives nothing.
    for (std::size_t i = text.find('%'); i != std::string_view::npos; i = text.find('%', i + 3))
        if (i + 2 >= text.size() || !hex(text[i + 1]) || !hex(text[i + 2]))
            return std::nullopt;
    return Extensions::UrlDecode(text);
}

std::optional<std::string> TournamentHandler::FillRulesInfo(const std::string& rulesTemplate,
                                                            const GetTournamentData& d) const {
    // A template whose braces do not each hold one of the nine places is not one.
    for (std::size_t i = 0; i < rulesTemplate.size(); ++i) {
        if (rulesTemplate[i] == '}')
            return std::nullopt;
        if (rulesTemplate[i] != '{')
            continue;
        // Accepts exactly "{0}" to "{8}". "{9}", "{12}", a lone brace or an empty pair makes the
        // whole template invalid, so every place has an argument to take.
        if (i + 2 >= rulesTemplate.size() || rulesTemplate[i + 1] < '0' || rulesTemplate[i + 1] > '8' ||
            rulesTemplate[i + 2] != '}')
            return std::nullopt;
        i += 2;
    }
    const TournamentConditionValues& c = tournamentConditions;
    double span = static_cast<double>(GetTimeSpanMillis(d)) / 1000;
    // The order is the contract with the template: the first entry fills {0}, the last {8}. With
    // 10 win points and 3 queen points, {0} is 13 or 10 depending on the condition flag, and {1}
    // is 10 either way. A span of 129600 seconds gives 36 for the hours in {3} and 2 for the days
    // in {4}.
    std::vector<std::string> arguments = {
        std::to_string(c.considerQueenPointsOnWinWithQueen ? d.queenCoverPoints + d.winPoints : d.winPoints),
        std::to_string(d.winPoints),
        std::to_string(c.considerLosePointsOnLoseWithQueen ? d.losePoints - d.queenCoverPoints
                                                           : 0 - d.queenCoverPoints),
        FormatRounded(span / 3600),
        FormatRounded(span / 86400),
        std::to_string(d.gamesIn24hour),
        std::to_string(d.totalGamesCanPlay),
        std::to_string(-d.deductPointsOnLosingGameByLeaving),
        std::to_string(-d.losePoints),
    };
    return FormatList(rulesTemplate, arguments);
}

// The rules are built when the reply arrives, from the tournament data held at that time. A
// failed, unreadable or malformed reply returns early and leaves the rules text on screen as it
// was.
Routine TournamentHandler::FillTournamentRules(TournamentMode mode) {
    co_await Wait(0.5);
    WebService* client = WebService::Instance;
    if (!client || !tournamentManager)
        co_return;
    // The reply can come after this component is destroyed, so the callback checks the weak
    // reference before touching any member.
    Weak<TournamentHandler> self(this);
    client->SendRequest(
        tournamentManager->TOURNAMENT_GET_RULES() + "/" + std::to_string(static_cast<int>(mode)), "",
        [self](bool ok, const std::string& text) {
            auto reply = ok ? ReadRecord<TournamentRules>(text) : std::nullopt;
            if (!self || !reply || !reply->data)
                return;
            auto decoded = UrlDecode(reply->data->gameRule);
            if (!decoded || decoded->empty())
                return;
            auto filled = self->FillRulesInfo(*decoded, self->currentTournamentData);
            if (!filled) {
                Log::Warning("The tournament rules are not a template: kept the last ones");
                return;
            }
            // The link keeps the full address, while the text shown for it drops the scheme.
            std::string page = self->prizeCoinPage;
            std::string shown = page;
            for (std::string_view scheme : {"https://", "http://"})
                if (StartsWith(shown, scheme))
                    shown = shown.substr(scheme.size());
            self->rules = "Get more details of VRX on : <link=" + page + "><u>" + MarkupLiteral(shown) +
                          "</u></link>\n\n" + *filled;
            if (self->screens)
                self->screens->tournamentInfoUI.tournamentRulesTMP.SetMarkup(self->rules);
            self->tournamentManager->onGetGameRules.Raise(self->rules);
        },
        "GET", true);
}

void TournamentHandler::OnFoundTournamentMatch(bool isSuccess, const FindMatchCallback& data) {
    if (GameManager* hub = GameManager::Instance)
        hub->OnGetTournamentMatch(isSuccess, data);
}

// Both flags are set before the game starts, so the hub already knows it is a tournament search
// when JoinGame runs.
void TournamentHandler::FindTournamentMatch() {
    GameManager* hub = GameManager::Instance;
    if (!hub)
        return;
    hub->SetIsTournamentGame(true);
    hub->isFindingTournamentOpponent = true;
    StartTournamentGame();
}

void TournamentHandler::StartTournamentGame() {
    GameManager* hub = GameManager::Instance;
    UiManager* ui = GameManager::Screens();
    if (!hub || !ui)
        return;
    // The theme is loaded before the join, so the board is dressed by the time the hub starts the
    // game.
    ui->LoadGamePlayTheme(ui->currentTournamentTheme, UserType::PLAYER);
    Loader(false);
    ui->UpdateUserDetails();
    hub->JoinGame(0, false);
}

void TournamentHandler::ShowLeaderboard() {
    if (tournamentManager)
        tournamentManager->onUpdateTournamentLogo.Raise();
    if (leaderboard)
        leaderboard->GotoInitialPosition();
    // Reset so that GetLeaderBoard, which counts up before it asks, requests page 1. Calling
    // GetLeaderBoard alone asks for the page after the last one.
    pageNumber = 0;
    GetLeaderBoard();
}

void TournamentHandler::GetLeaderBoard() {
    Loader(true);
    ++pageNumber;
    if (tournamentManager)
        tournamentManager->GetTournamentLeaderboard(pageNumber);
}

// The id is fixed at the time of the call, so a change of mode during the wait does not alter the
// question. A new call replaces one still waiting.
void TournamentHandler::GetTournamentLimits(float waitTime) {
    std::string id = CurrentTournamentId();
    if (id.empty()) {
        Loader(false);
        return;
    }
    StopRoutine(limitsRoutine);
    limitsRoutine = StartRoutine(LimitsAfter(waitTime, id));
}

// The id is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Routine TournamentHandler::LimitsAfter(float waitTime, std::string tournamentId) {
    co_await Wait(waitTime);
    if (tournamentManager)
        tournamentManager->GetTournamentLimits(tournamentId);
}

} // namespace Vantoro::Carrom
