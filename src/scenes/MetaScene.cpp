/*
 * Builds the tournaments, the store and the daily reward of the game scene: AddMeta creates their
 * objects, ties the components together by pointer and binds them to named nodes of the view. It
 * works on a hub and a screen controller that exist already and fills fields in both, so the rest
 * of the scene reaches these parts through them. Buttons then call straight into the components,
 * while sign-ins, settled coins and logout arrive through closures handed to the screen
 * controller.
 */
#include "scenes/MetaScene.h"

#include "core/Constants.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "match/GameManager.h"
#include "meta/rewards/RewardManager.h"
#include "meta/store/InGameStoreHandler.h"
#include "meta/store/StoreUIManager.h"
#include "meta/tournaments/LeaderboardUIManager.h"
#include "meta/tournaments/TournamentHandler.h"
#include "meta/tournaments/TournamentManager.h"
#include "meta/tournaments/TournamentScreens.h"
#include "scenes/ButtonWiring.h"
#include "screens/ScreenWidgets.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"

#include <string>

namespace Vantoro::Scenes {

using namespace Carrom;

namespace {

// The store button sends this event and MetaRoutes maps it to the store's view, so both use the
// one constant.
constexpr std::string_view SHOW_STORE = "ShowStore";
// Designs are numbered from 0, so the six run from puck_0_white.svg to puck_5_white.svg, and the
// strikers likewise.
constexpr int DESIGNS = 6;

// The coin packs, by pack number: the coins each credits and the billing's product.
const std::int64_t PACK_COINS[] = {1000, 5000, 12000, 30000};

template <typename T = Button>
T Find(UiNode scope, const std::string& name) {
    // The type defaults to Button, so a call that names none is looking for a button.
    return Widget::Require<T>(scope, name);
}

// The six days of the reward: coins on most days, a puck design on the third and a striker on the fifth.
Morvath::DailyRewardBatch RewardDays() {
    using Morvath::RewardType;
    // The last two numbers of an entry are the coins and the design. A coin day leaves the design
    // at 0, and a puck or striker day leaves the coins at 0; design 2 is the one drawn in that
    // entry's picture.
    return {{
        {RewardType::COIN, "ui/coin.svg", 500, 0},
        {RewardType::COIN, "ui/coin_stack.svg", 1000, 0},
        {RewardType::PUCK, "carrom/pucks/puck_2_white.svg", 0, 2},
        {RewardType::COIN, "ui/coin_stack.svg", 2000, 0},
        {RewardType::STRIKER, "carrom/strikers/striker_2.svg", 0, 2},
        {RewardType::COIN, "ui/gem.svg", 5000, 0},
    }};
}

} // namespace

void DeclareMetaSettings(Config& config) {
    // The prize coin's web page, linked from every tournament's rules.
    config.Declare("tournament.prizeCoinPage", Config::Kind::Text, "https://prizes.example.com/vrx");
}

std::vector<Route> MetaRoutes() {
    return {{std::string(SHOW_STORE), {"storeView", "infoBarView"}, {"*"}}};
}

// The hub's server address, the main screen's view and tournament button, and the screen
// controller's own logout must be set before this call, since they are read or wrapped here.
MetaParts AddMeta(Scene& scene, GameManager& hub, UiManager& ui, SignInManager& signIn) {
    Engine& engine = scene.GetEngine();
    ViewSystem& views = engine.Views();
    UiNode root = scene.ViewRoot();
    std::string home(Constants::SHOW_HOME_SCREEN_GE);
    ButtonWiring wire(ui.controls);
    auto goHome = [&engine] { engine.Views().Send(Constants::SHOW_HOME_SCREEN_GE); };

    // Tournaments: the REST client, the flow, the screens and the leaderboard on one object.
    Object& tournaments = scene.CreateObject("TournamentManager");
    auto& manager = tournaments.AddComponent<TournamentManager>();
    auto& handler = tournaments.AddComponent<TournamentHandler>();
    auto& screens = tournaments.AddComponent<TournamentScreens>();
    auto& leaderboard = tournaments.AddComponent<LeaderboardUIManager>();
    // The components point at each other in both directions, so all four are added before the
    // first pointer is set.
    hub.tournamentManager = &manager;
    manager.tournamentHandler = &handler;
    handler.tournamentManager = &manager;
    handler.screens = &screens;
    handler.leaderboard = &leaderboard;
    handler.prizeCoinPage = Deployment().Text("tournament.prizeCoinPage");
    screens.tournamentManager = &manager;
    screens.tournamentHandler = &handler;
    leaderboard.tournamentManager = &manager;
    leaderboard.tournamentHandler = &handler;
    leaderboard.screens = &screens;

    UiNode homeNode = ui.mainScreenUI.mainScreenView.Node();
    screens.home.tournamentButton = ui.mainScreenUI.tournamentButton;
    screens.home.tournamentTimer = Find<Label>(homeNode, "tournamentTimer");
    screens.home.timer = Find<Widget>(homeNode, "tournamentTimerPanel");
    // The screen controller gets the same two timer widgets as the tournament screens, so both
    // work on one label and one panel.
    ui.mainScreenUI.tournamentTimer = screens.home.tournamentTimer;
    ui.mainScreenUI.timer = screens.home.timer;
    // The end-reward screen is the screen controller's: a queue, shown one at a time outside a match.
    screens.showEndReward = [&ui](const LeaderBoardUsers& row, TournamentMode mode) {
        ui.ShowTournamentEndReawrdScreenInQueue(row, mode);
    };
    // Either condition is enough: with the flag set, an empty queue still counts as pending.
    screens.endRewardPending = [&ui] { return ui.isFirstValueDeque || !ui.endReawrdScreen.empty(); };
    wire(Find(homeNode, "tournamentButton"),
         [&handler] { handler.GotoTournament(static_cast<int>(TournamentMode::TOURNAMENT_PRO)); });

    TournamentEnterInfoUI& enter = screens.tournamentEnterInfoUI;
    enter.view = views.Require(root, "tournamentEnterInfoView", false, home);
    UiNode enterNode = enter.view.Node();
    enter.EndTime = Find<Label>(enterNode, "enterEndTime");
    enter.TotalPricePool = Find<Label>(enterNode, "TotalPricePool");
    enter.prizeGrid = Find<Widget>(enterNode, "prizeGrid");
    enter.ruleGameObject = Find<Widget>(enterNode, "ruleGameObject");
    enter.ruleText = Find<Label>(enterNode, "ruleText");
    enter.viewMoretxt = Find<Label>(enterNode, "viewMoretxt");
    enter.viewMoreButton = Find(enterNode, "viewMoreButton");
    enter.entertournamentBtnGameobject = Find(enterNode, "entertournamentBtn");
    enter.closeButton = Find(enterNode, "tournamentEnterClose");
    enter.title = Find<Label>(enterNode, "tournamentEnterTitle");
    // This handler and the others like it hold plain references to components, so a button must
    // not fire once its component is gone.
    wire(enter.viewMoreButton, [&screens] { screens.ShowMoreBtn(); });
    wire(enter.entertournamentBtnGameobject, [&handler] { handler.EnterTournament(); });
    wire(enter.closeButton, goHome);

    TournamentInfoUI& info = screens.tournamentInfoUI;
    info.view = views.Require(root, "leaderboardUIView", false, home);
    UiNode infoNode = info.view.Node();
    info.tournamentTitle_text = Find<Label>(infoNode, "leaderboardBackTitle");
    info.leaderboardTimer = Find<Label>(infoNode, "leaderboardTimer");
    info.tournamentRulesTMP = Find<Label>(infoNode, "tournamentRulesTMP");
    info.dailyLimitTMP = Find<Label>(infoNode, "dailyLimitTMP");
    info.perDayLimitTMP = Find<Label>(infoNode, "perDayLimitTMP");
    info.playTournamentMatchButton = Find(infoNode, "playTournamentMatchButton");
    info.playableObject = Find<Widget>(infoNode, "playableObject");
    info.touranmentProLogo = Find<Widget>(infoNode, "touranmentProLogo");
    info.touranment1VS1Logo = Find<Widget>(infoNode, "touranment1VS1Logo");
    // The panel lies inside the leaderboard's view, so it is looked up from that node. The two
    // handlers below capture it by value because this local is gone by the time a button is
    // pressed.
    View rulesPanel = views.Require(infoNode, "tournamentRulesPanel", true);
    wire(Find(infoNode, "tournamentRulesButton"), [rulesPanel] { rulesPanel.Show(); });
    wire(Find(rulesPanel.Node(), "tournamentRulesClose"), [rulesPanel] { rulesPanel.Hide(); });
    wire(info.playTournamentMatchButton, [&handler] { handler.FindTournamentMatch(); });
    wire(Find(infoNode, "leaderboardBack"), goHome);
    // The leaderboard component gets no view of its own: its list and the player's row are nodes
    // of the tournament info view.
    leaderboard.leaderBoardScrollView = Find<Widget>(infoNode, "leaderboardList");
    leaderboard.playerRankObject = Find<Widget>(infoNode, "playerRankObject");

    // The rules' link to the prize coin's page, on both screens that show them.
    for (const Label& rules : {enter.ruleText, info.tournamentRulesTMP}) {
        // One link component serves one label, hence an object for each of the two.
        Object& links = scene.CreateObject("RulesLinks");
        links.AddComponent<OpenHyperlinks>().label = rules;
    }

    // The store.
    Object& storeObject = scene.CreateObject("Store");
    auto& storeHandler = storeObject.AddComponent<InGameStoreHandler>();
    auto& store = storeObject.AddComponent<StoreUIManager>();
    hub.inGameStoreHandler = &storeHandler;
    hub.storeUiManager = &store;
    // AddMatch has cut any trailing slash from this address and the paths below start without one,
    // so neither part brings the separator.
    storeHandler.serverUrl = hub.MATCH_SERVER_URL;
    storeHandler.purchasePuckUrl = "v1/store/purchasePuck";
    storeHandler.purchaseStrikerUrl = "v1/store/purchaseStriker";
    storeHandler.getPucksUrl = "v1/store/pucks";
    storeHandler.getStrikersUrl = "v1/store/strikers";
    // The two lists run in parallel by pack number. Despite its name the price list holds coins,
    // and the product is named after them: pack 1 gives 5000 and "coins_5000", so changing an
    // amount also changes the product asked for.
    for (std::size_t pack = 0; pack < std::size(PACK_COINS); ++pack) {
        storeHandler.inAppPurchasesPriceList.push_back(PACK_COINS[pack]);
        storeHandler.inAppProductIds.push_back("coins_" + std::to_string(PACK_COINS[pack]));
    }
    store.handler = &storeHandler;
    store.storeView = views.Require(root, "storeView", false, home);
    UiNode storeNode = store.storeView.Node();
    // The position in each list is the design number, so the sprites must be added in order.
    for (int n = 0; n < DESIGNS; ++n) {
        store.puckSprites.push_back("carrom/pucks/puck_" + std::to_string(n) + "_white.svg");
        store.strikerSprites.push_back("carrom/strikers/striker_" + std::to_string(n) + ".svg");
    }
    // The screen controller points into the store component's own lists and must not use them
    // after that component is gone.
    ui.storePuckSprites = &store.puckSprites;
    ui.storeStrikerSprites = &store.strikerSprites;
    store.pucksParent = Find<Widget>(storeNode, "pucksParent");
    store.strikersParent = Find<Widget>(storeNode, "strikersParent");
    store.itemPrefab = Find<Widget>(storeNode, "storeTileTemplate");
    // The position here is the number passed to OnToggleClicked: 0 for the pucks, 1 for the
    // strikers.
    store.tabDataList = {{Find(storeNode, "pucksTab"), Find<Widget>(storeNode, "pucksList")},
                         {Find(storeNode, "strikersTab"), Find<Widget>(storeNode, "strikersList")}};
    for (int tab = 0; tab < 2; ++tab)
        wire(store.tabDataList[static_cast<std::size_t>(tab)].tabToggle, [&store, tab] { store.OnToggleClicked(tab); });
    // Each pack needs its button in the view, coinPack0 to coinPack3 for the present four; a fifth
    // amount would look for coinPack4.
    for (std::size_t pack = 0; pack < std::size(PACK_COINS); ++pack)
        wire(Find(storeNode, "coinPack" + std::to_string(pack)),
             [&storeHandler, pack] { storeHandler.BuyCoinPack(static_cast<int>(pack)); });
    wire(Find(storeNode, "storeBack"), goHome);
    wire(Find(homeNode, "storeButton"), [&engine, &store] {
        engine.Views().Send(SHOW_STORE);
        store.Open();
    });

    // The daily reward: off until a sign-in switches it on.
    Object& rewardObject = scene.CreateObject("DailyReward");
    auto& counter = rewardObject.AddComponent<Morvath::PlayerData>();
    auto& reward = rewardObject.AddComponent<Morvath::RewardManager>();
    reward.dialog = views.Require(root, "dailyRewardView", true);
    UiNode rewardNode = reward.dialog.Node();
    reward.msgText = Find<Label>(rewardNode, "rewardMessage");
    // Takes the wording the label has from the view, so it must run before anything else writes to
    // that label.
    reward.claimText = reward.msgText.Text();
    counter.coinText = Find<Label>(rewardNode, "rewardCoins");
    reward.rewardBatch = {RewardDays()};
    // Days count from 0 and the number ends each widget's name, so the first tile uses dayText0,
    // prizeText0 and so on. Raising DAYS calls for more such widgets in the view.
    for (int day = 0; day < Morvath::RewardManager::DAYS; ++day) {
        std::string n = std::to_string(day);
        Object& tileObject = scene.CreateObject("DailyBonusItem" + n);
        tileObject.SetParent(&rewardObject, false);
        auto& tile = tileObject.AddComponent<Morvath::DailyBonusItem>();
        tile.manager = &reward;
        tile.dayText = Find<Label>(rewardNode, "dayText" + n);
        tile.prizeText = Find<Label>(rewardNode, "prizeText" + n);
        tile.iconImg = Find<Image>(rewardNode, "iconImg" + n);
        tile.claimObj = Find(rewardNode, "claimDay" + n);
        tile.completedObj = Find<Widget>(rewardNode, "completedDay" + n);
        wire(tile.claimObj, [&tile] { tile.OnClickClaim(); });
        reward.dailyBonusList.push_back(&tile);
    }
    wire(Find(rewardNode, "dailyRewardClose"), [&reward] { reward.ClosePopUP(); });
    rewardObject.SetActive(false);
    ui.DailyRewardedScreen = Weak<Object>(&rewardObject);
    // The reward belongs to the device: the screens' logout puts its day and date back once every other stored
    // setting is gone, so signing out and in again gives no second claim.
    ui.logoutGame = [&engine, logout = std::move(ui.logoutGame)] {
        // The previous logout was moved into this closure before the assignment replaced it, so it
        // still runs below. Assigning the field anew later would lose the restoring along with it.
        Settings& prefs = engine.Prefs();
        const std::string day(Morvath::RewardManager::CURR_DAY), taken(Morvath::RewardManager::REWARDTAKENTIME);
        // Remembers whether a date was stored at all, which an empty string from the read below
        // could not tell.
        bool claimed = prefs.HasKey(taken);
        int position = prefs.GetInt(day);
        std::string date = prefs.GetString(taken);
        // Calling an empty std::function throws, so a controller without a logout of its own skips
        // this step.
        if (logout)
            logout();
        prefs.SetInt(day, position);
        // The date goes back only if there was one; otherwise the key would exist on a device
        // where nothing was claimed.
        if (claimed)
            prefs.SetString(taken, date);
        prefs.Save();
    };

    // At every way in, a sign-in or a session resumed at start: the profile of the account and the coin packs still
    // owed.
    Weak<InGameStoreHandler> weakStore(storeHandler);
    // The closures below capture by value, and capturing a reference that way would copy the
    // object behind it, so they take pointers instead.
    GameManager* hubPointer = &hub;
    UiManager* uiPointer = &ui;
    SignInManager* accounts = &signIn;
    auto signedIn = [=](bool ok) {
        if (!ok)
            return;
        const PlayerProfileData& account = SignInManager::TempPlayer();
        // The record is fetched only when there is none or it belongs to another account. A
        // session resumed for the same account skips this block but still settles its coins.
        if (!Player::HasPlayerData() || Player::PlayerData().playerServerId != account.playerServerId) {
            Player::FetchUser(account);
            hubPointer->UpdateUserStrikersAndPucks(hubPointer->TempUser);
            uiPointer->UpdateUserDetails();
        }
        // The store may be gone when the answer arrives, hence the weak handle.
        if (weakStore)
            weakStore->SettleCoins();
    };
    // Each entry subscribes only when it is called, and returns the subscription to its caller.
    // The two events pass different arguments, so each has its own adapter to signedIn.
    ui.enabledSubscriptions.push_back(
        [=](UiManager&) { return accounts->onSignInComplete.Add([=](bool ok, std::string) { signedIn(ok); }); });
    ui.enabledSubscriptions.push_back(
        [=](UiManager&) { return accounts->onVerifySession.Add([=](bool ok) { signedIn(ok); }); });
    // An own record taken by the coin ledger may change the balance and the items owned.
    Weak<StoreUIManager> weakScreen(store);
    ui.enabledSubscriptions.push_back([=](UiManager&) {
        return accounts->onCoinsSettled.Add([=] {
            uiPointer->UpdateUserCoins();
            if (weakScreen)
                weakScreen->RefreshTiles();
        });
    });

    return {manager, handler, screens, leaderboard, storeHandler, store, reward};
}

} // namespace Vantoro::Scenes
