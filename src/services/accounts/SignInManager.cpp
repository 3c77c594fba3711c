// The sign-in manager's life, the session and the requests that are not sign-ins: verification of the stored token,
// signing in with a reply, the profile upload, the password reset and the logout.

#include "services/accounts/SignInManager.h"

#include "core/Constants.h"
#include "core/Player.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "services/accounts/AppleSignInHandler.h"
#include "services/accounts/CoinLedger.h"
#include "services/accounts/DeviceIDManager.h"
#include "services/accounts/FacebookSignInHandler.h"
#include "services/accounts/GoogleSignInHandler.h"
#include "services/accounts/LeaderBoardSignInHandler.h"
#include "services/connectivity/InternetReachability.h"

#include <limits>

namespace Vantoro {

// The profile is static, shared by every manager, and created empty on first use, so callers get a
// valid reference before any sign-in. Its playerServerId is then empty, which the upload and
// record checks take as nobody signed in.
PlayerProfileData& SignInManager::TempPlayer() {
    if (!tempPlayer)
        tempPlayer.emplace();
    return *tempPlayer;
}

void SignInManager::Start() {
    StartRoutine(StartUp());
}

Routine SignInManager::StartUp() {
    if (!isAutomatedTestingEnabled) {
        FacebookSignInHandler::Initialize();
        GoogleSignInHandler::InitializeProcess();
        // Subscribed before GetDeviceID is called, so an id delivered during that call is not
        // missed. An empty id leaves the previous DeviceID standing.
        deviceIdSubscription = DeviceIDManager::deviceIDHandler.Add([this](const std::string& id) {
            if (!id.empty())
                DeviceID = id;
        });
        DeviceIDManager::GetDeviceID();
        co_await Wait(1);
        CheckInternetConnection([this](bool online) { TryVerify(online); });
    }
    // Runs in automated testing too, at once there and otherwise only after the wait and the
    // connection check.
    appleLoginButton.SetActive(false);
}

// The subscriptions live only while the component is enabled: OnDisable clears them all, so
// enabling again does not handle a result twice, and a provider result raised in between is not
// seen here.
void SignInManager::OnEnable() {
    providers +=
        FacebookSignInHandler::onInitialized.Add([this](bool ready) { facebookButton.SetInteractable(ready); });
    providers +=
        FacebookSignInHandler::onLogin.Add([this](const FacebookLoginResult& result) { OnFacebookLogin(result); });
    providers += FacebookSignInHandler::onAlreadyLoggedIn.Add([] { FacebookSignInHandler::GetUserInfo(); });
    providers += FacebookSignInHandler::onUserInfoFetched.Add(
        [this](const FacebookProfileResult& result) { OnFacebookUserInfo(result); });
    providers +=
        GoogleSignInHandler::onSignIn.Add([this](bool ok, const GoogleSignInUser& user) { OnGoogleSignIn(ok, user); });
    if (appleSignInHandler)
        providers += appleSignInHandler->onAppleLogin.Add(
            [this](bool ok, const AppleLoginData& data) { OnAppleLogin(ok, data); });
    if (leaderBoardSignInHandler)
        providers += leaderBoardSignInHandler->onLeaderBoardLogin.Add(
            [this](bool ok, const LeaderBoardLoginData& data) { OnLeaderBoardLogin(ok, data); });
}

void SignInManager::OnDisable() {
    providers.Clear();
}

void SignInManager::CheckInternetConnection(const std::function<void(bool)>& callback) {
    if (!callback)
        return;
    InternetReachability* reachability = InternetReachability::Instance();
    // The callback runs before this method returns, and a missing reachability service counts as
    // offline.
    callback(reachability && reachability->IsConnected());
}

void SignInManager::GoOnline() {
    CheckInternetConnection([this](bool online) { TryVerify(online); });
}

void SignInManager::TryVerify(bool online) {
    // Verification starts before onTryVerify is raised. With no stored token, listeners therefore
    // get onVerifySession(false) first and onTryVerify(true) after it.
    if (online)
        VerifySession();
    onTryVerify.Raise(online);
}

void SignInManager::VerifySession() {
    Settings& prefs = GetEngine().Prefs();
    std::string token = prefs.GetString(std::string(SESSION_TOKEN_KEY));
    // Cleared before the empty-token exit, so an earlier refusal's code cannot be taken for this
    // attempt's.
    lastVerifyRefusal.clear();
    if (token.empty()) {
        onVerifySession.Raise(false);
        return;
    }
    onStartVerifySession.Raise();
    Send(VERIFY_SESSION_URL(), ToIndentedText(SessionVerify{token}), "POST", [this](bool ok, const std::string& text) {
        auto reply = ok ? ReadRecord<SignInCallBack>(text) : std::nullopt;
        if (!reply || !SignsIn(*reply)) {
            // An unanswered verification drops the token as a refused one does: the next start signs in afresh.
            GetEngine().Prefs().DeleteKey(std::string(SESSION_TOKEN_KEY));
            // Set before the event so that listeners can read it: a reply with status false and
            // type "-2" leaves "-2" here, while no readable reply leaves it empty.
            if (reply)
                lastVerifyRefusal = reply->type;
            onVerifySession.Raise(false);
            return;
        }
        SignInWithReply(*reply);
        onVerifySession.Raise(true);
    });
}

PlayerProfileData SignInManager::ProfileOf(const User& user) {
    PlayerProfileData profile;
    profile.playerServerId = user._id;
    profile.email = user.email;
    profile.loginType = user.loginType;
    profile.uniqueID = user.userName;
    profile.imageUrl = user.imageUrl;
    // An account without a display name shows its user name.
    profile.playerName = user.name.empty() ? user.userName : user.name;
    profile.google_idToken = user.googleId;
    profile.fb_userID = user.facebookId;
    profile.gamesWon = user.gamesWon;
    profile.winStreak = user.winStreak;
    profile.gamesPlayed = user.gamesPlayed;
    profile.experience = user.experience;
    profile.bestWinStreak = user.bestWinStreak;
    profile.gameServerIp = user.gameServerIp;
    profile.bet = user.bet;
    profile.SetCurrentGold(user.currentGold);
    // The total is taken as the server gives it, a negative one too.
    profile.totalGold = user.totalGold;
    auto port = ParseInt(user.port);
    // The port arrives as text and must fit 16 bits: "8080" gives 8080, while "70000", "-1" or
    // text that is no number gives 0 instead of a wrapped value.
    profile.port = port && *port >= 0 && *port <= std::numeric_limits<std::uint16_t>::max()
                       ? static_cast<std::uint16_t>(*port)
                       : 0;
    return profile;
}

// Callers check SignsIn first, as the account id and token are used here unchecked. The token is
// set before the events, so a request a listener sends already has it, and the ledger's balance
// replaces the reply's before onTempPlayerFilled, so listeners find the final TempPlayer.
void SignInManager::SignInWithReply(const SignInCallBack& reply) {
    WebService::usetoken = true;
    WebService::sessionToken = reply.data.sessionToken;
    GetEngine().Prefs().SetString(std::string(SESSION_TOKEN_KEY), reply.data.sessionToken);
    tempPlayer = ProfileOf(reply.data.user);
    // The balance to play with holds the coins still on their way, and none that the services have taken twice.
    CoinLedger ledger(GetEngine().Prefs());
    ledger.PurchasesInterrupted(reply.data.user._id);
    ledger.Take(reply.data.user._id, reply.data.user, 0);
    tempPlayer->SetCurrentGold(ledger.Balance(reply.data.user._id));
    onTempPlayerFilled.Raise(reply);
    forSocketLogin.Raise(reply.data.user._id, reply.data.sessionToken);
}

bool SignInManager::MayUpload() const {
    const std::string& account = TempPlayer().playerServerId;
    if (!WebService::usetoken || WebService::sessionToken.empty() || account.empty())
        return false;
    // Without a profile in play there is nothing to mismatch, so the session alone is enough.
    return !Carrom::Player::HasPlayerData() || Carrom::Player::PlayerData().playerServerId == account;
}

void SignInManager::UpdateUser(std::string json, WebService::Callback callback) {
    if (!MayUpload()) {
        Log::Info("The profile in play is not the signed-in account's: it stays on this device");
        StartRoutine(AnswerLater(std::move(callback)));
        return;
    }
    std::vector<std::string> carried;
    std::uint64_t sentAs = 0;
    // A body without currentGold, or for an account the ledger does not know, goes out as the
    // caller wrote it. sentAs then stays 0 and the reply's record is not taken.
    if (auto body = Json::Parse(json); body && body->IsObject() && body->Find("currentGold")) {
        const std::string& account = TempPlayer().playerServerId;
        CoinLedger ledger(GetEngine().Prefs());
        if (ledger.Known(account)) {
            std::int64_t whole = (*body)["currentGold"].GetInteger().value_or(0);
            // Only the difference is recorded: with a ledger balance of 1000, a body saying 1200
            // adds a change of 200, and one saying 1000 adds none.
            if (std::int64_t change = whole - ledger.Balance(account); change != 0)
                ledger.Add(account, change);
            // Read after Add, so the new change travels with those still waiting. Their ids are
            // kept for the reply, which names them to the ledger as delivered.
            std::vector<CoinLedger::Carried> changes = ledger.ToCarry(account);
            for (const CoinLedger::Carried& change : changes)
                carried.push_back(change.id);
            body->Set("currentGold", ledger.Balance(account));
            body->Set("coinChanges", ToJson(changes));
            json = body->Dump();
            sentAs = ledger.Sending();
        }
    }
    Weak<SignInManager> self(this);
    Send(UPDATE_USER_URL(), std::move(json), "PUT",
         [self, callback = std::move(callback), carried, sentAs](bool ok, const std::string& text) {
             // The record is taken before the callback runs, so the caller finds the settled
             // balance. The callback gets the same ok and text whether or not a record was taken.
             if (auto reply = ok && self && sentAs > 0 ? ReadRecord<OwnRecordReply>(text) : std::nullopt;
                 reply && reply->status && reply->data)
                 self->TakeOwnRecord(*reply->data, sentAs, carried);
             if (callback)
                 callback(ok, text);
         });
}

bool SignInManager::TakeOwnRecord(const User& record, std::uint64_t sentAs, const std::vector<std::string>& delivered) {
    const std::string& account = TempPlayer().playerServerId;
    // The player may have logged out or changed accounts while the request was under way; such a
    // late record must not touch the current profile.
    if (record._id.empty() || record._id != account)
        return false;
    CoinLedger ledger(GetEngine().Prefs());
    bool newer = ledger.Take(account, record, sentAs, delivered);
    if (Carrom::Player::HasPlayerData() && Carrom::Player::PlayerData().playerServerId == account) {
        Carrom::PlayerData& profile = Carrom::Player::PlayerData();
        profile.SetCurrentGold(ledger.Balance(account));
        // The balance comes from the ledger either way, but the total and the owned items come
        // straight from the record, so an older one must not overwrite them.
        if (newer) {
            profile.SetTotalGold(record.totalGold);
            profile.boughtStrikers = record.boughtStriker;
            profile.boughtCarromMen = record.boughtPucks;
        }
        Carrom::Player::Save();
    }
    onCoinsSettled.Raise();
    return newer;
}

// Gives a request that cannot be sent the same shape as a real one: the callback gets false and an
// empty text, after the caller has returned.
Routine SignInManager::AnswerLater(WebService::Callback callback) {
    co_await NextFrame();
    if (callback)
        callback(false, "");
}

void SignInManager::ForgotPassword(std::string email) {
    Send(FORGOT_PASSWORD_URL(), ToIndentedText(ForgotPass{std::move(email)}), "POST",
         [this](bool ok, const std::string& text) { onForgotPassword.Raise(ok, text); });
}

void SignInManager::LogoutGame() {
    WebService::usetoken = false;
    WebService::sessionToken.clear();

    Settings& prefs = GetEngine().Prefs();
    // The two counters and the ledger must be read before DeleteAll, which wipes them along with
    // the stored session token, and are written back after it.
    const std::string loginCount(Constants::PLAYER_LOGIN_COUNT), matchCount(Constants::PLAYER_MATCH_PLAYED_COUNT);
    int logins = prefs.GetInt(loginCount);
    int matches = prefs.GetInt(matchCount);
    // Coins on their way belong to their account, which may sign in again: a paid coin pack is never wiped.
    const std::string ledgerKey(CoinLedger::KEY);
    std::string ledger = prefs.GetString(ledgerKey);
    prefs.DeleteAll();
    prefs.SetInt(loginCount, logins);
    prefs.SetInt(matchCount, matches);
    if (!ledger.empty())
        prefs.SetString(ledgerKey, ledger);

    // The empty account id makes TakeOwnRecord refuse any reply still to come for the old account.
    tempPlayer.emplace();

    // Only the kits that hold a sign-in were used, to sign in or to link; each of them is signed out. The Play
    // Games sign-in stays, as it does on a phone.
    if (FacebookSignInHandler::IsLoggedIn())
        FacebookSignInHandler::SignOut();
    if (leaderBoardSignInHandler)
        leaderBoardSignInHandler->Logout();
    if (GoogleSignInHandler::SignedIn())
        GoogleSignInHandler::SignOut();
}

void SignInManager::Send(std::string url, std::string body, std::string method, WebService::Callback callback) {
    WebService* client = WebService::Instance;
    if (!client) {
        Log::Warning("No REST client for {0}", url);
        StartRoutine(AnswerLater(std::move(callback)));
        return;
    }
    // A reply that arrives after the manager is gone is dropped here together with its callback.
    // The callbacks passed to Send rely on this when they capture a plain this.
    Weak<SignInManager> self(this);
    client->SendRequest(
        std::move(url), std::move(body),
        [self, callback = std::move(callback)](bool ok, std::string text) {
            if (self && callback)
                callback(ok, text);
        },
        std::move(method), true);
}

} // namespace Vantoro
