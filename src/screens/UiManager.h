#pragma once
// The one component that drives every carrom screen. It lives beside the hub, which is how the rest of the app
// reaches it (GameManager::Instance->uiManager). It holds one record of widget handles per screen, the two shared
// popups, the loader overlay and the art the screens share; while it is enabled it answers the app's events and the
// back key; and it moves between screens by navigation events, whose graph the game scene gives.
//
// Its operations are spread over one file per concern: UiManager.cpp (the frame: loader, events, back key,
// lookups), Home.cpp, Search.cpp, Hud.cpp, Chat.cpp, Result.cpp and ProfilePicture.cpp. What it needs of the
// match and the hub goes through `match` (MatchLink.h).
//
// Names and texts that come from players or the operators are shown literally (Label::SetText, or MarkupLiteral
// inside a popup's markup); numbers that come from outside (tables, items, chat phrases) are range-checked.

#include "core/PlayerProfileData.h"
#include "core/Popup.h"
#include "core/SignIn.h"
#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Widgets.h"
#include "match/GameModes.h"
#include "match/rooms/RoomClient.h"
#include "meta/tournaments/LeaderBoardUsers.h"
#include "screens/MatchLink.h"
#include "screens/ThemeData.h"
#include "services/social/FriendRecords.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Vantoro {
class AdsManager;
class OpponentProfile;
class Texture;
struct SignInCallBackData;
} // namespace Vantoro

