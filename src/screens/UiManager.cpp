#include "screens/UiManager.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "match/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Vantoro::Carrom {

void MatchLink::UpdateCurrentGameMode(GameMode mode) {
    if (GameManager* hub = GameManager::Instance)
        hub->currentGameMode = mode;
}

namespace {

// The match that isn't there: what the screens ask of when nothing has been linked.
MatchLink& NoMatch() {
    static MatchLink none;
    return none;
}

} // namespace

MatchLink& UiManager::Match() {
    return match ? *match : NoMatch();
}

void UiManager::Start() {
    IsRematch = false;
    SetBuildVersionText();
    // It counts the starts of the game scene, which the sign-in advertisement rule reads; logout keeps it.
    Settings& prefs = GetEngine().Prefs();
    std::string loginCount(Constants::PLAYER_LOGIN_COUNT);
    prefs.SetInt(loginCount, prefs.GetInt(loginCount, 0) + 1);
    for (auto& subscribe : lifeSubscriptions)
        forLife += subscribe(*this);
}

void UiManager::OnEnable() {
    if (GameManager* hub = GameManager::Instance)
        whileEnabled += hub->onIsTournamentSet.Add([this](bool val) { OnIsTournamentSet(val); });
    for (auto& subscribe : enabledSubscriptions)
        whileEnabled += subscribe(*this);
}

void UiManager::OnDisable() {
    whileEnabled.Clear();
}

void UiManager::Update() {
    if (GetEngine().GetInput().KeyDown(Key::Back))
        BackKey();
}

// The loader keeps no count of who raised it: the first answer that lowers it lowers it for every waiting caller.
void UiManager::ToggleLoading(bool show, bool isTransparent, std::string loadingText) {
    // While the other player is away from the running match, what lowers the loader on the way (the stakes' flight
    // into the prize after the start, say) leaves the wait up; the other player's return or the result lowers it.
    if (!show && Match().OpponentAway()) {
        show = true;
        isTransparent = false;
        loadingText = Constants::LOADING_STRING_WAITING_FOR_OPPONENT;
    }
    loadingScreenText.SetText(loadingText);
    loadingScreenTextTransparent.SetText(loadingText);
    if (show) {
        (isTransparent ? loaderScreenTransparent : loaderScreen).Show();
        return;
    }
    if (loaderScreenTransparent.IsActiveView() && loaderScreenTransparent.State() != ViewState::Hiding)
        loaderScreenTransparent.Hide();
    else
        loaderScreen.Hide();
    loadingScreenText.SetText("");
    loadingScreenTextTransparent.SetText("");
}

void UiManager::ShowHomeScreen() {
    GetEngine().Views().Send(Constants::SHOW_HOME_SCREEN_GE);
}

Routine UiManager::Wait(float waitTime) {
    float counter = 0;
    while (counter < waitTime) {
        counter += static_cast<float>(Time().Delta());
        ToggleLoading(true);
        co_await NextFrame();
    }
    ToggleLoading(false);
}

void UiManager::BackKey() {
    // While the screen waits or asks something, the key waits with it.
    auto up = [](const View& view) { return view.IsActiveView() && view.State() != ViewState::Hiding; };
    if (up(loaderScreen) || up(loaderScreenTransparent) || popup.IsVisible() || popupBig.IsVisible())
        return;
    auto askToQuit = [this] {
        popup.Show(
            Constants::POPUP_EXIT_GAME_TITLE, Constants::POPUP_EXIT_GAME_MESSAGE, PopUpType::OkCancel,
            [this] { QuitGame(); }, {}, "OK", "Cancel");
    };
    std::vector<std::string> shown = GetEngine().Views().ActiveViews();
    for (auto name = shown.rbegin(); name != shown.rend(); ++name) {
        if (*name == mainScreenUI.mainScreenView.Name()) {
            askToQuit();
            return;
        }
        // A way back the screen keeps out of reach for now (the search's, once the opponent is found) is not the
        // key's either; the sign-in form without a game to go back to is the start of the app.
        bool hasWay = false;
        for (const auto& [view, control] : backControls) {
            if (view.Name() != *name || view.State() == ViewState::Hiding)
                continue;
            hasWay = true;
            if (AsBool(control.Get("visible")) && control.Interactable()) {
                control.Press();
                return;
            }
        }
        if (!hasWay)
            continue;
        if (*name == loginScreenUI.loginScreenView.Name())
            askToQuit();
        return;
    }
}

void UiManager::QuitGame() {
    Engine& engine = GetEngine();
    if (quitInterstitial && quitInterstitial([&engine] { engine.Quit(); }))
        return;
    engine.Quit();
}

std::string UiManager::GetSprite(int index, bool isStriker, bool isStore) const {
    const std::vector<std::string>* store = isStriker ? storeStrikerSprites : storePuckSprites;
    const std::vector<std::string>& list = isStore && store ? *store : (isStriker ? strikers : pucks);
    if (list.empty())
        return {};
    if (index < 0 || index >= static_cast<int>(list.size()))
        return list.front();
    return list[static_cast<std::size_t>(index)];
}

std::string UiManager::PuckSprite(int index, bool black) const {
    const std::vector<std::string>& list = black && !blackPucks.empty() ? blackPucks : pucks;
    if (list.empty())
        return {};
    if (index < 0 || index >= static_cast<int>(list.size()))
        return list.front();
    return list[static_cast<std::size_t>(index)];
}

std::string UiManager::FlagSprite(std::string_view CountryCode) const {
    if (CountryCode.size() < 2 || !flagAtlas.contains(CountryCode))
        return defaultFlagSprite;
    // A flag is the pair of regional indicator letters of its code, which the emoji font draws as one picture.
    std::string flag;
    for (char letter : CountryCode) {
        char32_t point = U'\U0001F1E6' + static_cast<char32_t>(letter - 'A');
        flag += static_cast<char>(0xF0);
        flag += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        flag += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        flag += static_cast<char>(0x80 | (point & 0x3F));
    }
    return flag;
}

} // namespace Vantoro::Carrom
