#pragma once
// The hub: the one component of the game scene through which every manager is reached, and which holds the match
// flags read across the app. A second copy destroys its own object.
//
// Its operations are spread over one file per concern: GameManager.cpp (start-up, the registry's events, the
// derived queries and the small steps of a match), MatchRoad.cpp (into and out of a match on this phone, the
// stake and the win), MatchService.cpp (the match service's requests) and LostRoom.cpp (a match whose room this
// phone lost).
//
// Start-up: when it wakes the hub makes the "Network" object with the realtime engine (its first use), becomes the
// instance, sets the frame rate and the first listed language, and takes the socket client, which the screens read
// as soon as they are enabled; so the label service, the connectivity watcher and the socket client wake before it.
// While enabled it follows the sign-in, the remote values, the room connection and the rooms' state, and it asks
// the room service to connect.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Widgets.h"
#include "match/GameModes.h"
#include "match/MatchPaths.h"
#include "match/PlayerInfo.h"
#include "services/accounts/User.h"
#include "services/ads/AdsConditions.h"
#include "services/messaging/StrikerAccuracyInfo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro {
class SignInManager;
class RemoteValuesManager;
class SocketManager;
class FirebaseHandler;
class MessageHandler;
class AppleSignInHandler;
class SocketIOComponent;
struct SignInCallBack;
struct FriendNotificationData;
} // namespace Vantoro

namespace Vantoro::NetworkManagement {
class NetworkView;
class PunNetwork;
} // namespace Vantoro::NetworkManagement

namespace Vantoro::Carrom {

class UiManager;
class UIFxManager;
class AudioManager;
class MultiplayerManager;
class GamePlayHandler;
class PlayerCommands;
struct GetPlayerInfo;
struct RoomData;
class TournamentManager;
struct FindMatchCallback;
class InGameStoreHandler;
class StoreUIManager;

class GameManager : public Component {
public:
    static inline GameManager* Instance = nullptr;
    // The hub's screens, or nullptr while there is no hub or it has none yet.
    static UiManager* Screens() { return Instance ? Instance->uiManager : nullptr; }

    // Coins, by table: the stake each player puts in. The tournament table has none.
    static constexpr std::array<std::int64_t, 5> bets = {1000, 2000, 10000, 30000, 100000};
    // Turns the match camera by this much for each seat, so seat 1 sees the board from its side.
    static constexpr float SEAT_VIEW_DEGREES = 180;
    static constexpr int FRAME_RATE = 60;
    // Tables a room-started match may be played on.
    static constexpr int ROOM_TABLES = 5;

    // The registry, set with the scene.
    UiManager* uiManager = nullptr;
    UIFxManager* uiFxManager = nullptr;
    AudioManager* audioManager = nullptr;
    SignInManager* signInManager = nullptr;
    MultiplayerManager* multiplayerManager = nullptr;
    GamePlayHandler* gamePlayHandler = nullptr;
    InGameStoreHandler* inGameStoreHandler = nullptr;
    StoreUIManager* storeUiManager = nullptr;
    TournamentManager* tournamentManager = nullptr;
    RemoteValuesManager* remoteValuesManager = nullptr;
    FirebaseHandler* firebaseHandler = nullptr;
    // The socket client's single instance, taken when the hub wakes.
    SocketManager* socketManager = nullptr;
    MessageHandler* messageHandler = nullptr;
    AppleSignInHandler* appleSignInHandler = nullptr;
    // The socket manager's socket.io component, taken when the hub starts.
    SocketIOComponent* socketIO = nullptr;
    // Set by the realtime engine two seconds after it is enabled.
    NetworkManagement::NetworkView* photonView = nullptr;
    NetworkManagement::PunNetwork* PunNetworkHandler = nullptr;
    PlayerCommands* localPlayer = nullptr;
    std::vector<Weak<Object>> carromPockets;
    std::vector<Weak<Object>> carromStrikerPockets;
    std::vector<Weak<Object>> aiPockets;
    Weak<Object> playerCamera;
    // The puck design of each seat, filled by the match controller.
    std::array<int, 2> playersPuckIndices{};
    // Shows the match's address; only when showServerRegionPort is set.
    Widget printServerIpPort_text;

