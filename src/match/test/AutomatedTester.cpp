/*
 * Drives one copy of the game through sign-in, search, play and the next search without a person.
 * Start launches the chain, and after that each step is set off by an event: the sign-in answer
 * starts FindGame, a turn's end may start a shot, and a win starts FindGame again. The steps share
 * the time mark: a step that asks for something sets it, and the handler of the answer reports the
 * time since. Routines look the hub up again after a wait, because it may have changed meanwhile.
 */
#include "match/test/AutomatedTester.h"

#include "core/Popup.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/PlayerCommands.h"
#include "meta/rewards/RewardManager.h"
#include "meta/tournaments/TournamentHandler.h"
#include "meta/tournaments/TournamentManager.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"
#include "services/social/SocketManager.h"

#include <stdexcept>
#include <vector>

namespace Vantoro::Carrom {

namespace {

// NameOf indexes this table by the enum's value, so the order here must follow AutomatedGameState,
// and a new state needs an entry in both.
const char* const STATE_NAMES[] = {"LOGIN",
                                   "LOGINFAIL",
                                   "REGISTRATION",
                                   "LOGINDONE",
                                   "ISTOURNAMENT",
                                   "FINDGAME",
                                   "STARTGAME",
                                   "ENDGAME",
                                   "FETCH_TOUNAMENT_DATA",
                                   "FETCH_TOUNAMENT_RESPONSE"};

// Roots are searched in the scene's order and the first match wins; null means no scene or no such
// component.
template <typename T>
T* FindInScene(const Component& near) {
    Scene* scene = near.GetObject().GetScene();
    if (!scene)
        return nullptr;
    for (Object* root : scene->Roots())
        if (T* found = root->GetComponentInChildren<T>(true))
            return found;
    return nullptr;
}

// Empty fields are kept, so field numbers don't shift: "a,,b" gives three fields, and an empty
// text gives one empty field.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find(separator, start);
        fields.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

// Fields are counted from 1, so number must not be 0. The exception ends the reading in
// SetInstanceId, which catches it.
const std::string& Field(const std::vector<std::string>& fields, std::size_t number) {
    if (number > fields.size())
        throw std::runtime_error(Format("The load-test text has no field {0}", number));
    return fields[number - 1];
}

std::int32_t ReadInt32(const std::string& text) {
    std::optional<std::int64_t> value = ParseInt(Trim(text));
    // The value is parsed in 64 bits so that 3000000000 is refused here instead of being cut down
    // by the cast.
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw std::runtime_error(Format("\"{0}\" is not a whole number", text));
    return static_cast<std::int32_t>(*value);
}

// "True" or "False" in any case, blanks around it allowed.
bool ReadBool(const std::string& text) {
    std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        throw std::runtime_error(Format("\"{0}\" is not True or False", text));
    return word == "true";
}

} // namespace

std::string_view NameOf(AutomatedGameState state) {
    auto index = static_cast<std::size_t>(state);
    // A negative state becomes a huge index and fails the same test, giving an empty name.
    return index < std::size(STATE_NAMES) ? STATE_NAMES[index] : std::string_view();
}

std::string ToString(const AutomatedSocketData& data) {
    return Format("AutomatedSocketData: message={0}, email={1}, apiUrl={2}, requestTime={3},resaponseTime={4}]",
                  data.message, data.email, data.apiUrl, data.requestTime, data.responseTime);
}

// The event handlers ask this themselves, because OnEnable subscribes them whether the flag is on
// or off.
bool AutomatedTester::Automated() const {
    return signInManager && signInManager->isAutomatedTestingEnabled;
}

std::string AutomatedTester::EMAIL(std::int64_t userId) const {
    // Copy 4 with the prefix "lt" gets "4fzxf_lt@" followed by the domain.
    return Format("{0}fzxf_{1}@{2}", userId, emailPrefix, emailDomain);
}

void AutomatedTester::Wake() {
    SetInstanceId();
}

bool AutomatedTester::SetInstanceId() {
    // No text is not an error: the fields keep their values.
    if (commandLine.empty())
        return true;
    std::vector<std::string> fields = Split(commandLine, ',');
    Log::Info("instance id : {0}", commandLine);
    try {
        // The number is read before the prefix is stored, so "lt,x,False,False" changes nothing,
        // while "lt,4,maybe,False" has already set the number and the prefix when it fails.
        instanceId = ReadInt32(Field(fields, 2));
        emailPrefix = Field(fields, 1);
        isTournamentMatch = ReadBool(Field(fields, 3));
        isForceFullyQuitMatchEnable = ReadBool(Field(fields, 4));
        // The minutes are looked at only when the copy is to leave its matches, so
        // "lt,4,False,False" is complete with four fields.
        if (isForceFullyQuitMatchEnable)
            endwaitTime = ReadInt32(Field(fields, 5));
        return true;
    } catch (const std::runtime_error& error) {
        GameManager* hub = GameManager::Instance;
        // If the hub or its screens aren't set yet, the scene is searched, so that the error can
        // still be shown.
        if (UiManager* screens = hub && hub->uiManager ? hub->uiManager : FindInScene<UiManager>(*this))
            screens->popup.Show("Login3", error.what(), PopUpType::Ok);
        return false;
    }
}

void AutomatedTester::OnEnable() {
    // The handlers capture this, so their subscriptions are kept in whileEnabled and dropped
    // together in OnDisable. A hub or match controller that is absent now isn't subscribed to
    // until the next enable.
    if (signInManager)
        whileEnabled += signInManager->onSignInComplete.Add(
            [this](bool success, const std::string& result) { OnSignInComplete(success, result); });
    GameManager* hub = GameManager::Instance;
    if (GamePlayHandler* match = hub ? hub->gamePlayHandler : nullptr) {
        whileEnabled += match->EventTurnEnd.Add([this](int index) { OnTurnEnd(index); });
        whileEnabled += match->EventGameStart.Add([this] { GameStart(); });
        whileEnabled += match->EventGameWin.Add([this](int index, int count) { GameWinEvent(index, count); });
    }
}

void AutomatedTester::OnDisable() {
    whileEnabled.Clear();
}

void AutomatedTester::Start() {
    if (Automated())
        StartRoutine(WaitForScoketConnect());
}

Routine AutomatedTester::WaitForScoketConnect() {
    co_await Wait(SOCKET_WAIT);
    // The deadline counts from the end of the first wait, so sign-in starts about 31 seconds after
    // the routine does at the latest.
    Seconds deadline = Time().Now() + SOCKET_OPEN_DEADLINE;
    auto open = [this, deadline] {
        // The hub is fetched on each check, so one that appears during the wait is noticed.
        GameManager* hub = GameManager::Instance;
        return (hub && hub->socketManager && hub->socketManager->IsSocketOpen) || Time().Now() >= deadline;
    };
    co_await Until(open);
    LoginUser(instanceId);
}

std::string AutomatedTester::Since(float mark) const {
    return ToText(static_cast<float>(Time().Now()) - mark);
}

void AutomatedTester::FireEvent(const AutomatedSocketData& data) {
    // The record is logged before the socket manager is looked for, so the log has it even when
    // there is none to send it.
    Log::Info("Send Data To Socket :{0}", ToString(data));
    GameManager* hub = GameManager::Instance;
    if (hub && hub->socketManager)
        hub->socketManager->SendServerLogEmit(data);
}

void AutomatedTester::Send(AutomatedGameState state, std::string_view apiUrl, std::string requestTime,
                           std::string responseTime, std::optional<std::string> address) {
    // Without an explicit address the record takes the current profile's. LoginUser and
    // RegisterUser pass their own, since the account isn't signed in at that point.
    FireEvent({std::string(NameOf(state)), address ? *address : SignInManager::TempPlayer().email, std::string(apiUrl),
               std::move(requestTime), std::move(responseTime)});
}

void AutomatedTester::LoginUser(std::int64_t userId) {
    time = static_cast<float>(Time().Now());
    email = EMAIL(userId);
    Send(AutomatedGameState::LOGIN, LOGIN_URL, Since(time), std::string(NONE), email);
    if (signInManager)
        signInManager->LoginWithEmail(email, PASS);
    isLoginTried = true;
}

void AutomatedTester::RegisterUser(std::int64_t userId) {
    time = static_cast<float>(Time().Now());
    Send(AutomatedGameState::REGISTRATION, REGISTRATION_URL, Since(time), std::string(NONE), email);
    email = EMAIL(userId);
    // The account's name is the address up to the "@", such as "4fzxf_lt".
    std::string name = email.substr(0, email.find('@'));
    if (signInManager)
        signInManager->SignUpWithEmail(email, PASS, name);
    isLoginTried = false;
}

// A failed login leads to a registration and a failed registration back to a login, with the same
// copy number, until one succeeds. Success of either kind starts the search, and the time reported
// is that of the last attempt alone.
void AutomatedTester::OnSignInComplete(bool success, const std::string& result) {
    if (!Automated())
        return;
    Log::Info("AUTOMATED OnSignInComplete : {0}\t{1}", success, result);
    if (success) {
        Send(AutomatedGameState::LOGINDONE, NONE, std::string(NONE), Since(time));
        findMatchCoroutine = StartRoutine(FindGame(Chance().Range(SHORTEST_WAIT, LONGEST_WAIT)));
        Log::Info("Ready to find a match");
    } else if (isLoginTried) {
        Send(AutomatedGameState::LOGINFAIL, NONE, std::string(NONE), Since(time));
        RegisterUser(instanceId);
    } else {
        LoginUser(instanceId);
    }
}

Routine AutomatedTester::FindGame(float waitTime) {
    co_await Wait(waitTime);
    // This mark starts after the wait, and GameStart measures from it, so STARTGAME reports how
    // long the search took.
    time = static_cast<float>(Time().Now());
    Send(AutomatedGameState::FINDGAME, NONE, Since(time), std::string(NONE));
    // What the sign-in left over the home screen, a player puts away before a search: the day's reward, and the
    // popup of the login that failed before the registration. Left up, they would cover the copy's match.
    if (auto* reward = Morvath::RewardManager::Instance; reward && reward->dialog.IsActiveView())
        reward->ClosePopUP();
    GameManager* hub = GameManager::Instance;
    if (hub && hub->uiManager && hub->uiManager->popup.IsVisible())
        hub->uiManager->popup.Hide();
    // The copy plays as a player does: the one-against-one mode of its table, whose fee it stakes, so a load-test
    // match moves coins and makes none.
    if (!isTournamentMatch) {
        if (hub && hub->uiManager) {
            hub->uiManager->OneVsOne();
            hub->uiManager->SelectTheme(hub->uiManager->currentSelectedTheme);
        }
        co_return;
    }
    auto* tournaments = FindInScene<TournamentManager>(*this);
    auto* handler = FindInScene<TournamentHandler>(*this);
    // The subscription is made before the request so that its answer isn't missed, and only if
    // none is active: a second one would report each answer twice on later searches.
    if (tournaments && !tournamentAnswer.Active())
        tournamentAnswer = tournaments->onGetPlayerTournaments.Add(
            [this](bool ok, const GetPlayerTournamentsCallback& reply) { OnGetPlayerTournaments(ok, reply); });
    if (tournaments)
        tournaments->GetPlayerTournaments();
    tournamentTime = static_cast<float>(Time().Now());
    Send(AutomatedGameState::FETCH_TOUNAMENT_DATA, NONE, Since(tournamentTime), std::string(NONE));
    // The match search doesn't wait for the tournament list; the list's answer only produces a
    // record.
    if (handler)
        handler->FindTournamentMatch();
}

// Neither argument is used: a failed answer is reported just like a good one, with the time it
// took.
void AutomatedTester::OnGetPlayerTournaments(bool, const GetPlayerTournamentsCallback&) {
    if (!Automated())
        return;
    Send(AutomatedGameState::FETCH_TOUNAMENT_RESPONSE, NONE, std::string(NONE), Since(tournamentTime));
}

void AutomatedTester::GameStart() {
    if (!Automated())
        return;
    Send(AutomatedGameState::STARTGAME, NONE, std::string(NONE), Since(time));
    if (isForceFullyQuitMatchEnable)
        StartRoutine(EndGame());
}

Routine AutomatedTester::EndGame() {
    // The cast comes before the product so that it isn't computed in 32-bit integers; 3 minutes
    // give a wait of 180 seconds.
    co_await Wait(static_cast<Seconds>(endwaitTime) * 60);
    GameManager* hub = GameManager::Instance;
    if (hub && hub->uiManager)
        hub->uiManager->EndGame();
}

void AutomatedTester::OnTurnEnd(int) {
    if (!Automated())
        return;
    GameManager* hub = GameManager::Instance;
    GamePlayHandler* match = hub ? hub->gamePlayHandler : nullptr;
    // A shot is planned only if the hub's current index differs from this player's: with MyIndex
    // 0, a current index of 1 plans one and 0 doesn't. The random wait is between 1 and 3 seconds.
    if (match && hub->GetCurrentIndex() != match->MyIndex())
        shootCoroutine = StartRoutine(ShootStriker(Chance().Range(SHORTEST_WAIT, LONGEST_WAIT)));
}

Routine AutomatedTester::ShootStriker(float waitTime) {
    co_await Wait(waitTime);
    // The match or the striker may be gone after the wait, so they are looked up only now, and the
    // shot is dropped if one is absent. The shot starts where the striker stands, with the same
    // force each time.
    GameManager* hub = GameManager::Instance;
    GamePlayHandler* match = hub ? hub->gamePlayHandler : nullptr;
    Object* striker = match ? match->Striker() : nullptr;
    if (hub && hub->localPlayer && striker)
        hub->localPlayer->Shoot(striker->Position(), {SHOT_FORCE_X, SHOT_FORCE_Y}, match->MyIndex());
}

void AutomatedTester::GameWinEvent(int, int) {
    if (!Automated())
        return;
    Send(AutomatedGameState::ENDGAME, NONE, std::string(NONE), std::string(NONE));
    // This closes the loop: the copy searches again 12 seconds after the win event, whichever
    // player won.
    findMatchCoroutine = StartRoutine(FindGame(NEXT_SEARCH_WAIT));
}

} // namespace Vantoro::Carrom
