/*
 * Gives the rest of the app one compile-time definition for each shared name, number and text.
 * Being inline constexpr, the values are the same objects in every source file that includes them
 * and need no start-up order. The string views point at literals, which live as long as the
 * program, so they can be kept or passed on without copying. Some values are matched against data
 * outside the code, such as stored settings, room properties, event codes and scene names, and
 * changing one breaks that match; the display texts can be reworded more freely, as long as their
 * placeholders and markup stay whole.
 */
#pragma once
// The app's named constants: stored-setting keys and file names, room and player property keys and realtime event
// codes, remote-configuration keys, the back end's reason codes, navigation event names, tags, layers and cushion
// names, board numbers, and the texts of popups, buttons and notices. Stored keys, tags and layers are spelled
// letter for letter as stored files and scene data use them ("CURR_BITCH", "Graund"), so they must not be
// corrected. Texts may carry label markup (<b>, <u>, <size=25>) and line breaks.
//
// The deployment's addresses (the back end, the store pages, the terms page) are settings, not constants: see
// settings.conf.

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string_view>

namespace Vantoro::Constants {

// A setting is found again only by the exact text of its key. Renaming the constant costs nothing,
// but changing the text leaves a value saved under the old one unread on devices that already hold
// it.
inline constexpr std::string_view SESSION_TOKEN = "sessionToken";
// This key and the next differ only in the ending "1vs1", so the flags for the two kinds of
// tournament are stored apart and clearing one leaves the other set.
inline constexpr std::string_view ENTERED_TOURNAMENT_PREF = "userEnteredTournament";
inline constexpr std::string_view ENTERED_TOURNAMENT_1VS1_PREF = "userEnteredTournament1vs1";
inline constexpr std::string_view CURRENT_GAME_PORT_PREF = "currentGamePort";
// Not the same entry as "sessionToken" above: the two tokens have separate keys, so writing one
// does not replace the other.
inline constexpr std::string_view SERVER_TOKEN_PREF = "serverTokenPref";
inline constexpr std::string_view IS_LAST_GAME_TOURNAMENT_PREF = "isTournamentPref";
// Capitals and endings vary from key to key, and string views compare letter by letter. Use the
// constant rather than retyping the text, since a key that differs in one capital is a different
// key.
inline constexpr std::string_view CURRENT_GAME_MODE_PREF = "CurrentGameModePref";
inline constexpr std::string_view PLAYER_LOGIN_COUNT = "LoginCount";
inline constexpr std::string_view PLAYER_MATCH_PLAYED_COUNT = "MatchPlayedCount";
inline constexpr std::string_view PLAYER_FIRST_TIME = "PLAYER_FIRST_TIME";
inline constexpr std::string_view VOLUME_SFX = "SFXVolume";
inline constexpr std::string_view VOLUME_MUSIC = "MusicVolume";
inline constexpr std::string_view CARROM_MULTIPLAYER_PROTOCOL = "multiplayerProtocol";
inline constexpr std::string_view CURR_DAY = "CURR_DAY";
inline constexpr std::string_view CURR_BATCH = "CURR_BITCH";
inline constexpr std::string_view REWARD_TAKEN_TIME = "REWARDTAKENTIME";
inline constexpr std::string_view PLAYER_USERNAME = "PlayerUserName";
// The two user file names differ, so both files can lie in one folder without overwriting each
// other. Neither carries an extension.
inline constexpr std::string_view USER_FILE_NAME = "PlayerData";
inline constexpr std::string_view CARROM_USER_FILE_NAME = "CarromPlayerData";
// The extension tells other apps that the file is a PNG image, so the name and the encoding of the
// picture have to change together.
inline constexpr std::string_view CARROM_SCREENSHOT_FILE_NAME = "carrom_shared_img.png";
// "PlayerServerId", "PlayerName" and "PlayerUserName" above are three separate keys; the last two
// are easy to mix up, and a mix-up compiles without complaint.
inline constexpr std::string_view PLAYER_SERVER_ID = "PlayerServerId";
inline constexpr std::string_view PLAYER_NAME = "PlayerName";
// Clients sharing a room look up its properties by these texts. A client built with a different
// spelling would find no such property, so a change has to reach all the players who can meet in a
// room.
inline constexpr std::string_view ROOM_HASKEY_PROPERTIES_THEME = "ThemeType";
inline constexpr std::string_view ROOM_HASKEY_PROPERTIES_PRIVATEROOM = "isPrivate";
inline constexpr std::string_view ROOM_HASKEY_PROPERTIES_TOURNAMENT = "isTournament";
// Android and iOS have a key each, so the version published for one platform can move while the
// other's stays where it is.
inline constexpr std::string_view CARROM_VERSION_FIREBASE_KEY_ANDROID = "carromVersionAndroid";
inline constexpr std::string_view CARROM_VERSION_FIREBASE_KEY_IOS = "carromVersionIOS";
inline constexpr std::string_view POOL_VERSION_FIREBASE_KEY = "poolVersion";
inline constexpr std::string_view CARROM_IS_TOURNAMENT_ONLY_KEY = "isTournamentOnly";
inline constexpr std::string_view CARROM_IS_UNDER_MAINTENANCE_KEY = "isUnderMaintenance";
inline constexpr std::string_view CARROM_AD_FREQUENCY_KEY = "numOfGamesBeforeAd";
inline constexpr std::string_view CARROM_AD_CONDITIONS_KEY = "adsConditions";
inline constexpr std::string_view CARROM_STRIKER_PROPERTIES = "strikerProperties";
inline constexpr std::string_view CARROM_TOURNAMENT_RULE_CONDITIONS_KEY = "tournamentRuleConditions";
// Winning and losing with the queen have separate keys, so the two rules can be switched
// independently of each other.
inline constexpr std::string_view CARROM_CONSIDER_QUEEN_WITH_WIN_KEY = "considerQueenPointsOnWinWithQueen";
inline constexpr std::string_view CARROM_CONSIDER_QUEEN_WITH_LOSE_KEY = "considerLosePointsOnLoseWithQueen";
// The reason codes are text, not numbers, so they must be compared as strings: "-1" matches, the
// integer -1 does not. The first three share their endings with the POPUP_LOGGED_OUT_MESSAGE
// texts, and the last two have POPUP_INVALID_CREDENTIALS and POPUP_EMAIL_EXISTS as their
// counterparts.
inline constexpr std::string_view API_UNAUTHORIZED_TYPE_LOGIN = "-1";
inline constexpr std::string_view API_UNAUTHORIZED_TYPE_BLOCKED = "-2";
inline constexpr std::string_view API_UNAUTHORIZED_TYPE_USER_DELETED = "-3";
inline constexpr std::string_view API_UNAUTHORIZED_TYPE_INVALID_CREDENTIALS = "-4";
inline constexpr std::string_view API_UNAUTHORIZED_TYPE_EMAIL_EXISTS = "-5";
// Sender and listener of a navigation event meet only through its text, so two events must not
// share one. Several names contain another, as "ShowThemesFriends" contains "ShowThemes"; match
// them whole, not by their beginning.
inline constexpr std::string_view SHOW_THEMES_GE = "ShowThemes";
inline constexpr std::string_view SHOW_THEMES_FOR_CHALLENGE_GE = "ShowThemesFriends";
inline constexpr std::string_view SHOW_SEARCH_SCREEN_GE = "ShowSearchScreen";
inline constexpr std::string_view SHOW_TOURNAMENT_SEARCH_SCREEN_GE = "ShowTournamentSearchScreen";
inline constexpr std::string_view SHOW_WINNING_SCREEN_GE = "ShowWinningScreen";
inline constexpr std::string_view SHOW_TOURNAMENT_WINNING_SCREEN_GE = "ShowTournamentWinningScreen";
inline constexpr std::string_view SHOW_HUD_GE = "ShowHUD";
inline constexpr std::string_view SHOW_REMATCH_HUD_GE = "ShowRematchHUD";
inline constexpr std::string_view SHOW_LOGIN_SCREEN_GE = "ShowLoginScreen";
inline constexpr std::string_view RESET_GAME_UI_GE = "ResetGameUI";
inline constexpr std::string_view SHOW_HOME_SCREEN_GE = "ShowHomeScreen";
inline constexpr std::string_view PLAY_WITH_FRIENDS_GE = "PlayWithFriends";
inline constexpr std::string_view ENTER_TOURNAMENT_GE = "EnterTournament";
inline constexpr std::string_view START_TOURNAMENT_GE = "StartTournament";
inline constexpr std::string_view GOTO_SETTINGS_GE = "GotoSettings";
// The text says "Player2Profile" where the constant says opponent, so a search for the constant's
// wording will not find the event by its value.
inline constexpr std::string_view SHOW_OPPONENT_PROFILE_GE = "Player2Profile";
inline constexpr std::string_view SHOW_PLAYER_PROFILE_GE = "PlayerProfile";
// The tag and the layer of the striker have the same text, "Striker", but belong to different
// lookups. Swapping the two constants goes unnoticed here, while the same slip with the coins
// fails, because their tag is "CarromMan" and their layer "CarromMen".
inline constexpr std::string_view STRIKER_TAG = "Striker";
inline constexpr std::string_view CARROM_MAN_TAG = "CarromMan";
inline constexpr std::string_view POCKET_TAG = "Pocket";
inline constexpr std::string_view CARROMBOARD_WALLS_TAG = "CarromBoardWalls";
// The computer's turned board swaps these names in pairs, left with right and bottom with top, by
// exact comparison. A cushion whose name matches none of the four keeps its old name after the
// turn, so the scene and these texts have to agree, down to the short "Bot".
inline constexpr std::string_view CARROM_WALL_LEFT = "Left";
inline constexpr std::string_view CARROM_WALL_RIGHT = "Right";
inline constexpr std::string_view CARROM_WALL_BOTTOM = "Bot";
inline constexpr std::string_view CARROM_WALL_TOP = "Top";
inline constexpr std::string_view STRIKER_LAYER = "Striker";
inline constexpr std::string_view CARROM_BOARD_LAYER = "CarromBoard";
inline constexpr std::string_view POCKET_MEN_LAYER = "PocketMen";
inline constexpr std::string_view CARROM_MEN_LAYER = "CarromMen";
// The layer name of the strip that the computer's casts look for along the baseline; the strip has
// a layer apart from coins, pockets and board so that a cast can include or leave it out by its
// mask.
inline constexpr std::string_view CARROM_AI_STRIKER_WALKER_LAYER = "CarromAIStrikerWalker";
inline constexpr std::string_view MAIN_BALL_LAYER = "MainBall";
inline constexpr std::string_view BALL_LAYER = "Ball";
inline constexpr std::string_view CANVAS_LAYER = "Canvas";
inline constexpr std::string_view CLOTH_LAYER = "Graund";
inline constexpr std::string_view WALL_LAYER = "Wall";
inline constexpr std::string_view GUI_LAYER = "GUI";
// Button labels and short titles are kept apart from the sentences that use them. Where two
// constants hold the same word, as LOCAL_OOPS_STRING and POPUP_BUY_ITEM_FAILED_TITLE do, each can
// be reworded without touching the other.
inline constexpr std::string_view LOCAL_YES_STRING = "Yes";
inline constexpr std::string_view LOCAL_NO_STRING = "No";
inline constexpr std::string_view LOCAL_OK_STRING = "OK";
inline constexpr std::string_view LOCAL_KEEP_STRING = "Keep";
inline constexpr std::string_view LOCAL_REPLACE_STRING = "Replace";
inline constexpr std::string_view LOCAL_RETRY_STRING = "Retry";
inline constexpr std::string_view LOCAL_PLAY_OFFLINE_STRING = "Play Offline";
inline constexpr std::string_view LOCAL_EXIT_STRING = "EXIT";
inline constexpr std::string_view LOCAL_UPDATE_STRING = "Update";
inline constexpr std::string_view LOCAL_OOPS_STRING = "Oops!";
inline constexpr std::string_view LOCAL_SORRY_STRING = "Sorry!";
inline constexpr std::string_view LOCAL_ALERT_STRING = "Alert!";
inline constexpr std::string_view LOCAL_CONGRATS_STRING = "Congratulations!";
inline constexpr std::string_view LOCAL_ACCEPT_STRING = "Accept";
inline constexpr std::string_view LOCAL_PLAY_STRING = "Play";
inline constexpr std::string_view LOCAL_PLAY_NOW_STRING = "Play Now";
inline constexpr std::string_view LOCAL_DECLINE_STRING = "Decline";
inline constexpr std::string_view LOCAL_SEARCHING_STRING = "Searching...";
// The word for the tournaments' prizes, on every screen that shows one.
inline constexpr std::string_view CURRENCY = "VRX";
inline constexpr std::string_view LOCAL_LINK_NOW_STRING = "LINK NOW";
// The tags are part of the text, so the label has to have rich text switched on or the player sees
// them as letters. Comparing a label with plain "More" fails for the same reason.
inline constexpr std::string_view LOCAL_MORE_STRING = "<b><u>More</u></b>";
inline constexpr std::string_view LOCAL_LESS_STRING = "<b><u>Less</u></b>";
inline constexpr std::string_view LOCAL_CONTINUE_AS_GUEST_STRING = "Continue as guest";
inline constexpr std::string_view LOCAL_SETTING_STRING = "Settings";
// Two states of one button: "Linked" once the account is joined, "Link" while it still can be. The
// line break is fixed in the text, so the label needs room for two lines.
inline constexpr std::string_view LINKED_WITH_GOOGLE = "Linked with\nGoogle";
inline constexpr std::string_view LINK_WITH_GOOGLE = "Link with\nGoogle";
inline constexpr std::string_view LINKED_WITH_FACEBOOK = "Linked with\nFacebook";
inline constexpr std::string_view LINK_WITH_FACEBOOK = "Link with\nFacebook";
inline constexpr std::string_view TITLE_TOURNAMENT = "Tournament";
inline constexpr std::string_view TITLE_1_VS_1_TOURNAMENT = "1 vs 1";
inline constexpr std::string_view FORGOT_PASSWORD_TITLE = "Forgot Password";
inline constexpr std::string_view SERVER_ERROR_TITLE = "Server Error!";
inline constexpr std::string_view LOGIN_ERROR_TITLE = "Login Error!";
inline constexpr std::string_view REGISTER_ERROR_TITLE = "Register Error!";
inline constexpr std::string_view ACCOUNT_LINK_ERROR_TITLE = "Account Link Error!";
inline constexpr std::string_view POPUP_EMAIL_FORMAT_ERROR_TITLE = "Incorrect Format!";
inline constexpr std::string_view POPUP_NETWORK_ERROR_TITLE = "Network Error!";
// This title and POPUP_EXIT_GAME_TITLE both read "Exit Game", so the title alone does not tell the
// two popups apart; their messages do, one asking about leaving the game and the other about
// exiting it.
inline constexpr std::string_view POPUP_LEAVE_GAME_TITLE = "Exit Game";
inline constexpr std::string_view POPUP_SIGNUP_TITLE = "Sign Up";
inline constexpr std::string_view POPUP_SIGNIN_TITLE = "Sign In";
inline constexpr std::string_view POPUP_EXIT_GAME_TITLE = "Exit Game";
inline constexpr std::string_view POPUP_BUY_ITEM_TITLE = "Store";
inline constexpr std::string_view POPUP_BUY_ITEM_FAILED_TITLE = "Oops!";
inline constexpr std::string_view POPUP_GAME_UNDER_MAINTENANCE_TITLE = "Maintenance!";
inline constexpr std::string_view POPUP_CHALLENGE_FRIEND_TITLE = "Challenge Friend";
inline constexpr std::string_view POPUP_MATCH_FINISHED_TITLE = "Match Finished!";
inline constexpr std::string_view POPUP_GAME_UPDATE_TITLE = "Alert!";
inline constexpr std::string_view POPUP_REWARD_REWARDED_TITLE = "Hurray!";
inline constexpr std::string_view POPUP_REWARD_NOT_REWARDED_TITLE = "Oops!";
// Reads on into TOURNAMENT_ENDED_MESSAGE, which starts with a small "and": together they say
// "Tournament ended and this match would not be evaluated". Rewording one half means checking the
// other.
inline constexpr std::string_view TOURNAMENT_ENDED_TITLE = "Tournament ended";
inline constexpr std::string_view FETCH_SOCIAL_DETAILS_ERROR_INFO = "Could not retreive user social details.";
inline constexpr std::string_view SIGN_IN_ERROR_INFO = "Could not sign-in user.";
inline constexpr std::string_view ACCOUNT_LINK_SERVER_ERROR_INFO =
    "There was an error while linking with social account.";
// {0} stands for the first value filled in: with 1200 the text reads "with 1200 XP points". The
// text must go through formatting before it is shown, or the braces appear on screen. Neighbouring
// literals are joined without a space, hence the blank at the end of the first piece.
inline constexpr std::string_view ACCOUNT_LINK_ERROR_ALREADY_EXISTS_INFO =
    "There is already a profile associated with this account with {0} XP points, Do you want to replace with new "
    "account?";
inline constexpr std::string_view ACCOUNT_LINK_ERROR_NOT_VERIFIED_INFO =
    "Your email is not verified, Please verify your account to Link.";
inline constexpr std::string_view FORGOT_PASSWORD_INFO =
    "Password reset procedure has been sent to the given email address.";
inline constexpr std::string_view FORGOT_PASSWORD_ERROR_INFO = "The email you provided does not exist.";
inline constexpr std::string_view POPUP_EMAIL_FORMAT_ERROR_INFO = "Email is not in the correct format.";
inline constexpr std::string_view POPUP_EMAIL_EMPTY_ERROR_INFO = "Email can not be empty.";
inline constexpr std::string_view POPUP_PASSWORD_EMPTY_ERROR_INFO = "Password can not be empty.";
inline constexpr std::string_view POPUP_INVALID_CREDENTIALS = "Invalid Email/Password";
inline constexpr std::string_view POPUP_EMAIL_EXISTS = "Email already exists.";
// The 6 is written into the sentence, so it does not follow the limit the form enforces; change
// the two together.
inline constexpr std::string_view POPUP_PASSWORD_LENGTH_INFO = "The password should be atleast 6 characters long.";
inline constexpr std::string_view POPUP_PASSWORD_MISMATCHED_INFO = "The password and confirm password do not match.";
inline constexpr std::string_view POPUP_LOGGED_OUT_MESSAGE_LOGIN = "You have been logged-in from another device.";
inline constexpr std::string_view POPUP_LOGGED_OUT_MESSAGE_BLOCKED = "You have been banned by the administrator.";
inline constexpr std::string_view POPUP_LOGGED_OUT_MESSAGE_DELETED =
    "Your account has been deleted by the administrator.";
// The size tag spans both lines and has to be closed at the end, or the small print can run on
// into text appended after it.
inline constexpr std::string_view POPUP_GAME_LOGOUT_MESSAGE = "<size=25>Are you sure\nyou want to log out?</size>";
// This text turns the player away until an account is linked, while the next one only advises
// linking and leaves the way into the tournament open. Swapping them would tell a guest the
// opposite of what the app does.
inline constexpr std::string_view POPUP_CANT_PLAY_TOURNAMENT_INFO =
    "Please link your account with Google/Facebook or login through an email to join others in the tournament.";
inline constexpr std::string_view POPUP_CAN_PLAY_TOURNAMENT_WARNING =
    "You can also link your account with Google/Facebook (in settings screen), which will help you to retain your data "
    "once you switch mobile phone or reinstall the game.";
inline constexpr std::string_view POPUP_SOMETHING_WENT_WRONG_MESSAGE = "Something went wrong!";
inline constexpr std::string_view POPUP_INTERNET_NOT_CONNECTED_INFO = "You are not connected to the internet.";
inline constexpr std::string_view POPUP_GAME_DISCONNECTED = "You have been disconnected from the game.";
// Promises that nothing was charged, so it fits only a match that ended before the entry fee was
// taken. Once the fee has gone, POPUP_MATCH_VOID is the fitting text, and only after the coins
// have been returned.
inline constexpr std::string_view POPUP_MATCH_NOT_STARTED = "The match could not start. No coins were taken.";
inline constexpr std::string_view POPUP_CONNECTION_LOST = "The connection to the match was lost.";
inline constexpr std::string_view POPUP_MATCH_VOID = "The match was called off. Your coins are back.";
inline constexpr std::string_view POPUP_MATCH_LOST_AWAY = "The match went to your opponent while you were away.";
inline constexpr std::string_view POPUP_LEAVE_GAME_INFO = "Do you want to leave the game?";
inline constexpr std::string_view POPUP_ONE_NEW_MESSAGE = "You have 1 new message.";
inline constexpr std::string_view POPUP_NO_ONE_PLAYING_GAME = "Game is finished because no one was playing.";
// Differs from the offline text below only in its last character, a full stop against an
// exclamation mark. Both need the winner's name filled in for {0}.
inline constexpr std::string_view POPUP_PLAYER_WON_GAME = "{0} has won the match.";
inline constexpr std::string_view POPUP_PLAYER_WON_OFFLINE_MESSAGE = "{0} has won the match!";
inline constexpr std::string_view POPUP_EXIT_GAME_MESSAGE = "Do you want to exit the game?";
inline constexpr std::string_view POPUP_BUY_ITEM_MESSAGE = "Do you want to get this item?";
inline constexpr std::string_view POPUP_BUY_ITEM_FAILED_MESSAGE =
    "There waas an error buying this product. Please try again later.";
inline constexpr std::string_view POPUP_NOT_ENOUGH_GOLD_PURCHASE_MESSAGE =
    "You do not have enough coins to complete this purchase.";
inline constexpr std::string_view POPUP_NOT_ENOUGH_GOLD_GAME_MESSAGE =
    "You do not have enough coins to play a game.Watch ads to get extra coins.";
// Leaves the player no choice but to update, whereas the next text merely recommends it. The
// choice between them therefore has to match whether the popup can be dismissed.
inline constexpr std::string_view POPUP_GAME_MANDATORY_UPDATE_MESSAGE =
    "There is a new update available. Please update to the latest version to continue.";
inline constexpr std::string_view POPUP_GAME_TEMP_UPDATE_MESSAGE =
    "There is a new update available. Update the app for bug fixes.";
inline constexpr std::string_view POPUP_GAME_UNDER_MAINTENANCE_MESSAGE = "The game is under maintenance";
inline constexpr std::string_view POPUP_UNKNOWN_SERVER_ISSUE_MESSAGE =
    "The game stopped unexpectedly. Please try again.";
inline constexpr std::string_view POPUP_FRIEND_ALREADY_CHALLENGED_MESSAGE =
    "This user has already challenged you, Do you want to Accept the challenge?";
// With 2000 filled in, this reads "You have received 2000 coins". The number comes from the
// caller, so it should be the amount actually credited.
inline constexpr std::string_view POPUP_REWARD_REWARDED_MESSAGE = "You have received {0} coins";
inline constexpr std::string_view POPUP_REWARD_NOT_REWARDED_MESSAGE = "Something went wrong";
inline constexpr std::string_view POPUP_REWARD_NO_ADS_AVAILABLE = "No ads available";
inline constexpr std::string_view TOURNAMENT_ENDED_MESSAGE = "and this match would not be evaluated";
inline constexpr std::string_view MSG_REWARD_CLAIM =
    "Congratulations! You got {0} Coins, Come back tomorrow for more Rewards";
inline constexpr std::string_view MSG_REWARD_WAIT = "Wait and come back tomorrow for more rewards";
inline constexpr std::string_view MSG_REWARD_MISSED = "You didn't come back! come back tomorrow for more rewards";
inline constexpr std::string_view LOADING_STRING_WAITING_FOR_OPPONENT = "Waiting for Opponent...";
inline constexpr std::string_view LOADING_STRING_RECONNECTING = "Connection lost. Reconnecting...";
inline constexpr std::string_view LOADING_STRING_ENTERING_GAME = "Taking you to the game.\nGood Luck!";
inline constexpr std::string_view LOADING_STRING_SPECTATOR = "Joining as spectator...";
// This and the other lines up to the rematch replies are sentence endings without a leading space.
// The caller puts the player's name and a space in front, giving for example "Sam has accepted
// your challenge".
inline constexpr std::string_view HAS_CHALLENGED_STRING = "has challenged You!";
inline constexpr std::string_view HAS_ACCEPTED_CHALLENGE = "has accepted your challenge";
inline constexpr std::string_view REMATCH_RECIEVED_MESSAGE = "wants to have a rematch";
inline constexpr std::string_view REMATCH_ACCEPTED_MESSAGE = "has accepted your rematch request";
inline constexpr std::string_view REMATCH_REJECTED_MESSAGE = "has rejected your rematch request";
inline constexpr std::string_view MESSAGE_FOR_WEEK_NET = "Weak\nNetwork";
inline constexpr std::string_view MESSAGE_FOR_SLOW_NET = "Slow\nNetwork";
inline constexpr std::string_view PROFILE_DIALOG_TITLE_TEXT = "profile_update";
// The star accepts any image subtype, such as image/png or image/jpeg, so code that receives the
// chosen file cannot count on one format.
inline constexpr std::string_view PROFILE_MIME_TYPE = "image/*";
inline constexpr std::string_view PROFILE_NAME_ERROR_TEXT = "profile_name_error";
inline constexpr std::string_view PROFILE_PIC_ERROR_TEXT = "profile_pic_error";
// The bot has two ids with quite different texts. Code that asks whether a player is the bot has
// to compare with the one that its data carries, letter for letter, including the spelling here.
inline constexpr std::string_view BOT_UNIQUE_ID = "botunqiueid.123";
inline constexpr std::string_view _ID_FOR_BOT = "5db2874df7f9420ad8612baf";

// Each code is a single byte that tells the receiver how to read the event, so sender and receiver
// must agree on it and no two events may share one. The numbers are not consecutive: 4, 5 and 104,
// for example, are absent from this list, so a new event needs a check against the whole list
// rather than one added to the last.
inline constexpr std::uint8_t STRIKER_SLIDER_UPDATE_EVENT_CODE = 1;
inline constexpr std::uint8_t STRIKER_SHOOT_EVENT_CODE = 2;
inline constexpr std::uint8_t STRIKER_SHOOT_DIRECTION_EVENT_CODE = 3;
inline constexpr std::uint8_t COIN_DETAILS_EVENT_CODE = 6;
inline constexpr std::uint8_t PLAYER_TURN_CHANGE_EVENT_CODE = 100;
// Pausing and resuming are separate events rather than one event with a flag, so a receiver has to
// handle both; handling only this one would leave the opponent shown as paused.
inline constexpr std::uint8_t OPPONENT_PAUSED_GAME_EVENT_CODE = 101;
inline constexpr std::uint8_t OPPONENT_UNPAUSED_GAME_EVENT_CODE = 102;
inline constexpr std::uint8_t INGAME_CHAT_EVENT_CODE = 103;
inline constexpr std::uint8_t GAME_OVER_EVENT_CODE = 105;
inline constexpr std::uint8_t PLAYER_TIMER_EVENT_CODE = 111;
// Zero is a real theme number here, so it cannot also serve as a mark for "no theme chosen".
inline constexpr int TOURNAMENT_THEME = 0;
inline constexpr float API_TIMEOUT_TIME = 0.0f;
// On a level surface the normal force on one unit of mass equals gravity's 9.81, so a friction
// coefficient of 0.1 would slow a sliding body by 0.981 per second for each second.
inline constexpr float NORMAL_FORCE = 9.81f;
// The travel to each side of the centre, not the whole length: the striker's x runs from -2.4 to
// 2.4, 4.8 in all. The turned board takes this value as the half length of the walker strip, so
// changing it moves the ends of that strip too.
inline constexpr float STRIKER_X_EXTENT = 2.4f;
// Counts one colour only. Two full colours make 18 coins, and the queen comes on top, so an array
// for all the coins needs 19 places.
inline constexpr int MAX_COINS_OF_EACH_COLOR = 9;
inline constexpr float MAX_ARROW_DIRECTION_SIZE = 1.512f;
// Radii, not diameters, in board units. Two coins touch when their centres are 0.5082 apart, and
// the striker touches a coin at 0.2541 + 0.333 = 0.5871; a spot for the striker has to keep at
// least that distance from each coin.
inline constexpr float PUCK_RADIUS = 0.2541f;
inline constexpr float STRIKER_RADIUS = 0.333f;
// A limit on the length of the velocity, not on each component: (15, 15) is about 21.2 long and
// exceeds 17 although neither part does. Scaling the whole vector down keeps the direction of the
// shot, while clamping the parts one by one would bend it.
inline constexpr float MAX_STRIKER_VELOCITY_MAGNITUDE = 17.0f;
// Higher than the striker's limit, which matters because a coin lighter than the striker can leave
// a collision faster than the striker came in. Using 17 for both would cut such coins short.
inline constexpr float MAX_CARROM_MEN_VELOCITY_MAGNITUDE = 22.0f;
inline constexpr int MAX_THEMES_COUNT = 6;
// The fee equals AD_REWARD_AMOUNT, so one rewarded ad pays for exactly one match. Raising the fee
// alone would break the promise in POPUP_NOT_ENOUGH_GOLD_GAME_MESSAGE for a player with no coins
// who watches a single ad.
inline constexpr int MULTIPLAYER_ENTRY_FEE = 2000;
inline constexpr int AD_REWARD_AMOUNT = 2000;
// A float although it is a whole number; 3 is held exactly, so comparing it with a small match
// count gives no rounding surprise.
inline constexpr float AD_FREQUENCY = 3.0f;

// The back end's empty error texts.
inline constexpr std::string_view API_ERROR_400 = "";
inline constexpr std::string_view API_ERROR_401 = "";
inline constexpr std::string_view API_ERROR_500 = "";
inline constexpr std::string_view API_ERROR_EMPTY_RESPONSE = "";
inline constexpr std::string_view STRING_REQUEST_TIME_OUT = "";
// The envelope's statusCode while a tournament search has found nobody yet; the search goes on.
inline constexpr int TOURNAMENT_UNMATCHABLE_USER_ERROR_CODE = 502;

// Board units: the striker's rest point on seat 0's baseline, in the board's own space.
inline constexpr glm::vec3 STRIKER_DEFAULT_LOCAL_POSITION{0.0f, -3.102f, 0.0f};

// The quick-chat phrases; the in-match chat sends a phrase's index.
inline constexpr std::array<std::string_view, 27> CHAT_TEXT_MESSAGES = {"Oops!",
                                                                        "Bring up voice chat!",
                                                                        "What a strike!",
                                                                        "Good Luck!",
                                                                        "Thanks",
                                                                        "Well played!",
                                                                        "Great shot!",
                                                                        "Wow",
                                                                        "Lucky shot!",
                                                                        "So close",
                                                                        "Nice try",
                                                                        "You're good",
                                                                        "Good game!",
                                                                        "Heeheehee",
                                                                        "Ouch",
                                                                        "Sorry",
                                                                        "Bye bye",
                                                                        "Argh!",
                                                                        "Boo",
                                                                        "Eww",
                                                                        "Phew",
                                                                        "Woah!",
                                                                        "Ahem",
                                                                        "Hmm",
                                                                        "Yahoo!",
                                                                        "Whatever",
                                                                        "Unlucky"};
// The same list without "Bring up voice chat!": every phrase after "Oops!" sits one index lower.
inline constexpr std::array<std::string_view, 26> CHAT_TEXT_MESSAGES_WITHOUT_BRINGUPVOICECHAT = {
    "Oops!",     "What a strike!", "Good Luck!", "Thanks",   "Well played!", "Great shot!",
    "Wow",       "Lucky shot!",    "So close",   "Nice try", "You're good",  "Good game!",
    "Heeheehee", "Ouch",           "Sorry",      "Bye bye",  "Argh!",        "Boo",
    "Eww",       "Phew",           "Woah!",      "Ahem",     "Hmm",          "Yahoo!",
    "Whatever",  "Unlucky"};
// Shown in turn on the opponent-search screen.
inline constexpr std::array<std::string_view, 3> SEARCHING_SCREEN_TEXT = {"Creating Room", "Setting up lights",
                                                                          "Finding Opponent"};

// The sign-up and sign-in forms test an address against this pattern, ignoring case: a local part of dot-joined
// runs, an at sign, and dot-joined labels with inner hyphens. Core::IsEmail matches it without a regular
// expression engine, whose recursion a long address could overflow.
inline constexpr std::string_view EMAIL_REGEX =
    R"(^[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?$)";

} // namespace Vantoro::Constants