    // Match flags and values.
    // A practice match against the computer started from the menu.
    bool isLocal = false;
    bool isTournamentGame = false;
    GAME_MODE curGameMode = GAME_MODE::NONE;
    GameMode currentGameMode = GameMode::ONE_VS_ONE;
    TournamentMode TournamentCurrentMode = TournamentMode::NONE;
    bool OpponentFound = false;
    // Ready calls counted since the room was joined: one for each seated player that sent one (readyActors).
    int readyPlayers = 0;
    std::vector<int> readyActors;
    // The players a match room was made for, as the match service named them (the two of a friend challenge too):
    // nobody else is seated.
    std::vector<std::string> roomUsers;
    // The seated opponent's actor in the room, 0 until one is seated: every call, event and notice of the room is
    // heeded only from it.
    int opponentActor = 0;
    // The room of the current online match, this phone's actor in it, and the matches started in it (a rematch is
    // the second); the stake the running match took.
    std::string matchRoom;
    int myActor = 0;
    int matchesInRoom = 0;
    std::int64_t stakeTaken = 0;
    // The local player is in a running online match.
    bool isPlayerInGame = false;
    UserType userType = UserType::PLAYER;
    bool isSpectating = false;
    std::string roomId;
    std::string gameHistoryId;
    bool needsUpdatedLeaderboard = false;
    bool returnedAfterPlayingAMultiplayerMatch = false;
    bool isFindingGameOpponent = false;
    bool isFindingTournamentOpponent = false;
    bool isConnectedToPhoton = false;
    bool isConnectedToPhotonMasterServer = false;
    bool showHUD = false;
    bool showMainScreen = false;
    bool isTryingToRejoin = false;
    bool waitForRematchReply = false;
    std::string opponentName;
    std::string SERVER_IP = "blank";
    int serverBet = 0;
    // Absent until remote configuration has brought them.
    std::optional<AdsConditions> AdsConditionsData;
    int AdFrequency = 0;
    std::optional<StrikerAccuracyInfo> strikerAccuracyInfo;
    // The server's user record of the last sign-in.
    User TempUser;

    // Settings of the scene.
    // The REST base address of the match service.
    std::string MATCH_SERVER_URL;
    // Its addresses (MatchPaths.h).
    std::string FIND_MATCH_URL() const { return Address(MatchPaths::FIND_MATCH); }
    std::string GET_USER_DETAILS_URL() const { return Address(MatchPaths::GET_USER_DETAILS); }
    std::string ADD_USER_TO_SERVER_URL() const { return Address(MatchPaths::ADD_USER_TO_SERVER); }
    std::string REMOVE_USER_FROM_SERVER_URL() const { return Address(MatchPaths::REMOVE_USER_FROM_SERVER); }
    std::string START_SERVER_URL() const { return Address(MatchPaths::START_SERVER); }
    std::string END_SERVER_URL() const { return Address(MatchPaths::END_SERVER); }
    std::string STOP_SERVER_URL() const { return Address(MatchPaths::STOP_SERVER); }
    std::string SEND_REMATCH() const { return Address(MatchPaths::SEND_REMATCH); }
    std::string SEND_REMATCH_STATUS() const { return Address(MatchPaths::SEND_REMATCH_STATUS); }
    std::string GET_SUBSCRIPTIONS() const { return Address(MatchPaths::GET_SUBSCRIPTIONS); }
    std::string GET_HARD_AI_URL() const { return Address(MatchPaths::GET_HARD_AI); }
    static std::string STOP_SERVER_FORCE_URL() { return std::string(MatchPaths::STOP_SERVER_FORCE); }
    // How often remote configuration is fetched after a sign-in, minutes.
    float fetchRemoteValuesTime = 30;
    // How long the screens wait for the room service before a match join gives up, seconds.
    float connectedToPhotonWaitTime = 10;
    // How long the phone that is not the room's master waits, from the second ready call, for the master's start
    // before it goes home; no stake is taken then.
    Seconds startCallWaitTime = 8;
    // How long a phone that lost its match's room tries to come back to it; less than the room keeps its seat.
    Seconds comeBackWaitTime = 15;
    // Seconds: how long a room waits for its second player (nothing reads it), the wait of a friend game's start,
    // and that of the connect step of a rematch or a spectator.
    float waitForPlayerToJoinTime = 0;
    float challengeJoinWaitTime = 5;
    float oneVsOneJoinWaitTime = 0.1f;
    bool showServerRegionPort = false;

    Event<bool> onIsTournamentSet;

    // Properties over the fields above.
    const std::string& MatchServerURL() const { return MATCH_SERVER_URL; }
    const std::string& GetServerIP() const { return MATCH_SERVER_URL; }
    StoreUIManager* StoreUiManager() const { return storeUiManager; }
    GAME_MODE CurGameMode() const { return curGameMode; }
    void SetCurGameMode(GAME_MODE mode) { curGameMode = mode; }
    const std::string& RoomID() const { return roomId; }
    void SetRoomID(std::string id) { roomId = std::move(id); }
    float ConnectToPhotonWaitTime() const { return connectedToPhotonWaitTime; }
    float WaitForPlayerToJoinTime() const { return waitForPlayerToJoinTime; }
    void SetWaitForPlayerToJoinTime(float seconds) { waitForPlayerToJoinTime = seconds; }