namespace Vantoro::Carrom {

enum class UserType;
enum class TournamentMode;
class PlayerData;
struct UITransformAnimationData;
struct RoomData;

struct LoginScreenUI {
    View loginScreenView;
    InputField emailField;
    InputField passwordField;
    Button backButton;
};

struct SignUpScreenUI {
    View signUpScreenView;
    InputField nameField;
    InputField emailField;
    InputField passwordField;
    InputField confirmPasswordField;
};

struct MainScreenUI {
    View mainScreenView;
    Button playOffline;
    Widget oneVoneButton;
    Widget playWithFriendsButton;
    Widget tournamentButton;
    Widget freeCoinsButton;
    Label tournamentTimer;
    Label tournamentTimer1vs1;
    Widget timer;
    Widget timer1vs1;
    CanvasGroup messageMarqueeCanvasGroup;
    Label billboardText;
};

// The table choice: one table shown at a time, its board, name, fee and prize, with arrows to the others and Play.
struct ThemeSelectionUI {
    View themeSelectionView;
    Image tableBoard;
    Label themeTitle;
    Label prizeMoney;
    Label entryFee;
    Button playButton;
    Widget previousTable;
    Widget nextTable;
};

struct InfoBarUI {
    View infoBarView;
    Label playerCoins;
};

struct PlayerInfoBarUI {
    View playerInfoView;
    Label playerName;
    Image playerPhoto;
    Label levelText;
    Slider xpValueSlider;
};

// The own profile screen.
struct PlayerViewInfoUI {
    View playerViewInfo;
    Label playerName;
    Label playerUsername;
    Label userLevel;
    Slider experienceSlider;
    Image playerPhoto;
    Label playerTotalGold;
    Image playerStriker;
    Image playerPuck;
    Label countryFlagImage;
    Label countryFlagMaskImage;
    Label gamesWonCount;
    Label WinRateCount;
    Label CurrentWinStreak;
    Label BestWinStreakCount;
    Label tournamentsPlayedCount;
    Label lastTournamentRank;
    Label bestTournamentRank;
    Label tournamentsWonCount;
};

struct SettingsScreenUI {
    View settingsScreenView;
    Slider sfxSlider;
    Slider musicSlider;
    Button facebookButton;
    Label facebookButtonText;
    Button googleButton;
    Label googleButtonText;
    Widget accountsTab;
    Widget infoTab;
    Button practiceButton;
    Button goOnlineButton;
    Label versionText;
};

// One player's slot on the match, search and result screens. Slot 0 is the local player's.
struct PlayerHudInfoUI {
    Label playerName;
    Image playerAvatar;
    std::array<Image, 3> avatars;
    Label playerScore;
    Image playerCarromMenImage;
    Toggle queenToggle;
    Image playerTimer;
    Widget winnerPanel1vs1;
    Widget winnerPanelTournament;
    Label playerLevel;
    Label betAmount;
    Widget content;
    Widget scrollAvatarParent;
    Widget chatBubble;
    Label chatText;
    Widget chatBubbleEmoji;
    Label chatEmoji;
};

struct HUDScreenUI {
    View hudScreenView;
    Image sliderHandle;
    Widget prizeImage;
    Label prizeMoney;
    std::array<PlayerHudInfoUI, 2> playerHudInfoUIs;
    Weak<SpriteRenderer> strikerGlow;
    Weak<SpriteRenderer> strikerGlow2;
    Slider playerStrikerSlider;
    Slider opponentStrikerSlider;
    std::array<CanvasGroup, 2> strikerSlidersCanvasGroups;
    Button chatButton;
    Button playerProfileButton;
    Button player2ProfileButton;
    // The voice line: its switches, and the microphone with its ripple, shown online.
    std::vector<Toggle> voiceChat;
    Widget micRipple;
    Widget micPicture;
    View popupMessageView;
    Label popupMessageText;
};

// The board's dressing for a table: the room behind the board is a picture of the match screen, the board and its
// shadow are sprites of the match.
struct GameplayTheme {
    Image gameplayBackground;
    Weak<SpriteRenderer> carromBoard;
    Weak<SpriteRenderer> carromBoardBorder;
};

struct WinningScreenUI {
    View winningScreenView;
    std::array<PlayerHudInfoUI, 2> playerHudInfoUIs;
    Image themeTitle;
    // Says to this phone's player how the match went.
    Label resultHeadline;
    Label winAmountText;
    Widget coinsPanel;
    Widget buttons;
    Button rematchButton;
    Button homeButton;
    // In place of home after a match of the pro tournament, where the way out leads.
    Button leaderboardButton;
    // The quick chat with the other player, and the key that opens it.
    Button chatButton;
    View chatView;
    Widget title1vs1;
    Widget titleTournament;
    // The prize's coins flying from the prize to the winner's picture; the sequence sets where they go.
    std::shared_ptr<UITransformAnimationData> coinAnimationData;
};

// The player's final place in an ended tournament.
struct TournamentEndScreenUI {
    View tournamentEndScreen;
    Widget tournamentProLogo;
    Widget tournament1vs1Logo;
    Label playerName;
    Image playerImage;
    Label playerPoints;
    Image playerRankImage;
    Label playerRank;
    Label playerWinnings;
    Button claimOkButton;
    Label claimButtonText;
    // The medals of the first three places, and the one of every place after them.
    std::array<std::string, 4> rankBGImages;
};

struct SearchingOpponentUI {
    View searchingOpponentView;
    Label prizeMoney;
    Image themeTitle;
    View themeTitleUIView;
    std::array<PlayerHudInfoUI, 2> playerHudInfoUIs;
    Widget searchingPanel;
    Widget coinPanel;
    Widget vsPanel;
    // The stakes' coins flying into the prize, one trail per entry.
    std::vector<std::shared_ptr<UITransformAnimationData>> coinAnimationData;
    Button backButton;
};

// The tournament's search screen has the same shape, without stakes, prize or coins, so one code fills both.
using TournamentSearchingOpponentUI = SearchingOpponentUI;

// The tournament's result is shown on the same screen as the one-against-one's, with the same quick chat.
struct TournamentWinScreenUI {
    View winningScreenView;
    View chatView;
};

// One place's quick-chat bubbles: a text and an emoji bubble per display slot.
struct ChatBubbleText {
    Widget bubble;
    Label chatText;
};
struct ChatBubbleEmoji {
    Widget bubble;
    Label chatImage;
};
struct ChatBubbles {
    ChatBubbleText textBubble;
    ChatBubbleEmoji emojiBubble;
};
struct ChatBubbleGroup {
    std::array<ChatBubbles, 2> bothPlayerChatBubbles;
};

class UiManager : public Component {
public:
    // Pixels: the longer side of an own picture once picked, which keeps an upload small.
    static constexpr int PICTURE_SIDE = 256;
    // Seconds: the billboard waits this long before it fades in, and fades in over FADE.
    static constexpr float BILLBOARD_WAIT = 1;
    static constexpr float BILLBOARD_FADE = 2;

