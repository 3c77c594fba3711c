/*
 * Builds the game scene: the services and the match objects, the screens, the board, and the links
 * between them. BuildGame is the entry and runs the helpers in order. SetArt and FindScreens fill
 * one UiManager with picture names and widget handles found by name, Graph says which views each
 * navigation event shows, and WireControls and WireBackKey then attach actions to the handles
 * found. A press travels from a button's action to the UiManager or the hub, or as an event to the
 * view system, which switches the views. Most actions hold a reference to the UiManager, so it
 * must live as long as the buttons do.
 */
#include "carrom/AudioManager.h"
#include "core/Constants.h"
#include "core/Player.h"
#include "core/Popup.h"
#include "core/WebService.h"
#include "engine/Audio.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "localization/LocalizationManager.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/ScreensMatchLink.h"
#include "match/test/AutomatedTester.h"
#include "meta/tournaments/LeaderboardUIManager.h"
#include "scenes/AccountsScene.h"
#include "scenes/Bindings.h"
#include "scenes/BoardScene.h"
#include "scenes/ButtonWiring.h"
#include "scenes/HomeScene.h"
#include "scenes/Localize.h"
#include "scenes/Match.h"
#include "scenes/MetaScene.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SocialScene.h"
#include "screens/UIFxManager.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"
#include "services/ads/AdsManager.h"
#include "services/connectivity/Example.h"
#include "services/social/SocketManager.h"

#include <functional>
#include <string>

