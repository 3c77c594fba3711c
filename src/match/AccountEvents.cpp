// The hub's duties beside the match road: an account the services turn away, the advertisement after a match, the
// coins of a watched rewarded video, and the user record of a player.

#include "core/Constants.h"
#include "core/Player.h"
#include "core/PlayerData.h"
#include "core/WebService.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Record.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "match/GameManager.h"
#include "match/GetPlayerInfo.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"
#include "services/ads/AdsManager.h"

namespace Vantoro::Carrom {

// The code is compared as text, and a value other than "-1", "-2" or "-3" ends after the log line,
// with no popup and no logout. Each known code picks its message and passes the sign-out to the
// three-argument overload as the popup's OK action, so this call itself logs nobody out.
void GameManager::OnAPIRequestInvalid(const std::string& responseType) {
    Log::Info("api request invalid");
    // This runs only when the popup is answered, so the screens and their handler are checked then
    // and not here.
    auto logout = [this] {
        if (uiManager && uiManager->logoutGame)
            uiManager->logoutGame();
    };
    if (responseType == "-1")
        OnAPIRequestInvalid(Constants::LOCAL_OOPS_STRING, Constants::POPUP_LOGGED_OUT_MESSAGE_LOGIN, [this, logout] {
            // Only this case goes on after the sign-out: the retry is asked for once the logout
            // handler has run, in that order.
            logout();
            if (uiManager && uiManager->internetRetry)
                uiManager->internetRetry(true);
        });
    else if (responseType == "-2")
        OnAPIRequestInvalid(Constants::LOCAL_OOPS_STRING, Constants::POPUP_LOGGED_OUT_MESSAGE_BLOCKED, logout);
    else if (responseType == "-3")
        OnAPIRequestInvalid(Constants::LOCAL_OOPS_STRING, Constants::POPUP_LOGGED_OUT_MESSAGE_DELETED, logout);
}

void GameManager::DisconnectGame() {
    Log::Info("Connected again: the realtime connection starts afresh with the next match");
}

// At the end of the frame: the request that found the session over answers its own caller first, and whatever
// that shows gives way to this.
void GameManager::OnAPIRequestInvalid(std::string_view title, std::string_view message, std::function<void()> onOK) {
    // Without screens the notice is dropped, and onOK never runs.
    if (!uiManager)
        return;
    Weak<UiManager> screens(uiManager);
    // Title and message arrive as views, which may not outlive this call, so the deferred step
    // keeps its own strings.
    uiManager->Invoke(
        [screens, title = std::string(title), message = std::string(message), onOK = std::move(onOK)] {
            if (!screens)
                return;
            screens->ToggleLoading(false);
            screens->popup.Show(title, message, PopUpType::Ok, onOK);
        },
        0);
}

// The banner goes in either case. A player who left gets the delayed routine, which doesn't touch
// the match count; a match played to its end goes through the count in ShowAdsAfterGameOver.
void GameManager::AdsForGameOver(bool isLeave, bool isTournament) {
    if (uiManager)
        uiManager->HideBanner();
    if (isLeave) {
        // A wait still running from an earlier leave is dropped, so two leaves in quick succession
        // don't bring two ads.
        StopRoutine(gameLeftAdWait);
        gameLeftAdWait = StartRoutine(GameLeftShowAds(isTournament));
        return;
    }
    if (!AdsConditionsData)
        return;
    const std::optional<Ads>& rules =
        isTournament ? AdsConditionsData->TournamentAds() : AdsConditionsData->OnevsOneAds();
    if (rules && rules->Enable())
        ShowAdsAfterGameOver(rules->NumOfGamesBeforeAd());
}

// The count is shared by both kinds of match and kept across starts and logouts.
void GameManager::ShowAdsAfterGameOver(int frequency) {
    // The raised count is stored before the check, so matches without an ad are remembered too.
    // With a frequency of 3, matches one to three return early, the fourth asks for an ad and the
    // count restarts at 0; with a frequency of 0 each match asks for one.
    Settings& prefs = GetEngine().Prefs();
    std::string key(Constants::PLAYER_MATCH_PLAYED_COUNT);
    int played = prefs.GetInt(key, 0) + 1;
    prefs.SetInt(key, played);
    if (frequency >= played)
        return;
    if (uiManager && uiManager->adManager)
        uiManager->adManager->ShowGameOverAd([](bool) {});
    prefs.SetInt(key, 0);
}

// The rules are read after the wait, so the ones in force at that moment decide. Besides Enable,
// the kind of match must also allow ads through Gameleft.
Routine GameManager::GameLeftShowAds(bool isTournament) {
    co_await Wait(GAME_LEFT_AD_WAIT);
    if (!AdsConditionsData)
        co_return;
    const std::optional<Ads>& rules =
        isTournament ? AdsConditionsData->TournamentAds() : AdsConditionsData->OnevsOneAds();
    if (rules && rules->Enable() && rules->Gameleft() && uiManager && uiManager->adManager)
        uiManager->adManager->ShowGameOverAd([](bool) {});
}

// A video pays only when it was rewarded and the rules are loaded. noAdAvailable has no say in the
// payment; it only chooses the message shown when nothing is paid.
void GameManager::RewardAdFinish(bool rewarded, bool noAdAvailable) {
    if (!uiManager)
        return;
    // Without the rules nothing says what a video pays, so nothing is paid.
    if (!rewarded || !AdsConditionsData) {
        uiManager->popup.Show(Constants::POPUP_REWARD_NOT_REWARDED_TITLE,
                              noAdAvailable || !AdsConditionsData ? Constants::POPUP_REWARD_NO_ADS_AVAILABLE
                                                                  : Constants::POPUP_REWARD_NOT_REWARDED_MESSAGE);
        return;
    }
    int amount = AdsConditionsData->WatchvideoAmount();
    uiManager->popup.Show(Constants::POPUP_REWARD_REWARDED_TITLE,
                          Format(Constants::POPUP_REWARD_REWARDED_MESSAGE, amount));
    // The record sent carries the new total, not the increase: with 500 coins and a reward of 50
    // it says 550. The local balance is raised after the record is built and sent, so the reward
    // enters each of them once. No reply is awaited, and the coin display is refreshed last, when
    // the new balance is stored.
    PlayerData& player = Player::PlayerData();
    UpdateUserDetails body(player);
    body.currentGold = player.CurrentGold() + amount;
    if (signInManager)
        signInManager->UpdateUser(ToText(body), {});
    player.SetCurrentGold(player.CurrentGold() + amount);
    uiManager->UpdateUserCoins();
}

// The callback may be empty. Its info pointer refers to a local of the reply handler, so it is
// valid only during the call and a caller who needs the record later must copy it. A readable
// record whose status is false arrives with ok false but a pointer that isn't null.
void GameManager::GetUserDetails(const std::string& playerId,
                                 std::function<void(bool ok, const GetPlayerInfo* info)> callback) {
    std::optional<std::string> segment = WebService::PathSegment(playerId);
    WebService* client = WebService::Instance;
    if (!segment || !client || MATCH_SERVER_URL.empty()) {
        // A request that can't be sent is answered through Invoke as well, so the caller isn't
        // called back from inside its own call.
        Invoke(
            [callback] {
                if (callback)
                    callback(false, nullptr);
            },
            0);
        return;
    }
    client->SendRequest(
        GET_USER_DETAILS_URL() + *segment, "",
        [callback](bool ok, std::string text) {
            std::optional<GetPlayerInfo> info = ok ? ReadRecord<GetPlayerInfo>(text) : std::nullopt;
            if (callback)
                callback(info && info->status, info ? &*info : nullptr);
        },
        "GET", true);
}

} // namespace Vantoro::Carrom