    // Shared dialogs and the loader overlay. Both loaders show one caption.
    Popup popup;
    Popup popupBig;
    View loaderScreen;
    View loaderScreenTransparent;
    Label loadingScreenText;
    Label loadingScreenTextTransparent;

    // Art: files below assets/, drawn as sprites or pictures. Flags are emoji, drawn with the emoji font.
    // The picture shown when a player has none; readable as pixels.
    std::shared_ptr<Texture> defaultProfilePic;
    std::string unknownFlagSprite;
    // The coin designs in white, by item number, and the same designs in black.
    std::vector<std::string> pucks;
    std::vector<std::string> blackPucks;
    std::vector<std::string> strikers;
    // The country codes the emoji font has a flag for.
    std::set<std::string, std::less<>> flagAtlas;
    std::string defaultFlagSprite;
    std::vector<std::string> searchingAvatars;
    std::vector<std::string> chatEmojiImages;
    std::vector<ThemeData> themeData;
    // The store's own pictures of its items, when the store is there.
    const std::vector<std::string>* storePuckSprites = nullptr;
    const std::vector<std::string>* storeStrikerSprites = nullptr;

    // The daily reward, off until a sign-in switches it on; switching it on again shows the day's reward anew.
    Weak<Object> DailyRewardedScreen;
    // Shows the match's address, where the scene has the label.
    Label port_IPText;
    // The advertisements, when the scene has them.
    AdsManager* adManager = nullptr;
    // The opponent's card, which the match fills when the opponent's record arrives, when the scene has it.
    OpponentProfile* opponentProfile = nullptr;
    // Web pages the settings screen opens: the prize terms (behind both the privacy and the terms button) and the
    // store's list of the publisher's apps. Only http and https addresses are opened.
    std::string prizeTermsUrl;
    std::string moreGamesUrl;
    // The share sheet's text beside the screenshot.
    std::string shareText;
    // The account screens' logout (sign out, forget the player, back to the sign-in view) and their retry of the
    // connection, which the logout question and the hub's account popups hand over to.
    std::function<void()> logoutGame;
    std::function<void(bool isConnected)> internetRetry;

    // The match HUD's timers and the tick of a turn's last seconds.
    std::array<Color, 3> AllColourForTimer;
    Weak<AudioSource> TimerTickingSource;
    Image slider1;
    Image slider2;
    Widget waitingForOpponentTextGameobject;
    std::array<ChatBubbleGroup, 3> chatBubbles;
    bool showSocketMessageContentInGame = false;
    float searchImagesScrollSpeed = 4;

    LoginScreenUI loginScreenUI;
    SignUpScreenUI signUpScreenUI;
    MainScreenUI mainScreenUI;
    ThemeSelectionUI themeSelectionUI;
    InfoBarUI infoBarUI;
    PlayerInfoBarUI playerInfoBarUI;
    PlayerViewInfoUI playerViewInfoUI;
    SettingsScreenUI settingsScreenUI;
    // The support chat's own picture, set by the inbox when the scene has one.
    std::function<void(std::shared_ptr<Texture>)> setMyDP;
    HUDScreenUI hUDScreenUI;
    GameplayTheme gameplayTheme;
    WinningScreenUI winningScreenUI;
    SearchingOpponentUI searchingOpponentUI;
    TournamentSearchingOpponentUI tournamentSearchingOpponentUI;
    TournamentWinScreenUI tournamentWinScreenUI;
    TournamentEndScreenUI tournamentEndScreenUI;
    // Tournament end rewards waiting to be shown, oldest first, and whether one is on screen.
    std::deque<std::pair<LeaderBoardUsers, TournamentMode>> endReawrdScreen;
    bool isFirstValueDeque = false;