    // The stake of a table; 0 for a table number outside the stake table (the tournament table).
    static std::int64_t Bet(int table) {
        return table >= 0 && table < static_cast<int>(bets.size()) ? bets[static_cast<std::size_t>(table)] : 0;
    }

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // Derived queries over the match controller.
    // A match on this phone alone: practice, or the computer opponent. Every online-only step tests it first.
    bool IsLocalGame() const;
    bool IsMyTurn() const;
    int GetCurrentIndex() const;
    bool HasGameStarted() const;
    bool IsGameInSimulation() const;
    PlayerInfo CurrentPlayer() const;
    bool IsConnectedAndReady() const { return isConnectedToPhoton && isConnectedToPhotonMasterServer; }
    bool IsTournamentGame() const { return isTournamentGame; }

    void SetIsTournamentGame(bool value);
    // -1 keeps the screen awake, -2 gives it back to the system's setting.
    void SetSleepTime(int timeout);
    // Turns the match camera so that seat 1 sees the board from its own side.
    void SetPlayerCamera(int index);
    // The other phone's turn clock, and whether its tick is playing.
    void SetTime(float time01, bool timerSoundCanPlay);
    // Copies the record's striker, puck design and owned lists into the local profile.
    void UpdateUserStrikersAndPucks(const User& user);
    void StopGame();
    void AskMicrophonePermission();
    void SetCurrentGamePortPref(int defaultPort);
    // The screens call it once the local profile is built after a sign-in.
    void OnSignInUser();

    // Into and out of a match (MatchRoad.cpp).
    // A search for a match on a table. A search that finds nobody ends with the computer opponent.
    void JoinGame(int theme, bool IsRematch);
    // The search screen's exit: the search stops and its flags are cleared.
    void ExitSearchScreen();
    // A match that never started (its opponent left first, or its start never came): the player is told and goes
    // home. No stake was taken.
    void AbandonBeforeStart();
    // The search or opponent-found screen is up, and the match not started: what AbandonBeforeStart ends.
    bool AwaitingStart() const;
    // The practice start: offline from the first step, then the match against the computer without a stake.
    Routine JoinOfflineCoroutine();
    // The match controller's start hook: the stake and the board of an online match.
    void StartGameOnServer();
    // Adds coins (or, negative, takes them) and uploads the profile.
    void AddGoldToPlayer(std::int64_t gold);
    // The match controller's win hook.
    void PlayerGameWon(const std::vector<PlayerInfo>& playerList, int winIndex, int pucksCount);
    void OnLeaveGame();
    void OnLeaveGameByClickExitBtn(bool isPlayerLeft);
    void ExitGame();
    // The rejoin hint of a profile that records a running match: the loader until the match's client connects. No
    // game server stands behind the local services, so the screens only log such a record.
    void JoinGameOnStart();
    // A game server's match client: connected, and the steps around it. Only the spectator panel reaches them here.
    void OnClientConnected();
    void OnConnect();
    bool GetClientConnectedState() const { return false; }
    Routine ExitAfterWait(Seconds waitTime);
    Routine JoinGameAfterPhotonConnect(int theme, bool IsRematch);
    Routine ConnectAfterAWhile(Seconds connectTime, int port);
    // A friend's match on a game server: the board of that table, then its client on the port.
    Routine StartFriendGame(std::string serverIp, int port, int theme);
    // A game server's match as the services describe it.
    void OnGetMatch(bool success, const std::string& json);

    // A running match whose room this phone lost without leaving it (LostRoom.cpp).
    // Seconds between two requests to call a lost match off, while the services do not answer.
    static constexpr Seconds VOID_RETRY_WAIT = 3;
    void OnMatchConnectionLost();
    bool ComingBack() const;
    // The name the services know the current match by: its room's, and for a rematch the room's and its number.
    std::string MatchKey() const;

