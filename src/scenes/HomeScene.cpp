#include "scenes/HomeScene.h"

#include "carrom/AudioManager.h"
#include "core/Constants.h"
#include "core/Player.h"
#include "engine/Audio.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "localization/LocalizationManager.h"
#include "match/GameManager.h"
#include "scenes/ButtonWiring.h"
#include "scenes/Localize.h"
#include "screens/ScreenWidgets.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"
#include "services/ads/AdsManager.h"
#include "services/messaging/RemoteValuesManager.h"
#include "services/social/MessageHandler.h"

#include <functional>
#include <string>

namespace Vantoro::Scenes {

using namespace Carrom;

namespace {

// Pixels a second: the billboard's text crosses a phone's width in about six seconds, slow enough to read.
constexpr float BILLBOARD_SPEED = 80;
// Seconds the 1-vs-1 button rests on the way home from a multiplayer match.
constexpr float ONE_VS_ONE_REST = 3;
// Pixels: the banner's 50 and a little air above it.
constexpr double BANNER_ROOM = 56;

struct LanguageButton {
    const char* name;
    const char* language;
};
const LanguageButton LANGUAGES[] = {
    {"languageEnglish", "English"}, {"languageHindi", "Hindi"}, {"languageArabic", "Arabic"}};

// Keeps the scene's own subscriptions for as long as the scene lives, and runs what must wait until every object
// has woken.
class SceneWiring : public Component {
public:
    Subscriptions kept;
    std::vector<std::function<void()>> atStart;