    // The buttons the scene wires that no screen record holds: a button's actions live as long as a handle of it.
    std::vector<Button> controls;
    // Each screen's way back, which the back key takes as a tap would: the view and its back arrow (or close,
    // leave or OK button). The key takes the one of the view shown last that is up and whose control is there to
    // tap; nothing while the loader or the shared popups hold the screen, and on home and the sign-in form it asks
    // whether to quit.
    std::vector<std::pair<View, Button>> backControls;

    // The match, the hub's match steps, the room layer and the match sounds; a match that isn't there until set.
    MatchLink* match = nullptr;
    // The advertising side of quitting, set when advertising exists: shows the quit interstitial and runs done
    // whatever its result, or answers false when the rules fetched ask for none. Unset, quitting quits at once.
    std::function<bool(std::function<void()> done)> quitInterstitial;
    // Events whose sources are built elsewhere: each entry subscribes one handler of this component when it is
    // enabled, and the subscription it returns ends when the component is disabled.
    std::vector<std::function<Subscription(UiManager&)>> enabledSubscriptions;
    // The same, added once when the component first starts and kept for its life (the socket's chat).
    std::vector<std::function<Subscription(UiManager&)>> lifeSubscriptions;

    // Run-time state.
    bool isOfflineMode = false;
    bool IsRematch = false;
    bool isChallengingFriend = false;
    bool isPlayerKicked = false;
    bool IsSoundPlaying = false;
    bool CanPlayTimer = false;
    int currentSelectedTheme = 0;
    int currentTournamentTheme = 0;
    int counterSearchText = 0;
    float playTime = 0;
    // The last wait for the room service ran out.
    bool joinPhotonFailed = false;
    // The opponent's picture, absent until set.
    std::shared_ptr<Texture> OpponentAvatar;
    // From a completed sign-in to the first version answer without an update, which shows the home screen.
    bool isSigningIn = false;
    bool isAppOpenedThroughNotification = false;
    LinkType linkType = LinkType::FACEBOOK;
    std::optional<PlayerProfileData> linkAccountData;
    // The network kind of the last connectivity report; NONE until the first.
    int networkType = 0;
    std::optional<FriendNotificationData> friendNotificationData;
    // Where the update prompt sends the player.
    std::string storePageUrl;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPause(bool paused) override;

    // The frame (UiManager.cpp).
    void ToggleLoading(bool show, bool isTransparent = false, std::string loadingText = {});
    void ShowHomeScreen();
    // Holds the loader up for waitTime seconds, whatever lowers it meanwhile.
    Routine Wait(float waitTime);
    // A coin-design or striker picture; an item number outside the list gives the first (the default design).
    std::string GetSprite(int index, bool isStriker, bool isStore) const;
    // A coin design in the colour a seat plays.
    std::string PuckSprite(int index, bool black) const;
    // The flag emoji of a country code, or the default flag.
    std::string FlagSprite(std::string_view CountryCode) const;
    // Downloads a picture and hands it over as Base64 PNG text: (false, "") to the first callback on a failure,
    // (true, text) to the first and (true, text, ID) to the second on success. Either callback may be empty. Only
    // http and https links are fetched.
    void GetProfilePic(std::string url, std::function<void(bool, std::string)> callback,
                       std::function<void(bool, std::string, std::string)> callback2, std::string ID);

    // Home (Home.cpp).
    void UpdateUserDetails();
    void UpdateUserCoins();
    void UpdateUserPhoto();
    void OnScrollPageChanged(int page);