    // Accounts turned away and the advertisements after matches (AccountEvents.cpp).
    // Seconds between leaving a match and its interstitial.
    static constexpr float GAME_LEFT_AD_WAIT = 2;
    // "-1" signed in elsewhere, "-2" banned, "-3" deleted: a popup whose OK logs out. Other codes do nothing.
    void OnAPIRequestInvalid(const std::string& responseType);
    void OnAPIRequestInvalid(std::string_view title, std::string_view message, std::function<void()> onOK);
    // Connected again after a retry. The realtime connection is made afresh by the next match, so this only says so.
    void DisconnectGame();
    // Until the rules have arrived there is no advertisement after a match.
    void AdsForGameOver(bool isLeave, bool isTournament);
    void ShowAdsAfterGameOver(int frequency);
    Routine GameLeftShowAds(bool isTournament);
    // A rewarded video's result: pays the rules' amount when it was watched and the rules are known.
    void RewardAdFinish(bool rewarded, bool noAdAvailable);
    // The flat user record of a player; ok only when the services answered with status true.
    void GetUserDetails(const std::string& playerId,
                        const std::function<void(bool ok, const GetPlayerInfo* info)>& callback);
    // Matches between friends (FriendMatch.cpp).
    // Joins the friend match a room names: an accepted challenge, from either side.
    void OnRecievedGame(const RoomData& room);
    // The answer to the player's own rematch request; none for a friend challenge that nobody came to.
    void RematchResponse(bool accepted, const FriendNotificationData* record);
    // Answers the opponent's rematch request, naming him as his push message did.
    void SendRematchReply(bool isAccepted, const std::string& opponentId);
    void Spectate(const std::string& region, int port);
    // Whose rematch answer is awaited (his server id and user name): any other answer is ignored.
    std::string rematchOpponentId;
    std::string rematchOpponentUserName;

    // The match service (MatchService.cpp).
    // Seconds after the result report's answer before the match is released.
    static constexpr Seconds RELEASE_WAIT = 30;
    // Seconds a rematch request waits for its answer.
    static constexpr Seconds REMATCH_ANSWER_WAIT = 12;
    // Asks for a match at the selected table; gameMode below 0 means curGameMode. The callback gets no room on a
    // failure.
    void FindMatch(int theme, const std::function<void(const RoomData*)>& callback, int gameMode);
    // The tournament service's own search; the tournament road searches through FindMatch with mode 2 instead.
    void FindMatch(const std::function<void(const RoomData*)>& callback);
    // Cancels a find-match request still under way: its answer is never heard.
    void StopFindMatch();
    // The record of the seat that is not this phone's, seated as a found opponent is, then handed on.
    void GetOpponentInfo(const std::function<void(bool ok, const GetPlayerInfo* info)>& onDone);
    // The tournament search's answer: 502 while the tournament still looks for an opponent.
    void OnGetTournamentMatch(bool Succcess, const FindMatchCallback& data);
    // The tournament's answer to the release of its match.
    void OnStopTournamentGame(bool isSuccess);
    // The tournament's match is over: its game server is released.
    void OnEndTournamentGame();
    // The services' answer to this phone's rematch answer.
    void OnSendRematchReply(bool isSuccesful, const std::string& ReplyJson);
    // Seats both players once the opponent's record is known: the room's master client is seat 0.
    void OnOppoenetInfoRecieved(bool Successfull, const GetPlayerInfo& OpponentInfo);
    void SendRematch();
    void RematchRequestAccepted();
    void RematchRequestDeclined();
    void StopServer();
    void AddPlayerToServer(const std::string& playerID);
    // Takes a player off this match's server (a tournament's players off the tournament's); nothing for a match on
    // one phone.
    void RemovePlayerFromServer(const std::string& playerID);
    // The result report, three seconds after the end of an online or tournament match.
    void GameCompleted(const std::vector<PlayerInfo>& players, int winIndex, int playTime, bool isPlayerLeft);
    // A tournament match's start: the room and both seats' server ids. Its answer is the tournament's, not read here.
    void SendStartReport();

private:
    std::string Address(std::string_view path) const { return MATCH_SERVER_URL + std::string(path); }
    void Connect();
    void OnSignInComplete(bool ok, const std::string& responseType);
    void OnVerifySession(bool verified);
    void OnTempPlayerFilled(const SignInCallBack& reply);
    void LoginSocket(const std::string& userId, const std::string& accessToken);
    void OnPhotonMasterConnectionStateChanged(bool connected);
    void PublishPlayerProperties();
    void LeaveMatch(bool isPlayerLeft);

    Routine ReleaseAfter(Seconds wait);
    Routine ComeBackToRoom(std::string room, int actor);
    void SettleLostMatch();
    Routine AskToVoid(std::string key, std::int64_t stake);
    void AskToVoidOnce(const std::string& key, std::int64_t stake);
    void SettlePendingVoids();
    // The connect wait: the connection itself is the room service's, so it only waits and says so.
    Routine ConnectToServer();
    void RestartConnectWait();
    Routine AutoDeclineMatchRequest();
    void TellRematchAnswer(std::string_view body);

    Subscriptions whileEnabled;
    RoutineHandle gameLeftAdWait;
    RoutineHandle findMatch;
    RoutineHandle release;
    RoutineHandle comeBack;
    // The lost matches whose void this run asks for, each once.
    std::vector<std::string> voidsAsked;
    RoutineHandle connectToServer;
    RoutineHandle startFriendGame;
};

} // namespace Vantoro::Carrom