namespace Vantoro::Scenes {

using namespace Carrom;

namespace {

// The tables, by number. Each costs the hub's stake for its number (GameManager::bets) and pays twice that; the last
// table is the tournaments', beyond the stakes, which costs and pays nothing here.
std::vector<ThemeData> Tables() {
    struct Table {
        const char* name;
        std::uint32_t glow;
    };
    // A table's place in this list is its number, which picks both its stake and its picture
    // files. "Ebony" is number 2, so it gets Bet(2), board_2.svg and background_2.svg. Moving a
    // row therefore changes what that table costs and how it looks.
    const Table TABLES[] = {
        {"Maple", 0xfff2c0},       {"Walnut", 0xffd27a},     {"Ebony", 0xffcf4a},
        {"Red Lacquer", 0xff8a5c}, {"Royal Teal", 0x7ff0e8}, {"Golden Cup", 0xffe27a},
    };
    // With six tables here the hub must list five stakes. Adding a stake without a table, or a
    // table without a stake, stops the compilation instead of leaving the two lists out of step.
    static_assert(std::size(TABLES) == GameManager::bets.size() + 1, "a table for each stake, and the tournaments'");
    std::vector<ThemeData> tables;
    for (int n = 0; n < static_cast<int>(std::size(TABLES)); ++n) {
        std::string number = std::to_string(n);
        ThemeData table;
        table.themeName = TABLES[n].name;
        // The emblem and the playing surface are the same picture, so a new board file changes
        // both. The shadow picture is shared by all the tables.
        table.themeTitle = "carrom/boards/board_" + number + ".svg";
        // At the last table n equals bets.size(), one past the last stake, so the amount is asked
        // of Bet. Indexing bets directly here would read beyond its end.
        table.themeEntryFee = static_cast<int>(GameManager::Bet(n));
        table.themePrize = 2 * table.themeEntryFee;
        table.gameplayBackground = "carrom/boards/background_" + number + ".svg";
        table.carromBoard = "carrom/boards/board_" + number + ".svg";
        table.carromBoardBorder = "carrom/boards/board_shadow.svg";
        table.glowColor = Color::Rgb(TABLES[n].glow);
        tables.push_back(table);
    }
    return tables;
}

// The countries of the world by their two-letter codes, each of which the emoji font draws as its flag.
std::set<std::string, std::less<>> Flags() {
    // The loop below relies on this exact layout: two letters, one space, and no space after the
    // last code. The literals are joined into one string, so each line but the last must end with
    // its space, or the codes after it would be cut at the wrong letters.
    const char* CODES =
        "AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV BW BY "
        "BZ CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ DE DJ DK DM DO DZ EC EE EG EH ER ES ET FI FJ FK "
        "FM FO FR GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT HU ID IE IL IM IN IO IQ IR "
        "IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME MF MG MH MK "
        "ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM "
        "PN PR PS PT PW PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SV SX SY SZ TC TD TF "
        "TG TH TJ TK TL TM TN TO TR TT TV TW TZ UA UG UM US UY UZ VA VC VE VG VI VN VU WF WS YE YT ZA ZM ZW";
    // The transparent comparison lets a code be looked up as a string_view without building a
    // string. Being a set, it also drops a code that is listed twice.
    std::set<std::string, std::less<>> codes;
    for (std::string_view rest = CODES; rest.size() >= 2;) {
        // Takes the two letters and then steps over them and the space. From "ZM ZW" it takes ZM
        // and drops three characters, then takes ZW and drops only the two that are left. The
        // minimum is needed there because removing more than a view holds is undefined behaviour.
        codes.emplace(rest.substr(0, 2));
        rest.remove_prefix(std::min<std::size_t>(3, rest.size()));
    }
    return codes;
}

// The position in this list is the emoji's identity: buttons and chat messages carry the index,
// not the symbol. Two players see the same emoji only if both have the same order, so new ones
// belong at the end. Each entry also needs a "hudEmoji" and a "resultEmoji" button with its number
// in the views, or the scene's build stops.
const char* const CHAT_EMOJI[] = {"😀", "😂", "😍", "😎", "😮", "😢", "😡", "👍", "👏", "🙏", "🔥", "🎉"};

// Collects the widgets of one player's box below the given node. The search, match and result
// screens all use it although their boxes need not hold the same parts, so each lookup is optional
// and a part that is not found leaves an empty handle. A misspelt name gives the same empty handle
// without any error.
PlayerHudInfoUI FindSlot(UiNode slot) {
    PlayerHudInfoUI box;
    box.playerName = Widget::Optional<Label>(slot, "playerName");
    box.playerAvatar = Widget::Optional<Image>(slot, "playerAvatar");
    // The number of pictures is fixed by the size of the avatars array; with a size of 3 the names
    // sought would be avatar0, avatar1 and avatar2.
    for (std::size_t k = 0; k < box.avatars.size(); ++k)
        box.avatars[k] = Widget::Optional<Image>(slot, "avatar" + std::to_string(k));
    box.playerScore = Widget::Optional<Label>(slot, "playerScore");
    box.playerCarromMenImage = Widget::Optional<Image>(slot, "playerCarromMenImage");
    box.queenToggle = Widget::Optional<Toggle>(slot, "queenToggle");
    box.playerTimer = Widget::Optional<Image>(slot, "playerTimer");
    box.playerLevel = Widget::Optional<Label>(slot, "playerLevel");
    box.betAmount = Widget::Optional<Label>(slot, "betAmount");
    box.content = Widget::Optional<Widget>(slot, "content");
    box.scrollAvatarParent = Widget::Optional<Widget>(slot, "scrollAvatarParent");
    box.chatBubble = Widget::Optional<Widget>(slot, "chatBubble");
    box.chatText = Widget::Optional<Label>(slot, "chatText");
    box.chatBubbleEmoji = Widget::Optional<Widget>(slot, "chatBubbleEmoji");
    box.chatEmoji = Widget::Optional<Label>(slot, "chatEmoji");
    box.winnerPanel1vs1 = Widget::Optional<Widget>(slot, "winnerPanel1vs1");
    box.winnerPanelTournament = Widget::Optional<Widget>(slot, "winnerPanelTournament");
    return box;
}

// Fills the part that the one-against-one and the tournament search screens have in common. The
// emblem view, the coin panel and the prize label are added by FindScreens for the first of them
// only, so in the tournament's SearchingOpponentUI those handles stay unset.
void FindSearch(ViewSystem& views, UiNode root, std::string_view name, SearchingOpponentUI& search) {
    search.searchingOpponentView = views.Require(root, name);
    UiNode node = search.searchingOpponentView.Node();
    // Names are sought below this view's own node, which is why both search screens can have
    // children called "searchPlayer0" or "backButton" without being confused.
    search.playerHudInfoUIs = {FindSlot(Widget::Require<Widget>(node, "searchPlayer0").Node()),
                               FindSlot(Widget::Require<Widget>(node, "searchPlayer1").Node())};
    search.searchingPanel = Widget::Require<Widget>(node, "searchingPanel");
    search.vsPanel = Widget::Require<Widget>(node, "vsPanel");
    search.backButton = Widget::Require<Button>(node, "backButton");
}

// Turns the names in the view tree into the handles that UiManager works with. It has to run
// before WireControls and before the board and the effects are set up, since they copy or use
// these handles. A widget that is required and missing stops the scene's build here rather than
// failing later in a match.
void FindScreens(Engine& engine, UiNode root, UiManager& ui) {
    ViewSystem& views = engine.Views();
    ui.popup = Popup::Find(root, "popup");
    ui.popupBig = Popup::Find(root, "popupBig");
    ui.loaderScreen = views.Require(root, "loaderScreen", true);
    ui.loaderScreenTransparent = views.Require(root, "loaderScreenTransparent", true);
    ui.loadingScreenText = Widget::Require<Label>(ui.loaderScreen.Node(), "loadingScreenText");
    ui.loadingScreenTextTransparent =
        Widget::Require<Label>(ui.loaderScreenTransparent.Node(), "loadingScreenTextTransparent");

    MainScreenUI& home = ui.mainScreenUI;
    home.mainScreenView = views.Require(root, "homeView");
    UiNode homeNode = home.mainScreenView.Node();
    // Each pair couples a widget's name with the member that receives it. The compiler notices a
    // renamed member but not a renamed widget, so the strings must be kept in step with the views
    // by hand.
    Bind(homeNode, home,
         {{"playOffline", &MainScreenUI::playOffline},
          {"oneVoneButton", &MainScreenUI::oneVoneButton},
          {"playWithFriendsButton", &MainScreenUI::playWithFriendsButton},
          {"tournamentButton", &MainScreenUI::tournamentButton},
          {"freeCoinsButton", &MainScreenUI::freeCoinsButton}});

    ThemeSelectionUI& tables = ui.themeSelectionUI;
    // Back from the table screen is taken only for a challenge: it returns to the friends screen.
    tables.themeSelectionView =
        views.Require(root, "themeSelectionView", false, std::string(Constants::PLAY_WITH_FRIENDS_GE));
    UiNode tablesNode = tables.themeSelectionView.Node();
    Bind(tablesNode, tables,
         {{"tableBoard", &ThemeSelectionUI::tableBoard},
          {"themeTitle", &ThemeSelectionUI::themeTitle},
          {"prizeMoney", &ThemeSelectionUI::prizeMoney},
          {"entryFee", &ThemeSelectionUI::entryFee},
          {"previousTable", &ThemeSelectionUI::previousTable},
          {"nextTable", &ThemeSelectionUI::nextTable}});

    ui.infoBarUI.infoBarView = views.Require(root, "infoBarView");
    ui.infoBarUI.playerCoins = Widget::Require<Label>(ui.infoBarUI.infoBarView.Node(), "playerCoins");
    PlayerInfoBarUI& bar = ui.playerInfoBarUI;
    bar.playerInfoView = views.Require(root, "playerInfoView");
    Bind(bar.playerInfoView.Node(), bar,
         {{"playerName", &PlayerInfoBarUI::playerName},
          {"playerPhoto", &PlayerInfoBarUI::playerPhoto},
          {"levelText", &PlayerInfoBarUI::levelText},
          {"xpValueSlider", &PlayerInfoBarUI::xpValueSlider}});

    SearchingOpponentUI& search = ui.searchingOpponentUI;
    FindSearch(views, root, "searchingOpponentView", search);
    UiNode searchNode = search.searchingOpponentView.Node();
    // The table's emblem stays over the search screen until the search is left, whatever the screens do around it.
    search.themeTitleUIView = views.Require(searchNode, "themeTitleUIView", true);
    search.themeTitle = Widget::Require<Image>(search.themeTitleUIView.Node(), "themeTitle");
    // The panel is found first because the prize label is then looked for inside it, not in the
    // whole search screen.
    search.coinPanel = Widget::Require<Widget>(searchNode, "coinPanel");
    search.prizeMoney = Widget::Require<Label>(search.coinPanel.Node(), "prizeMoney");
    // The tournament's search: the same screen with the tournament's emblem, without stakes.
    FindSearch(views, root, "tournamentSearchingOpponentView", ui.tournamentSearchingOpponentUI);

    HUDScreenUI& hud = ui.hUDScreenUI;
    hud.hudScreenView = views.Require(root, "hudScreenView");
    UiNode hudNode = hud.hudScreenView.Node();
    // Slot 0 comes first and slot 1 second, and the chat bubbles, the coin effects and the stake
    // trails set up later all rely on this order.
    hud.playerHudInfoUIs = {FindSlot(Widget::Require<Widget>(hudNode, "hudPlayer0").Node()),
                            FindSlot(Widget::Require<Widget>(hudNode, "hudPlayer1").Node())};
    Bind(hudNode, hud,
         {{"sliderHandle", &HUDScreenUI::sliderHandle},
          {"prizeImage", &HUDScreenUI::prizeImage},
          {"playerStrikerSlider", &HUDScreenUI::playerStrikerSlider},
          {"opponentStrikerSlider", &HUDScreenUI::opponentStrikerSlider},
          {"chatButton", &HUDScreenUI::chatButton},
          {"playerProfileButton", &HUDScreenUI::playerProfileButton},
          {"player2ProfileButton", &HUDScreenUI::player2ProfileButton},
          {"micRipple", &HUDScreenUI::micRipple},
          {"micPicture", &HUDScreenUI::micPicture}});
    // This must follow the Bind above, which fills prizeImage: the label is searched for below
    // that picture.
    hud.prizeMoney = Widget::Require<Label>(hud.prizeImage.Node(), "prizeMoney");
    // The groups stand in the same order as the sliders handed to the board: the player's first,
    // then the opponent's.
    hud.strikerSlidersCanvasGroups = {Widget::Require<CanvasGroup>(hudNode, "playerStrikerSliderGroup"),
                                      Widget::Require<CanvasGroup>(hudNode, "opponentStrikerSliderGroup")};
    hud.voiceChat = {Widget::Require<Toggle>(hudNode, "voiceChat")};
    hud.popupMessageView = views.Require(hudNode, "popupMessageView", true);
    hud.popupMessageText = Widget::Require<Label>(hud.popupMessageView.Node(), "popupMessageText");
    ui.gameplayTheme.gameplayBackground = Widget::Require<Image>(hudNode, "gameplayBackground");
    // These three sit in the match screen's view but are members of UiManager itself, so they are
    // bound to ui and not to hud.
    Bind(hudNode, ui,
         {{"slider1", &UiManager::slider1},
          {"slider2", &UiManager::slider2},
          {"waitingForOpponentText", &UiManager::waitingForOpponentTextGameobject}});
    // Gives the chat code its bubbles by place and slot: first the text bubble with its label,
    // then the emoji bubble with its label. The handles are copied, so this has to come after the
    // slots are found, and a slot replaced later would not be picked up here.
    for (std::size_t slot = 0; slot < hud.playerHudInfoUIs.size(); ++slot) {
        const PlayerHudInfoUI& box = hud.playerHudInfoUIs[slot];
        ui.chatBubbles[static_cast<std::size_t>(ChatBoxLocation::HUD)].bothPlayerChatBubbles[slot] = {
            {box.chatBubble, box.chatText}, {box.chatBubbleEmoji, box.chatEmoji}};
    }

    WinningScreenUI& result = ui.winningScreenUI;
    result.winningScreenView = views.Require(root, "winningScreenView");
    UiNode resultNode = result.winningScreenView.Node();
    result.playerHudInfoUIs = {FindSlot(Widget::Require<Widget>(resultNode, "resultPlayer0").Node()),
                               FindSlot(Widget::Require<Widget>(resultNode, "resultPlayer1").Node())};
    // Some widget names here carry a "result" prefix that the members lack, such as
    // "resultHomeButton" for homeButton. Lookups by name, like the table in WireBackKey, need the
    // widget's name and not the member's.
    Bind(resultNode, result,
         {{"themeTitle", &WinningScreenUI::themeTitle},
          {"resultHeadline", &WinningScreenUI::resultHeadline},
          {"winAmountText", &WinningScreenUI::winAmountText},
          {"coinsPanel", &WinningScreenUI::coinsPanel},
          {"buttons", &WinningScreenUI::buttons},
          {"rematchButton", &WinningScreenUI::rematchButton},
          {"resultHomeButton", &WinningScreenUI::homeButton},
          {"resultLeaderboardButton", &WinningScreenUI::leaderboardButton},
          {"resultChatButton", &WinningScreenUI::chatButton},
          {"title1vs1", &WinningScreenUI::title1vs1},
          {"titleTournament", &WinningScreenUI::titleTournament}});
    // The chat view is sought from the root because it is a view of its own beside the result
    // screen, not a child of it.
    result.chatView = views.Require(root, "resultChatView");
    // The tournament's result is the same screen.
    ui.tournamentWinScreenUI = {result.winningScreenView, result.chatView};
    for (std::size_t slot = 0; slot < result.playerHudInfoUIs.size(); ++slot) {
        const PlayerHudInfoUI& box = result.playerHudInfoUIs[slot];
        // Both places receive the same two pairs of widgets, since one screen serves both results.
        // A message for either place therefore appears in the same bubble.
        for (auto place : {ChatBoxLocation::ONE_VS_ONE_WIN_SCREEN, ChatBoxLocation::TOURNAMENT_WIN_SCREEN})
            ui.chatBubbles[static_cast<std::size_t>(place)].bothPlayerChatBubbles[slot] = {
                {box.chatBubble, box.chatText}, {box.chatBubbleEmoji, box.chatEmoji}};
    }

    TournamentEndScreenUI& reward = ui.tournamentEndScreenUI;
    reward.tournamentEndScreen = views.Require(root, "tournamentEndScreen", true);
    UiNode rewardNode = reward.tournamentEndScreen.Node();
    Bind(rewardNode, reward,
         {{"tournamentProLogo", &TournamentEndScreenUI::tournamentProLogo},
          {"tournament1vs1Logo", &TournamentEndScreenUI::tournament1vs1Logo},
          {"playerName", &TournamentEndScreenUI::playerName},
          {"playerImage", &TournamentEndScreenUI::playerImage},
          {"playerPoints", &TournamentEndScreenUI::playerPoints},
          {"playerRankImage", &TournamentEndScreenUI::playerRankImage},
          {"playerRank", &TournamentEndScreenUI::playerRank},
          {"playerWinnings", &TournamentEndScreenUI::playerWinnings},
          {"claimOkButton", &TournamentEndScreenUI::claimOkButton},
          {"claimButtonText", &TournamentEndScreenUI::claimButtonText}});
    reward.rankBGImages = {"ui/medals/medal_1.svg", "ui/medals/medal_2.svg", "ui/medals/medal_3.svg",
                           "ui/medals/medal_more.svg"};
}

// Every navigation event the app sends, and the views it shows. "*" hides every other view but the overlays.
std::vector<Route> Graph() {
    // Each row reads: the event, the views it shows, the views it hides. The strings must match
    // the names the views are found under. An event may share its view with another, as the match
    // and rematch events both show hudScreenView.
    return {
        {std::string(Constants::SHOW_HOME_SCREEN_GE), {"homeView", "infoBarView", "playerInfoView"}, {"*"}},
        {std::string(Constants::SHOW_THEMES_GE), {"themeSelectionView", "infoBarView"}, {"*"}},
        {std::string(Constants::SHOW_THEMES_FOR_CHALLENGE_GE), {"themeSelectionView", "infoBarView"}, {"*"}},
        {"ShowTournamentScreen", {"tournamentEnterInfoView"}, {"*"}},
        {std::string(Constants::SHOW_SEARCH_SCREEN_GE), {"searchingOpponentView"}, {"*"}},
        {std::string(Constants::SHOW_TOURNAMENT_SEARCH_SCREEN_GE), {"tournamentSearchingOpponentView"}, {"*"}},
        {std::string(Constants::SHOW_HUD_GE), {"hudScreenView"}, {"*"}},
        {std::string(Constants::SHOW_REMATCH_HUD_GE), {"hudScreenView"}, {"*"}},
        {std::string(Constants::SHOW_WINNING_SCREEN_GE), {"winningScreenView"}, {"*"}},
        {"ShowLeaderboardScreen", {"leaderboardUIView"}, {"*"}},
        {std::string(Constants::RESET_GAME_UI_GE), {"loginScreenView"}, {"*"}},
        {std::string(Constants::PLAY_WITH_FRIENDS_GE), {"friendsView", "infoBarView"}, {"*"}},
        {std::string(Constants::ENTER_TOURNAMENT_GE), {"tournamentEnterInfoView"}, {"*"}},
        {std::string(Constants::START_TOURNAMENT_GE), {"leaderboardUIView"}, {"*"}},
        {std::string(Constants::GOTO_SETTINGS_GE), {"settingsScreenView"}, {"*"}},
        {std::string(Constants::SHOW_PLAYER_PROFILE_GE), {"playerViewInfo", "infoBarView"}, {"*"}},
        // The opponent's card pops over the match, which goes on behind it.
        {std::string(Constants::SHOW_OPPONENT_PROFILE_GE), {"opponentProfileView"}, {}},
        {std::string(Constants::SHOW_LOGIN_SCREEN_GE), {"loginScreenView"}, {"*"}},
        {std::string(SHOW_SUPPORT_INBOX), {"messagingUIView"}, {"*"}},
    };
}

// Attaches what each button does. An action lives only as long as some handle of its button, so
// buttons already stored in ui get theirs directly, while those looked up here go through wire,
// which keeps a handle in ui.controls. Calling AddSceneAction on a handle that is then dropped
// would lose the action.
void WireControls(Engine& engine, UiNode root, UiManager& ui) {
    ViewSystem& views = engine.Views();
    ui.mainScreenUI.playOffline.AddSceneAction([&ui] { ui.StartGame(true); });
    ui.winningScreenUI.rematchButton.AddSceneAction([&ui] { ui.RematchSingle(); });
    // Both buttons leave the match in the same way. The loop works on temporary copies of the
    // handles, and the actions survive it because winningScreenUI still holds the originals.
    for (const Button& wayOut : {ui.winningScreenUI.homeButton, ui.winningScreenUI.leaderboardButton})
        wayOut.AddSceneAction([] {
            // The hub is looked up at the moment of the press, so with no hub the press does
            // nothing.
            if (GameManager* hub = GameManager::Instance)
                hub->ExitGame();
        });
    ui.searchingOpponentUI.backButton.AddSceneAction([&ui] { ui.OnSearchScreenExit(); });
    ui.tournamentSearchingOpponentUI.backButton.AddSceneAction([&ui] { ui.OnSearchScreenExit(); });
    ButtonWiring wire(ui.controls);

    wire(ui.mainScreenUI.mainScreenView.Node(), "oneVoneButton", [&ui] { ui.OneVsOne(); });
    UiNode tables = ui.themeSelectionUI.themeSelectionView.Node();
    // A table for a challenge is chosen on the way from the friends screen, which is where Back returns.
    wire(tables, "themesBackButton", [&engine, &ui] {
        // Back is tried only while a friend is being challenged. Without a challenge the first
        // test is already true and Back is not called; with one, home is the fallback when Back
        // reports that it went nowhere.
        if (!ui.isChallengingFriend || !engine.Views().Back())
            engine.Views().Send(Constants::SHOW_HOME_SCREEN_GE);
    });
    // The selected table is read at the press, not now, and the result is passed on without a
    // range check. From table 0 this asks for table -1, and "nextTable" likewise asks for one past
    // the last, so the limits are a matter for ShowTable or for the state of the arrows.
    wire(tables, "previousTable", [&ui] { ui.ShowTable(ui.currentSelectedTheme - 1); });
    wire(tables, "nextTable", [&ui] { ui.ShowTable(ui.currentSelectedTheme + 1); });
    // The wired handle is also stored, because playButton is not among the widgets FindScreens
    // binds and would otherwise stay empty.
    ui.themeSelectionUI.playButton = wire(tables, "playButton", [&ui] { ui.SelectTheme(ui.currentSelectedTheme); });

    UiNode hud = ui.hUDScreenUI.hudScreenView.Node();
    wire(hud, "leaveButton", [&ui] { ui.StopGame(); });
    ui.hUDScreenUI.playerProfileButton.AddSceneAction([&ui] { ui.ShowPlayerProfile(); });
    // The view handle is a local, so the action below captures a copy of it; a reference would
    // dangle once this function returns. The chat views further down are captured by copy for the
    // same reason.
    View toast = ui.hUDScreenUI.popupMessageView;
    wire(toast.Node(), "popupMessageDismiss", [toast] { toast.Hide(); });

    View quickChat = views.Require(root, "quickChatView");
    ui.hUDScreenUI.chatButton.AddSceneAction([quickChat] { quickChat.Show(); });
    // Closing the chat sends the match screen's own event, whose route shows hudScreenView and
    // hides the other views, the quick chat with them. That is why no Hide is called here.
    auto backToMatch = [&engine] { engine.Views().Send(Constants::SHOW_HUD_GE); };
    wire(quickChat.Node(), "quickChatBackdrop", backToMatch);
    wire(quickChat.Node(), "quickChatClose", backToMatch);
    // There must be a button for each phrase, numbered from hudPhrase0; a phrase added to the
    // constants without one stops the build. The label and the index sent on press come from the
    // same list, so what is read is what is said. The index is captured by value since the loop
    // variable is gone by the time of a press.
    for (int i = 0; i < static_cast<int>(Constants::CHAT_TEXT_MESSAGES.size()); ++i)
        wire(quickChat.Node(), "hudPhrase" + std::to_string(i), [&ui, i] {
            ui.ShowHUDChatText(i);
        }).Set("text", std::string(Constants::CHAT_TEXT_MESSAGES[static_cast<std::size_t>(i)]));
    // The count comes from the list SetArt filled. If this ran before SetArt the list would be
    // empty, and the emoji buttons would silently get neither picture nor action.
    for (int i = 0; i < static_cast<int>(ui.chatEmojiImages.size()); ++i)
        wire(quickChat.Node(), "hudEmoji" + std::to_string(i), [&ui, i] {
            ui.ShowHUDChatEmoji(i);
        }).Set("text", ui.chatEmojiImages[static_cast<std::size_t>(i)]);

    // The result screen's quick chat, with the phrases that make sense once the match is over.
    View resultChat = ui.winningScreenUI.chatView;
    ui.winningScreenUI.chatButton.AddSceneAction([&ui] { ui.OpenResultChat(); });
    // Here the chat view hides itself and no event is sent, so the result screen below it stays as
    // it is.
    auto closeResultChat = [resultChat] { resultChat.Hide(); };
    wire(resultChat.Node(), "resultChatBackdrop", closeResultChat);
    wire(resultChat.Node(), "resultChatClose", closeResultChat);
    // An index here counts in this shorter-purpose list, not in the match's list of phrases, so
    // the same number can mean another sentence. Whoever shows a result chat message has to look
    // it up in this one.
    const auto& afterMatch = Constants::CHAT_TEXT_MESSAGES_WITHOUT_BRINGUPVOICECHAT;
    for (int i = 0; i < static_cast<int>(afterMatch.size()); ++i)
        wire(resultChat.Node(), "resultPhrase" + std::to_string(i), [&ui, i] {
            ui.ShowResultChat(i, true);
        }).Set("text", std::string(afterMatch[static_cast<std::size_t>(i)]));
    // The second argument tells the two kinds apart, as phrases and emoji are both numbered from
    // 0: (2, false) is the third emoji, (2, true) the third phrase.
    for (int i = 0; i < static_cast<int>(ui.chatEmojiImages.size()); ++i)
        wire(resultChat.Node(), "resultEmoji" + std::to_string(i), [&ui, i] {
            ui.ShowResultChat(i, false);
        }).Set("text", ui.chatEmojiImages[static_cast<std::size_t>(i)]);
}

// Each screen's way back, for the back key: the control its back arrow (or close, leave or OK) is. Screens built
// by other parts of the scene are looked for; a screen that is not there has none.
void WireBackKey(Engine& engine, UiNode root, UiManager& ui) {
    struct Way {
        const char* view;
        const char* control;
    };
    // The result screen is listed twice, so it adds two entries, its home button before its
    // leaderboard button, and a search through the list has to expect more than one control for a
    // view.
    const Way WAYS[] = {
        {"themeSelectionView", "themesBackButton"},
        {"searchingOpponentView", "backButton"},
        {"tournamentSearchingOpponentView", "backButton"},
        {"hudScreenView", "leaveButton"},
        {"quickChatView", "quickChatClose"},
        {"playerViewInfo", "profileBack"},
        {"settingsScreenView", "settingsBack"},
        {"winningScreenView", "resultHomeButton"},
        {"winningScreenView", "resultLeaderboardButton"},
        {"resultChatView", "resultChatClose"},
        {"friendsView", "friendsBackButton"},
        {"addFriendView", "addFriendBackButton"},
        {"messagingUIView", "inboxBackButton"},
        {"tournamentEnterInfoView", "tournamentEnterClose"},
        {"leaderboardUIView", "leaderboardBack"},
        {"tournamentRulesPanel", "tournamentRulesClose"},
        {"storeView", "storeBack"},
        {"dailyRewardView", "dailyRewardClose"},
        {"tournamentEndScreen", "claimOkButton"},
        {"opponentProfileView", "closeButton"},
        {"loginScreenView", "loginBackButton"},
        {"signUpScreenView", "signUpBackButton"},
    };
    ViewSystem& views = engine.Views();
    for (const Way& way : WAYS) {
        // Nothing is required here: a view or a control that is not found is passed over without a
        // message. A misspelt name in the table thus shows only as a back key that does nothing on
        // that screen.
        View view = views.Optional(root, way.view);
        // The control is sought only when the view exists, as there is no node to search
        // otherwise. The empty Button then fails the test below, so both cases are skipped in one
        // place.
        auto control = view ? Widget::Optional<Button>(view.Node(), way.control) : Button();
        if (control)
            ui.backControls.emplace_back(view, control);
    }
}

void SetArt(UiManager& ui) {
    // The three lists grow together, which keeps one table's white pieces, black pieces and
    // striker under the same index. Table 0 gets puck_0_white, puck_0_black and striker_0, and
    // each table up to MAX_THEMES_COUNT needs its three files.
    for (int n = 0; n < Constants::MAX_THEMES_COUNT; ++n) {
        ui.pucks.push_back("carrom/pucks/puck_" + std::to_string(n) + "_white.svg");
        ui.blackPucks.push_back("carrom/pucks/puck_" + std::to_string(n) + "_black.svg");
        ui.strikers.push_back("carrom/strikers/striker_" + std::to_string(n) + ".svg");
    }
    for (int n = 0; n < 8; ++n)
        ui.searchingAvatars.push_back("ui/avatars/avatar_" + std::to_string(n) + ".svg");
    ui.chatEmojiImages.assign(std::begin(CHAT_EMOJI), std::end(CHAT_EMOJI));
    ui.flagAtlas = Flags();
    ui.defaultFlagSprite = "🏳️";
    ui.unknownFlagSprite = "🏴";
    ui.themeData = Tables();
    // A turn's warning colours: amber from half time, orange, then the queen's red for the last seconds.
    ui.AllColourForTimer = {Color::Rgb(0xffc23c), Color::Rgb(0xff7a2e), Color::Rgb(0xe8261e)};
}

// Describes the coins that fly from one player's stake to the prize on the search screen.
// BuildGame calls it once for each slot; only the starting point differs, while the layer, the
// coin and the target are the same widgets for both. The start is the slot's betAmount, which
// FindSlot looks up as optional, so a box without that label gives a trail without a start.
UITransformAnimationData StakeTrail(UiNode search, const PlayerHudInfoUI& from) {
    UITransformAnimationData trail;
    trail.animationTime = 1.0f;
    trail.spawnDelta = 0.08f;
    trail.animationParent = Widget::Require<Widget>(search, "searchFxLayer");
    LerpTransformInfo& flight = trail.transformInfo;
    flight.transform_ = Widget::Require<Widget>(search, "searchCoin");
    flight.fromTransform = from.betAmount;
    flight.toTransform = Widget::Require<Widget>(search, "prizeTarget");
    flight.lerpTime = 0.7f;
    flight.maxPositionOffset = 14;
    flight.xLerpFactor = 1;
    flight.yLerpFactor = 0.85f;
    flight.easeX = Ease::InOutQuad;
    flight.easeY = Ease::OutQuad;
    flight.fadeOutCurve = Ease::InQuad;
    flight.isRotated = true;
    return trail;
}

// The prize of a one-against-one match flying to the winner: a longer, denser trail than the stakes', which the
// result's count-down follows. Where it goes is the winner's picture, set by the result screen.
UITransformAnimationData PrizeTrail(UiNode result) {
    UITransformAnimationData trail;
    // Against the stakes' 1.0 and 0.08 these two values make the longer and denser trail: 1.6 /
    // 0.07 is about 22 steps, where 1.0 / 0.08 is about 12.
    trail.animationTime = 1.6f;
    trail.spawnDelta = 0.07f;
    trail.animationParent = Widget::Require<Widget>(result, "winFxLayer");
    LerpTransformInfo& flight = trail.transformInfo;
    flight.transform_ = Widget::Require<Widget>(result, "winCoin");
    flight.fromTransform = Widget::Require<Widget>(result, "winPrizeSource");
    flight.lerpTime = 0.8f;
    flight.maxPositionOffset = 18;
    flight.xLerpFactor = 1;
    flight.yLerpFactor = 0.8f;
    flight.easeX = Ease::InOutQuad;
    flight.easeY = Ease::OutQuad;
    flight.fadeOutCurve = Ease::InQuad;
    flight.isRotated = true;
    return trail;
}

// The developer's connectivity panel, shown from the start when the settings ask for it.
void AddConnectivityPanel(Scene& scene, UiNode root, UiManager& ui) {
    // Returning before the first lookup means that, with the setting off, the view need not
    // contain the panel at all and no object is made for it.
    if (!Deployment().Flag("diagnostics.connectivityPanel"))
        return;
    auto panelNode = Widget::Require<Widget>(root, "connectivityPanel");
    UiNode node = panelNode.Node();
    auto& panel = scene.CreateObject("ConnectivityPanel").AddComponent<Zelvik::Example>();
    panel.isConnectedText = Widget::Require<Label>(node, "isConnectedText");
    panel.networkTypeText = Widget::Require<Label>(node, "networkTypeText");
    panel.connectionTypeText = Widget::Require<Label>(node, "connectionTypeText");
    panel.statusText = Widget::Require<Label>(node, "statusText");
    panel.networkSpeedText = Widget::Require<Label>(node, "networkSpeedText");
    // Writes to the same list as WireControls, so the handles, and the actions with them, outlive
    // this function.
    ButtonWiring wire(ui.controls);
    wire(node, "checkInternetButton", [&panel] { panel.CheckInternet(); });
    wire(node, "networkTypeButton", [&panel] { panel.NetworkType(); });
    wire(node, "connectionTypeButton", [&panel] { panel.ConnectionType(); });
    wire(node, "networkSpeedButton", [&panel] { panel.NetworkSpeed(); });
    wire(node, "authenticateButton", [&panel] { panel.Authenticate(); });
    // Closing only hides the panel; its component stays in the scene, which the other buttons'
    // references to it depend on.
    wire(node, "connectivityPanelClose", [panelNode] { panelNode.SetActive(false); });
    panelNode.SetActive(true);
}

} // namespace

// Puts the scene together in an order that matters: services, socket and hub, then the screens,
// then the parts that use the screens' handles, and last the first navigation. Objects belong to
// the scene; the pointers exchanged here only refer to them, so they are valid as long as the
// scene is.
void BuildGame(Scene& scene) {
    Engine& engine = scene.GetEngine();
    UiNode root = scene.ViewRoot();
    LocalizationManager& localization = AddLocalization(scene);
    // The account and app services, the connectivity watcher first among them, wake before the hub.
    AccountServices services = AddAccountServices(scene);
    // The socket client wakes before the hub, which takes it as it wakes.
    Object& socketObject = scene.CreateObject("SocketManager");
    socketObject.AddComponent<SocketIOComponent>().url = Deployment().Text("services");
    socketObject.AddComponent<SocketManager>();
    MatchObjects match = AddMatch(scene);
    GameManager& hub = match.hub;
    // AddMatch is given nothing but the scene, so the hub receives the services by assignment once
    // it exists.
    hub.signInManager = &services.signInManager;
    hub.remoteValuesManager = &services.remoteValuesManager;
    hub.firebaseHandler = &services.firebaseHandler;
    hub.appleSignInHandler = &services.appleSignInHandler;
    LocalizeLabels(scene, localization);

    Object& screens = scene.CreateObject("UiManager");
    auto& ui = screens.AddComponent<UiManager>();
    auto& effects = screens.AddComponent<UIFxManager>();
    hub.uiManager = &ui;
    hub.uiFxManager = &effects;

    // The art comes before the wiring because WireControls takes the number and the labels of its
    // emoji buttons from the list filled here.
    SetArt(ui);
    FindScreens(engine, root, ui);
    std::vector<Route> graph = Graph();
    // The other screens' routes are joined to this file's own first, so that the view system
    // receives the graph whole in a single call.
    for (Route& route : MetaRoutes())
        graph.push_back(std::move(route));
    engine.Views().SetGraph(std::move(graph));
    WireControls(engine, root, ui);
    BuildHomeScreens(scene, ui, hub, services);
    // Before the meta screens, which wrap the account screens' logout.
    WireAccountScreens(engine, root, ui, services);
    SocialParts social = AddSocial(scene, hub, ui);
    MetaParts meta = AddMeta(scene, hub, ui, services.signInManager);
    // The leaderboard comes from AddMeta and the friends from AddSocial, so the two can be linked
    // only after both have returned.
    meta.leaderboard.friends = &social.friendUiManager;
    meta.leaderboard.friendSystem = &social.friendSystem;

    auto& tick = scene.CreateObject("TimerTick").AddComponent<AudioSource>();
    tick.clip = {"sounds/timer_tick.wav"};
    // The sound repeats by itself, so whoever starts it must also stop it when the turn ends.
    tick.loop = true;
    ui.TimerTickingSource = &tick;

    ui.match = &match.screensLink;
    // What is stored is a function that subscribes, not a subscription. The audio manager is
    // therefore looked up when the function is run, and if there is none then, an empty
    // Subscription is returned and no volumes are heard.
    ui.enabledSubscriptions.push_back([&hub](UiManager& screens) {
        return hub.audioManager ? hub.audioManager->onVolumesRead.Add(
                                      [&screens](float sfx, float music) { screens.UpdateAudioUI(sfx, music); })
                                : Subscription{};
    });
    // The same pattern as above: the handler is tested when the subscription is made, not while
    // the scene is being built.
    ui.enabledSubscriptions.push_back([&hub](UiManager& screens) {
        return hub.gamePlayHandler
                   ? hub.gamePlayHandler->EventKickAllPlayer.Add([&screens] { screens.OnEventKickAllPlayer(); })
                   : Subscription{};
    });
    // The result screen's quick chat goes to the other player over the socket, and comes back the same way.
    ui.sendChatToServer = [&ui](int index, bool isText) {
        // The opponent is asked for at each message, so a message goes to the current one. With no
        // socket manager or no opponent it is dropped without notice. A call with (2, false) sends
        // the opponent's id, 2 and false.
        std::string opponent = ui.OpponentId();
        if (SocketManager::Instance && !opponent.empty())
            SocketManager::Instance->SendChatToServer({opponent, index, isText});
    };
    // Only the opponent of the match the chat belongs to is heard (the screens check the sender).
    ui.lifeSubscriptions.push_back([](UiManager& screens) {
        if (!SocketManager::Instance)
            return Subscription{};
        return SocketManager::Instance->onChatMessageReceived.Add([&screens](const SocketChatMessage& chat) {
            screens.OnSocketChatMessageReceived(chat.index, chat.isText, chat.from);
        });
    });
    // An operator's answer in the support chat, told on the match screen.
    ui.enabledSubscriptions.push_back([](UiManager& screens) {
        if (!SocketManager::Instance)
            return Subscription{};
        return SocketManager::Instance->onMessageReceived.Add(
            [&screens](const SocketRecievedMessage& message) { screens.OnSocketMessageReceived(message.value); });
    });
    // The match is left out of the setup and so stays null; ConnectBoard supplies it right
    // afterwards. The slider handles are copied here, local player's first, which is why the match
    // screen must have been found already.
    BoardParts board =
        BuildBoard(scene, {.screens = &ui,
                           .effects = &effects,
                           .sliders = {ui.hUDScreenUI.playerStrikerSlider, ui.hUDScreenUI.opponentStrikerSlider},
                           .drawComputerLines = Deployment().Flag("carrom.computerLines")});
    ConnectBoard(hub, board);
    // The board and its shadow are sprites drawn by the board's camera, unlike the theme's
    // background, which is an Image in the match screen's view that FindScreens set.
    ui.gameplayTheme.carromBoard = board.picture;
    ui.gameplayTheme.carromBoardBorder = board.shadow;
    Camera& camera = *board.camera;
    hub.playerCamera = camera.GetObject();

    UiNode hudNode = ui.hUDScreenUI.hudScreenView.Node();
    effects.coins = {Widget::Require<Widget>(hudNode, "hudCoin")};
    // The pictures are listed in slot order, so an index into playerHUDs means the same player as
    // one into playerHudInfoUIs.
    effects.playerHUDs = {ui.hUDScreenUI.playerHudInfoUIs[0].playerAvatar,
                          ui.hUDScreenUI.playerHudInfoUIs[1].playerAvatar};
    effects.hudPanel = Widget::Require<Widget>(hudNode, "hudFxLayer");
    effects.masterCanvas = Widget(root, "game");
    effects.mainCamera = &camera;
    effects.match = &match.screensLink;
    UiNode searchNode = ui.searchingOpponentUI.searchingOpponentView.Node();
    // Adds one trail per slot in the slots' order, so a player's trail has the same index as the
    // player's box.
    for (const PlayerHudInfoUI& slot : ui.searchingOpponentUI.playerHudInfoUIs)
        ui.searchingOpponentUI.coinAnimationData.push_back(
            std::make_shared<UITransformAnimationData>(StakeTrail(searchNode, slot)));

    ui.winningScreenUI.coinAnimationData =
        std::make_shared<UITransformAnimationData>(PrizeTrail(ui.winningScreenUI.winningScreenView.Node()));

    // The load-test player: idle unless automated play is set.
    auto& tester = scene.CreateObject("AutomatedTester").AddComponent<AutomatedTester>();
    tester.signInManager = &services.signInManager;
    tester.commandLine = Deployment().Text("loadTest.copy");
    tester.emailDomain = Deployment().Text("loadTest.emailDomain");
    tester.PASS = Deployment().Text("loadTest.password");

    AddConnectivityPanel(scene, root, ui);
    // This waits until the social and meta screens have been added, because a screen that cannot
    // be found at this moment is left without a back control.
    WireBackKey(engine, root, ui);

    // What the sign-in shows once it knows the player; until then the guest of this device.
    ui.UpdateUserDetails();
    ui.UpdateUserPhoto();
    // Comes last, when the graph is set and the name and picture are filled in. Its route shows
    // the home view with the two info bars and hides the other views, which gives the scene its
    // first screen.
    engine.Views().Send(Constants::SHOW_HOME_SCREEN_GE);
}

} // namespace Vantoro::Scenes