    // Table choice and the room join (Themes.cpp).
    // How many tables the choice offers: those with a stake (the tournament table is not chosen here).
    int ChoosableTables() const;
    void OneVsOne();
    // The friends screen asks to challenge a friend: the table is chosen here, and handed back to it.
    void OnChallengeFriend();
    // Shows table `page` on the table screen and makes it the chosen one.
    void ShowTable(int page);
    void SelectTheme(int theme);
    void PlayOnline();
    // The match service's answer to a search: the room to join, or none when the search failed.
    void OnMatchFound(const RoomData* roomData);
    Routine WaitUntilConnectedToPhoton(std::function<void()> afterJoinLooby);
    void FailedToConnectToPhoton();
    // Abandons the search: leaves a joined room and stops the waits that would start a match.
    void CancelMatchmaking();
    Routine RestartMatchmaking();
    // The custom properties of a match's room, in the order the room service lists them. Both phones know the table
    // already, so themeIndex is not among them.
    static NetworkManagement::RoomProperties getRoomProperties(int themeIndex, bool isTounamentMatch,
                                                               bool isPrivateMatch);
    // The stake and kind of the match wanted, on the local player's record of the room layer, when it has one.
    void UpdatePrize(int prize, bool isTounamentMatch, bool isPrivateMatch);
    // Stops the wait for the room service and a pending restart of the search.
    void StopMatchmakingWaits();
    void StartGame(bool isOffline);
    // The home screen's mode buttons, billboard, tournament timers and the 1-vs-1 button's rest after a match.
    void OnGameModeFetched(bool isTournamentOnly);
    void EnableOneVsOneButtonAfterWait(float waitTime);
    void UpdateBillboardMessage(const std::string& message);
    void UpdateTournamentTimer(const std::string& timeRemaining, TournamentMode mode);
    void UpdateTournamentButton(bool isActive);
    void UpdateOneVsOneButton(bool isActive);
    // The advertisements on the screens: the interstitial after app starts, the banner kept to matches, the rewarded
    // video the free-coins button asks for.
    void ForLoginAds();
    void OnBannerAdLoaded();
    void ShowRewardedAd();
    void HideBanner();

    // The own profile and the screenshot share (Profile.cpp).
    // The own profile: a screen of its own from home, and over the match from the match screen, which it leaves
    // running behind it.
    void ShowPlayerProfile();
    // The opponent's card, over the match.
    void ShowOpponentPlayerProfile();
    // The own profile's way back: to the match it was opened over, else home.
    void CloseProfile();
    // Fills the own profile screen from a record: the current player's when data is null.
    void UpdateProfileScreen(const PlayerData* data = nullptr);
    // Re-reads the own record from the back end; a failure changes nothing.
    void UpdatePlayerInfo();
    // A new own picture from the gallery, scaled to at most PICTURE_SIDE and uploaded.
    void OnProfileClicked();
    void ShareScreen();
    void ShowIPPort(const std::string& text);

    // The settings screen (Settings.cpp).
    void UpdateSettingsScreenUI();
    void SetBuildVersionText();
    void UpdateAudioUI(float sfx, float music);
    void OnPrivacyPolicyClick();
    void OnTermsAndConditionsClick();
    void MoreGameButton();
    // Asks before logging out; OK hands over to logoutGame.
    void ShowLogoutPopup();
    // Opens an address only when it is an http or https link.
    static bool OpenWebLink(const std::string& url);

    // Opponent search (Search.cpp).
    void ShowSearchOpponentScreen();
    void OnOpponentFound(const std::vector<SeatInfo>& playerInfos, int betAmount);
    void OnSearchScreenExit();
    void OnSearchScreenHide(float hideStartTime);
    void ResetOpponentUI();
    void UpdateOpponentUIDetails(const std::string& playerName, const std::shared_ptr<Texture>& opponentPic);
    void SetOppenentImage(bool IsSuccesful, const std::string& Image);
    void OnClientDisconnected();
    void StopAvatarAnim();
    void AnimateSearchingText(float time, Label label);