    void Start() override {
        for (auto& step : atStart)
            step();
    }
};

void FindHome(Engine& engine, UiNode root, UiManager& ui) {
    MainScreenUI& home = ui.mainScreenUI;
    UiNode homeNode = home.mainScreenView.Node();
    home.tournamentTimer = Widget::Optional<Label>(homeNode, "tournamentTimer");
    home.tournamentTimer1vs1 = Widget::Optional<Label>(homeNode, "tournamentTimer1vs1");
    home.timer = Widget::Optional<Widget>(homeNode, "timer");
    home.timer1vs1 = Widget::Optional<Widget>(homeNode, "timer1vs1");
    home.messageMarqueeCanvasGroup = Widget::Require<CanvasGroup>(homeNode, "messageMarqueeCanvasGroup");
    home.billboardText = Widget::Require<Label>(homeNode, "billboardText");

    ViewSystem& views = engine.Views();
    PlayerViewInfoUI& profile = ui.playerViewInfoUI;
    profile.playerViewInfo = views.Require(root, "playerViewInfo");
    UiNode p = profile.playerViewInfo.Node();
    profile.playerName = Widget::Require<Label>(p, "playerName");
    profile.playerUsername = Widget::Require<Label>(p, "playerUsername");
    profile.userLevel = Widget::Require<Label>(p, "userLevel");
    profile.experienceSlider = Widget::Require<Slider>(p, "experienceSlider");
    profile.playerPhoto = Widget::Require<Image>(p, "playerPhoto");
    profile.playerTotalGold = Widget::Require<Label>(p, "playerTotalGold");
    profile.playerStriker = Widget::Require<Image>(p, "playerStriker");
    profile.playerPuck = Widget::Require<Image>(p, "playerPuck");
    profile.countryFlagImage = Widget::Require<Label>(p, "countryFlagImage");
    profile.countryFlagMaskImage = Widget::Require<Label>(p, "countryFlagMaskImage");
    profile.gamesWonCount = Widget::Require<Label>(p, "gamesWonCount");
    profile.WinRateCount = Widget::Require<Label>(p, "WinRateCount");
    profile.CurrentWinStreak = Widget::Require<Label>(p, "CurrentWinStreak");
    profile.BestWinStreakCount = Widget::Require<Label>(p, "BestWinStreakCount");
    profile.tournamentsPlayedCount = Widget::Require<Label>(p, "tournamentsPlayedCount");
    profile.lastTournamentRank = Widget::Require<Label>(p, "lastTournamentRank");
    profile.bestTournamentRank = Widget::Require<Label>(p, "bestTournamentRank");
    profile.tournamentsWonCount = Widget::Require<Label>(p, "tournamentsWonCount");

    SettingsScreenUI& settings = ui.settingsScreenUI;
    settings.settingsScreenView = views.Require(root, "settingsScreenView");
    UiNode s = settings.settingsScreenView.Node();
    settings.sfxSlider = Widget::Require<Slider>(s, "sfxSlider");
    settings.musicSlider = Widget::Require<Slider>(s, "musicSlider");
    settings.facebookButton = Widget::Require<Button>(s, "facebookButton");
    settings.facebookButtonText = Widget::Require<Label>(s, "facebookButtonText");
    settings.googleButton = Widget::Require<Button>(s, "googleButton");
    settings.googleButtonText = Widget::Require<Label>(s, "googleButtonText");
    settings.accountsTab = Widget::Require<Widget>(s, "accountsTab");
    settings.infoTab = Widget::Require<Widget>(s, "infoTab");
    settings.practiceButton = Widget::Require<Button>(s, "practiceButton");
    settings.goOnlineButton = Widget::Require<Button>(s, "goOnlineButton");
    settings.versionText = Widget::Require<Label>(s, "versionText");
}

void ShowLanguage(UiManager& ui, const std::string& current) {
    UiNode s = ui.settingsScreenUI.settingsScreenView.Node();
    for (const LanguageButton& button : LANGUAGES)
        Widget::Require<Widget>(s, button.name).Set("variant", current == button.language ? "primary" : "secondary");
}

void WireLanguages(Engine& engine, UiManager& ui, SceneWiring& wiring) {
    UiNode s = ui.settingsScreenUI.settingsScreenView.Node();
    for (const LanguageButton& entry : LANGUAGES) {
        auto button = Widget::Require<Button>(s, entry.name);
        std::string language = entry.language;
        button.AddSceneAction([&engine, &ui, language] {
            LocalizationManager* manager = LocalizationManager::Instance();
            if (!manager || !manager->SetLanguage(language))
                return;
            engine.Prefs().SetString(LANGUAGE_PREF, language);
            ShowLanguage(ui, language);
        });
        ui.controls.push_back(button);
    }
    // The hub sets the first listed language as it wakes; the player's choice comes after it. The label service
    // has woken by then too.
    wiring.atStart.push_back([&engine, &ui, s] {
        LocalizationManager* manager = LocalizationManager::Instance();
        // Hindi is drawn with a font the game can't ship; without one named in the settings it is not offered.
        Widget::Require<Widget>(s, "languageHindi").SetActive(manager && !manager->chanakyaFontPath.empty());
        std::string kept = engine.Prefs().GetString(LANGUAGE_PREF, "");
        if (manager && !kept.empty())
            manager->SetLanguage(kept);
        ShowLanguage(ui, manager ? manager->Language() : std::string());
    });
}

// The volumes go to the mixer as the sliders move, and the effects slider lets the player hear its level.
void WireSound(Scene& scene, UiManager& ui, GameManager& hub, Subscriptions& kept) {
    auto& click = scene.CreateObject("UiClick").AddComponent<AudioSource>();
    click.clip = {"sounds/ui_click.wav"};
    click.group = AudioManager::UI_GROUP;
    Weak<AudioSource> clickSound(click);
    Weak<GameManager> hubHandle(hub);
    // Handlers reach the views through the screens, never by a copy of a view: a view's events would keep it.
    kept += ui.settingsScreenUI.sfxSlider.OnValueChanged().Add([&ui, hubHandle, clickSound](float value) {
        if (hubHandle && hubHandle->audioManager)
            hubHandle->audioManager->ControlSFX(value);
        if (ui.settingsScreenUI.settingsScreenView.IsVisible() && clickSound && !clickSound->IsPlaying())
            clickSound->Play();
    });
    kept += ui.settingsScreenUI.musicSlider.OnValueChanged().Add([hubHandle](float value) {
        if (hubHandle && hubHandle->audioManager)
            hubHandle->audioManager->ControlMusic(value);
    });
}

// A logout the account screens have not taken over yet: the session and the player are forgotten and the guest of
// this device plays on.
std::function<void()> GuestLogout(Engine& engine, UiManager& ui, GameManager& hub) {
    return [&engine, &ui, &hub] {
        if (hub.signInManager)
            hub.signInManager->LogoutGame();
        Player::ResetPlayer();
        ui.UpdateUserDetails();
        ui.UpdateUserPhoto();
        ui.UpdateBillboardMessage("");
        bool signInView = static_cast<bool>(ui.loginScreenUI.loginScreenView);
        engine.Views().Send(signInView ? Constants::RESET_GAME_UI_GE : Constants::SHOW_HOME_SCREEN_GE);
    };
}

} // namespace

void BuildHomeScreens(Scene& scene, UiManager& ui, GameManager& hub, AccountServices& services) {
    Engine& engine = scene.GetEngine();
    UiNode root = scene.ViewRoot();
    FindHome(engine, root, ui);

    ui.adManager = &services.adsManager;
    ui.prizeTermsUrl = Deployment().Text("links.prizeTerms");
    ui.moreGamesUrl = Deployment().Text("links.moreGames");
    ui.shareText = Deployment().Text("share.text");
    if (!ui.logoutGame)
        ui.logoutGame = GuestLogout(engine, ui, hub);
    ui.quitInterstitial = [&ui, &hub](std::function<void()> done) {
        if (!hub.AdsConditionsData || !hub.AdsConditionsData->GameQuit() || !ui.adManager)
            return false;
        ui.adManager->ShowInterstitialAds([done](bool) { done(); });
        return true;
    };
    ui.enabledSubscriptions.push_back([](UiManager& screens) {
        return screens.adManager ? screens.adManager->onBannerAdLoaded.Add([&screens] { screens.OnBannerAdLoaded(); })
                                 : Subscription{};
    });
    // The online modes' buttons follow the remote values once the table choice they lead to is in the scene.
    if (engine.Views().Optional(root, "themeSelectionView"))
        ui.enabledSubscriptions.push_back([](UiManager& screens) {
            return RemoteValuesManager::onFetchGameMode.Add(
                [&screens](bool isTournamentOnly) { screens.OnGameModeFetched(isTournamentOnly); });
        });

    auto& messages = scene.CreateObject("MessageHandler").AddComponent<MessageHandler>();
    messages.serverUrl = hub.MATCH_SERVER_URL;
    hub.messageHandler = &messages;

    // The billboard: the marquee, and its links, which open only when they are web addresses.
    UiNode homeNode = ui.mainScreenUI.mainScreenView.Node();
    Object& billboard = scene.CreateObject("Billboard");
    auto& marquee = billboard.AddComponent<MerqueeUI>();
    marquee.content = Widget::Require<Widget>(homeNode, "marqueeContent");
    marquee.contentParent = Widget::Require<Widget>(homeNode, "marqueeViewport");
    marquee.mainText = ui.mainScreenUI.billboardText;
    marquee.duplicateText = Widget::Require<Label>(homeNode, "billboardTextCopy");
    // The gap between the copies counts on both sides of the row, so that half the row is one copy and one gap and
    // the loop starts again where the second copy stood.
    marquee.spacing = static_cast<float>(AsNumber(marquee.content.Get("spacing")));
    marquee.leftInset = marquee.spacing;
    marquee.speed = BILLBOARD_SPEED;
    billboard.AddComponent<OpenHyperlinks>().label = ui.mainScreenUI.billboardText;

    ButtonWiring wire(ui.controls);
    auto send = [&engine](std::string_view event) {
        return [&engine, event = std::string(event)] { engine.Views().Send(event); };
    };

    // Home: the dock, the player's bar, and the screens that come later once their views are there.
    wire(homeNode, "settingsButton", send(Constants::GOTO_SETTINGS_GE));
    wire(homeNode, "profileButton", [&ui] { ui.ShowPlayerProfile(); });
    wire(homeNode, "shareButton", [&ui] { ui.ShareScreen(); });
    wire(homeNode, "freeCoinsButton", [&ui] { ui.ShowRewardedAd(); });
    wire(ui.playerInfoBarUI.playerInfoView.Node(), "playerInfoButton", [&ui] { ui.ShowPlayerProfile(); });
    if (View store = engine.Views().Optional(root, "storeView"))
        wire(homeNode, "storeButton", [store] { store.Show(); }).SetActive(true);
    if (engine.Views().Optional(root, "friendsView"))
        wire(homeNode, "playWithFriendsButton", send(Constants::PLAY_WITH_FRIENDS_GE));

    // The own profile.
    UiNode profile = ui.playerViewInfoUI.playerViewInfo.Node();
    wire(profile, "profileBack", [&ui] { ui.CloseProfile(); });
    wire(profile, "changePictureButton", [&ui] { ui.OnProfileClicked(); });
    wire(profile, "profileShareButton", [&ui] { ui.ShareScreen(); });

    // Settings.
    UiNode settings = ui.settingsScreenUI.settingsScreenView.Node();
    wire(settings, "settingsBack", [&ui] { ui.ShowHomeScreen(); });
    wire(settings, "logoutButton", [&ui] { ui.ShowLogoutPopup(); });
    wire(settings, "privacyPolicyButton", [&ui] { ui.OnPrivacyPolicyClick(); });
    wire(settings, "termsButton", [&ui] { ui.OnTermsAndConditionsClick(); });
    wire(settings, "moreGamesButton", [&ui] { ui.MoreGameButton(); });
    ui.settingsScreenUI.practiceButton.AddSceneAction([&ui] { ui.StartGame(true); });
    ui.settingsScreenUI.goOnlineButton.AddSceneAction([&hub] {
        if (hub.signInManager)
            hub.signInManager->GoOnline();
    });
    SceneWiring& wiring = scene.CreateObject("HomeWiring").AddComponent<SceneWiring>();
    Subscriptions& kept = wiring.kept;
    WireSound(scene, ui, hub, kept);
    WireLanguages(engine, ui, wiring);

    // Each arrival home: the music of the menus and the rest of the 1-vs-1 button after a multiplayer match. The
    // interstitial rule of app starts runs once a session, on the first arrival home once the rules are known.
    auto loginAdDone = std::make_shared<bool>(false);
    auto loginAd = [&ui, &hub, loginAdDone] {
        if (*loginAdDone || !hub.AdsConditionsData || !ui.mainScreenUI.mainScreenView.IsActiveView())
            return;
        *loginAdDone = true;
        ui.ForLoginAds();
    };
    kept += ui.mainScreenUI.mainScreenView.OnShown().Add([&ui, &hub, loginAd] {
        if (AudioManager* audio = hub.audioManager) {
            AudioSource* music = audio->musicAudioSource.Get();
            if (music && !music->IsPlaying())
                audio->PlayMusic(MusicClips::mainMenu);
        }
        loginAd();
        ui.EnableOneVsOneButtonAfterWait(ONE_VS_ONE_REST);
    });
    // The hub and the advertisements keep the rules in their own handlers, which may come after this one.
    kept +=
        RemoteValuesManager::onAdsConditionsCheck.Add([&ui, loginAd](const AdsConditions&) { ui.Invoke(loginAd, 0); });
    // The banner belongs to the match screen: it shows there, once the rules allow advertisements, and goes with it.
    // The player's row moves up to leave it room.
    View& hud = ui.hUDScreenUI.hudScreenView;
    kept += hud.OnShown().Add([&ui] {
        AdsManager* ads = ui.adManager;
        if (!ads || !ads->conditions || !ads->bannerView)
            return;
        ui.hUDScreenUI.hudScreenView.Set("bannerRoom", BANNER_ROOM);
        ads->ShowAdmobBanner();
    });
    kept += hud.OnHidden().Add([&ui] {
        ui.hUDScreenUI.hudScreenView.Set("bannerRoom", 0.0);
        ui.HideBanner();
    });
    kept += ui.settingsScreenUI.settingsScreenView.OnShown().Add([&ui] { ui.UpdateSettingsScreenUI(); });
}

} // namespace Vantoro::Scenes