    // Match HUD (Hud.cpp).
    void LoadGamePlayTheme(int themeIndex, UserType userType);
    void UpdatePlayerTimer(int id, float fillAmmount);
    void SetPlayTime(float time01);
    // The own and the opponent's timer bars: the bar of the side whose turn it is shows the fill left.
    void OnUpdateTime(float fill);
    void EndTime();
    void OnTurnEnd();
    void SetTimerTickSound(bool SetTo);
    void UpdateScore();
    void UpdateScoreBoard();
    void UpdatePlayerInfoBox(const PlayerHudInfoUI& playerHudInfoUI, const std::vector<SeatInfo>& players, int index,
                             bool updateUiIndex);
    void OnJoinedAsSpectator();
    void TogglePlayerSlider(bool IsEnable);
    void ChangeSliderStriker(bool IsEnable);
    void OnIsTournamentSet(bool val);
    void StopGame();
    void OnExitMultiplayer();
    void EndGame();
    // A support message arrived: the HUD's toast, during a match.
    void OnSocketMessageReceived(const std::string& value);
    void ShowWaitingForOpponentMessage(bool show);

    // Quick chat (Chat.cpp).
    void ShowHUDChatText(int index);
    void ShowHUDChatEmoji(int index);
    void ShowOneVOneChatText(int index);
    void ShowOneVOneChatEmoji(int index);
    void ShowTournamentWinChatText(int index);
    void ShowTournamentWinChatEmoji(int index);
    void ShowChatText(int index, ChatBoxLocation location);
    void ShowChatEmoji(int index, ChatBoxLocation location);
    // Sends a result-screen phrase or emoji over the socket; set by the socket client's builder.
    std::function<void(int index, bool isText)> sendChatToServer;
    void CmdShowChat(int index, bool isText);
    void ShowChatbox(int playerIndex, bool isText, int index, ChatBoxLocation chatLocation);
    // A phrase or emoji from another player over the socket: shown on the result screen, and only from the player
    // just played.
    void OnSocketChatMessageReceived(int index, bool isText, const std::string& from);
    // The id of the player this phone just played, whom the result screen's chat talks to: his card's, or his
    // seat's when the card has none.
    std::string OpponentId() const;
    std::string chatOpponentId;
    // The result screen's chat key: the picker of phrases and emoji, over the result.
    void OpenResultChat();
    // A phrase or emoji chosen on the result screen, by the kind of match just played.
    void ShowResultChat(int index, bool isText);

    // The way home (Result.cpp).
    void OnExitGame();
    // The way out of the match just played leads to the tournament's leaderboard rather than home.
    bool ExitLeadsToLeaderboard() const;
    void GoToMainMenu();
    // The end of a match that is not practice: the result screen, which pays the winner's own phone.
    void ShowGameWin(const std::vector<SeatInfo>& playerList, int winIndex, int pucksCount);
    void SetRematchButtonInteractablity(const std::vector<SeatInfo>& playerList);
    // The rematch button: asks the opponent for another match at the same table.
    void RematchSingle();
    // A tournament's end result for the player: shown at once when nothing else is and no match runs, else queued.
    void ShowTournamentEndReawrdScreenInQueue(LeaderBoardUsers data, TournamentMode tournamentMode);
    void ShowTournamentEndReawrdScreen(const LeaderBoardUsers& data, TournamentMode tournamentMode);
    // A control of the tournament screens: the next queued end reward, unless one is on screen.
    void ResetTouranmentMode();
    void HideTournamentEndScreen();

    // The quit step of the exit question.
    void QuitGame();

    // Sign-in and account screens (Accounts.cpp).
    void OnStartVerifySession();
    void OnTryVerify(bool isVerifying);
    void OnVerifySession(bool ok);
    void OnSignInComplete(bool ok, const std::string& responseType);
    void LoginWithEmail();
    void SignUpWithEmail();
    void ForgotPassword();
    void OnForgotPassword(bool ok, const std::string& text);
    // Silently: the start's Play Games sign-in, which asks nothing where it can.
    void SocialLogin(SignIn signIn, bool silently = false);
    void CheckLinkwithSocial(LinkType sign);
    void OnGetSocialDetails(bool ok, const PlayerProfileData& details);
    void OnLinkCheck(bool ok, bool verified, const SignInCallBackData& reply);
    void OnLinkCompleted(bool ok, const SignInCallBackData& reply);
    void OnAppleLogin(bool ok);
    void LogoutGame();
    // The settings screen's account buttons ("Link with" or "Linked with") and the sign-in form's way back, after
    // every change of who is playing.
    void UpdateAccountButtons();
    void SetupOfflineUI();
    // The mode buttons that need the services: the tournament's is kept but disabled offline, the free coins' hidden.
    void ShowOnlineButtons(bool online);
    // Play Offline at the start: the offline profile, the offline buttons, home.
    void PlayOfflineFromStart();

    // Connectivity, the update prompt and the entry through a notification (Connectivity.cpp).
    void OnInternetStateChanged(const std::string& status);
    void OnInternetRetry(bool isConn);
    void OnGameUpdateAvailable(bool isUpdateAvailable, bool isMajor);
    void UpdateGame();
    void OnAppThroughNotification(const FriendNotificationData& data);
    void OnNotificationClicked();
    void OpenChallengesScreen();
    void OnApplicationResume();
    void OnEventKickAllPlayer() { isPlayerKicked = true; }
    // The carrom screens do not act on the maintenance flag.
    void OnUnderMaintainenceChecked(bool) {}

private:
    // The join step once the room service is ready: the board drawn, the player's properties, the room joined.
    void JoinFoundRoom(const std::string& room);
    Routine FetchProfilePic(std::string url, std::function<void(bool, std::string)> callback,
                            std::function<void(bool, std::string, std::string)> callback2, std::string ID);
    Routine ScrollSearchingAvatars(PlayerHudInfoUI slot);
    Routine CycleSearchingText(float time, Label label);
    Routine OpponentFoundRoutine(int betAmount, float wait);
    Routine ReturnToSearchingPanel(float hideStartTime);
    Routine FadeStrikerSlider(float target);
    Routine HideChatbox(int index, ChatBoxLocation chatLocation);
    Routine FadeBillboard(float wait);
    Routine ReenableOneVsOne(float waitTime);
    Routine CaptureAndShare();
    Routine ResultSequence(std::vector<SeatInfo> playerList, int winIndex, int pucksCount);
    void Payout(const std::vector<SeatInfo>& playerList, int winIndex, bool thisPhoneWon, std::int64_t prize);
    void ClaimEndReward(TournamentMode mode);
    void UpdateTimerColour(const Image& bar, float fill, bool whiteOnEdge);
    // The controls of a match with another phone: the microphone and the two players' cards.
    void ShowOnlineMatchControls(bool player);

    void SignInUser();
    void ShowStartPrompt();
    void ShowSignInRefusal(const std::string& type);
    std::string LinkPhoto() const;
    Routine RetryAfter(float seconds);
    Routine HandleNotificationWhenSet();
    void JoinAcceptedChallenge(const FriendNotificationData& data);
    void ShowUpdatePrompt(bool isMajor);
    void GoOnAfterVersionCheck();
    // The update prompt sent the player to the store page; the prompt is asked again when the app comes back.
    std::optional<bool> updateAwayMajor;
    void BackKey();
    MatchLink& Match();

    Subscriptions whileEnabled;
    Subscriptions forLife;
    // The colour each timer bar shows, which the next frame's colour moves on from.
    std::map<UiNode, Color> barColours;
    RoutineHandle playerAvatarCoroutine;
    RoutineHandle searchAvatarCoroutine;
    RoutineHandle searchTextCoroutine;
    RoutineHandle opponentFoundCoroutine;
    RoutineHandle opponentTimerCoroutine;
    RoutineHandle photonWaitCoroutine;
    RoutineHandle restartMatchmakingCoroutine;
    RoutineHandle searchHideCoroutine;
    RoutineHandle myChatCoroutine;
    RoutineHandle opponentChatCoroutine;
    RoutineHandle SliderDisableCour;
    RoutineHandle gameWinCoroutine;
    RoutineHandle billboardCoroutine;
    RoutineHandle oneVsOneCoroutine;
    RoutineHandle notificationClickCoroutine;
};

} // namespace Vantoro::Carrom
