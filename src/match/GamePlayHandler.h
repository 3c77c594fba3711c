#pragma once
// The match controller: the one component of the game scene that holds a carrom match. It keeps the two seats, the
// local seat, whose turn it is, the flags of the running turn, the turn timer, and every way a match starts (online,
// practice, the computer opponent in place of a missing player) and ends. The hub keeps it as gamePlayHandler; the
// striker, the coins, the computer opponent, the screens and the room layer read its fields directly.
//
// A match is a set of flags, not one state: no match (hasGameStarted false); seated (playerInfo built); running
// (hasGameStarted, not resultDisplayed); won (resultDisplayed, until the next board start clears it); reset
// (ResetGame: hasGameStarted false and every turn flag cleared).
//
// One turn: the striker reset readies the striker (2 s after the board start); the turn timer runs playerTimer
// seconds, drawn by the shooter's phone and, online, sent to the other phone every frame; the shot stops it; the
// phone that shot waits for the pieces to rest; the turn ends (at once on one phone; online when the watching phone
// has replayed the shot and sends the turn change to both phones), the rules judge the shot and the turn passes or
// stays. A timer that runs out ends the turn the same way, and online counts as an empty turn: four in a row end the
// match for a player who stopped playing.
//
// Aiming and placement follow IsGameInSimulation, which here means the striker is not the player's to move: it
// holds from a board start until the board's coins are known, and from a shot or a timer's end until the next turn
// reset. A reset stops every routine of the match (timer, settle, replay drain, start, computer seating), and the
// stops that run two seconds after it are cancelled when a newer match begins, so nothing of one match leaks into
// the next.
//
// Its operations are spread over one file per concern: GamePlayHandler.cpp (life cycle, small queries),
// TurnCycle.cpp (board start, timer, settle, turn end), MatchStart.cpp (seating and start, puck designs, reset),
// MatchEnd.cpp (the shot's pocketing, the win and leaving), ComputerMatch.cpp (the opponent search's timeout and the
// match against the computer) and MatchEvents.cpp (what the other phone sends).

#include "carrom/BoardLink.h"
#include "carrom/PocketRules.h"
#include "carrom/ai/AIDifficulty.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "match/BotInfo.h"
#include "match/GetPlayerInfo.h"
#include "match/PlayerInfo.h"
#include "screens/MatchLink.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantoro::NetworkManagement {
struct RoomEvent;
}

namespace Vantoro::Carrom {

class GameManager;
class StrikerControls;
class StrikerHandler;
class CarromMenPlacement;
class CarromMenHandler;

// The kinds of the match controller's events.
using GameStartDelegate = Event<>;
using TurnEndDelegate = Event<int>;
using GameWinDelegate = Event<int, int>;
using KickAllPlayerDelegate = Event<>;
using SpectatorJoinedDelegate = Event<int>;
using CoinMoveHandler = Event<int, Vec3>;
using CoinSleepHandler = Event<int, Vec3>;
using CoinShotHandler = Event<std::string>;

class GamePlayHandler : public Component {
public:
    // The opponent search waits a random time between these, seconds.
    static constexpr float minmumWaitForOtherPlayers = 8.0f;
    static constexpr float maximusWaitForOtherPlayers = 10.0f;
    static constexpr float defaultWaitForOtherPlayers = 9.0f;
    // The settle wait gives up on pieces still moving after this long, game seconds.
    static constexpr Seconds SETTLE_LIMIT = 2.8;
    // Before the pieces are first looked at, so the shot's force has moved them.
    static constexpr Seconds SETTLE_FIRST_LOOK = 0.2;
    // Between looks at resting pieces, real seconds: fine enough to react within a frame.
    static constexpr Seconds SETTLE_POLL = 0.02;
    // Between the rest and the striker's last sample.
    static constexpr Seconds SETTLE_AFTER_REST = 0.5;
    // The watching phone looks at a coin's replay queue this often while it drains.
    static constexpr Seconds DRAIN_POLL = 0.001;
    // From the start routine's seats to the board.
    static constexpr Seconds START_WAIT = 1;
    // And, for a match played for stakes, until the versus screen's stakes (1.5 s after "VS", then 1.3 s of
    // count-down) are seen going into the prize before the board covers them. Online both phones wait it from the
    // same start call, which comes after both have shown "VS".
    static constexpr Seconds STAKES_WAIT = 2;
    // From the seats of a match against the computer to the versus panel.
    static constexpr Seconds BOT_SEATING_WAIT = 2.5;
    // From the board start to the coin list.
    static constexpr Seconds COIN_LIST_WAIT = 2;
    // From a win to its report.
    static constexpr Seconds REPORT_DELAY = 3;
    // The delay of a delayed opponent state.
    static constexpr Seconds OPPONENT_STATE_DELAY = 2;
    // The start pattern turns by a whole number of degrees below this.
    static constexpr int BOARD_ROTATIONS = 359;
    // Degrees the coins' pattern is laid at in the next start.
    int PatternAngle() const;
    // Puck designs a computer opponent may take.
    static constexpr int PUCK_DESIGNS = 6;
    // Board units from the board's centre: no sample of the other phone lies further out (the board's edge).
    static constexpr float SAMPLE_REACH = 5;
    // The other phone's clock may pass the end of its turn by a frame, never by a whole turn.
    static constexpr float MAX_TIMER_SHARE = 2;
    // The watching phone plays the samples of one turn out within a turn's time and the settle after it, seconds
    // beyond playerTimer; whatever is still moving then goes to its last place at once.
    static constexpr Seconds REPLAY_SPAN_BEYOND_TURN = 5;

    // Raised after the board is set.
    GameStartDelegate EventGameStart;
    // Raised online once the coins are placed.
    GameStartDelegate EventPucksPlacementDone;
    // Raised at a turn end with the seat of the new turn.
    TurnEndDelegate EventTurnEnd;
    // Raised whenever every seat has timed out maxEmptyTurns turns in a row; the match goes on.
    KickAllPlayerDelegate EventKickAllPlayer;
    GameWinDelegate EventGameWin;
    SpectatorJoinedDelegate EventSpectatorJoined;
    // A hosted match's coin and shot reports. Nothing on a phone raises them.
    CoinMoveHandler OnCoinMove;
    CoinSleepHandler OnCoinSleep;
    CoinShotHandler OnStartShot;
    CoinShotHandler OnSaveEndStartReplay;
    CoinShotHandler OnEndShot;
    // Invoked at every turn end right after the pocket rules; the coins take their turn-end step. It is the
    // board's own event (BoardLink), since the board may not include the match.
    static inline Event<>& onTurnEnd = BoardLink::onTurnEnd;

    // The seats, list index = seat index, and the entries they are built from.
    SyncListPlayerInfo playerInfo;
    SyncListPlayers connectedPlayers;
    SyncListSpectators spectators;
    int maxPlayers = 2;
    int currentTurnIndex = 0;
    bool hasGameStarted = false;
    bool resultDisplayed = false;
    bool isGameInSimulation = false;
    bool checkForTurn = false;
    // The striker fell in the current shot.
    bool isFoul = false;
    // The shooter pocketed a coin of its own in the current shot (set by the rules).
    bool hasPocketed = false;
    bool isQueenCovered = false;
    // The queen fell and waits for its cover.
    bool queenPocketedWithoutCover = false;
    // The pieces pocketed in the current shot, in pocketing order.
    std::vector<Weak<CarromMenHandler>> pocketedCarromMen;
    // Consecutive timed-out turns of each seat.
    PocketRules::EmptyTurns emptyTurnsList{0, 0};
    int maxEmptyTurns = PocketRules::MAX_EMPTY_TURNS;
    // The length of one turn, whole seconds.
    int playerTimer = 20;
    // Game time at which the running turn timer started.
    Seconds playerStartTimer = 0;
    bool isPlayerTimerRunning = false;
    // The shooter's phone passes the turn when its timer runs out; an online shot clears it.
    bool changeTurnOnTimerEnd = true;
    OpponentState opponentState = OpponentState::TurnHandling;
    Seconds opponentTimeEventReceivedAt = 0;
    // The other player's app is away: "Waiting for Opponent..." is up once the match runs.
    bool oppoWaitScreenActive = false;
    // Seconds since the board was set.
    int gameplayTime = 0;
    // A shot was taken in the running turn (here, or announced by the other phone), and, on the phone that shot,
    // its pieces have come to rest and its last sample has gone. Both clear at every turn end.
    bool shotThisTurn = false;
    bool shotSettled = false;
    // The watching phone's pieces reported in a pocket during the running shot, by id, in the order the reports
    // arrived: the order the rules credit them in.
    std::vector<int> pocketReports;
    int gameWonIndex = 0;
    // The names of the coins that received a sample in the running shot; more than four shorten the coins' replay.
    std::vector<std::string> coinsUpdated;
    bool reduceUpdationTime = false;
    AIDifficultyType AIDifficulty = AIDifficultyType::EASY;
    int winStreaForhardAIActivation = 0;
    std::vector<BotInfo> botInfos;
    // The services' record of the computer opponent's account, once GetBotServerDetails has it: the computer's seat
    // then shows that account's experience.
    std::optional<GetPlayerInfo> botServerInfo;
    // The wait of a friend challenge for its opponent, seconds.
    float PlayWithFriendsWaitTime = 12;
    // A hosted match's bookkeeping: the time carried with the stop message, how long a server waits for its
    // players, and the connection that left last.
    float moveTime = 0;
    int maxEmptyServerTime = 120;
    int playerLeftId = 0;

    // Set with the scene.
    StrikerControls* strikerControls = nullptr;
    CarromMenPlacement* carromMenPlacement = nullptr;
    // The object whose children are the board's pieces.
    Weak<Object> carromMenParent;
    // The box of the playing cloth.
    Weak<Object> clothSpace;
    // The packaged computer-opponent names, as JSON.
    std::string botInfoTextAsset;
    // Developer diagnostics stay on during a match.
    bool keepLogDuringMatch = false;

    // Taken from the hub at start.
    GameManager* gameManager = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The app is paused or loses focus during an online match: the other phone is told at once.
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    // The coins of the board, in child order; none until the board is set and its pieces are collected.
    const std::optional<std::vector<Weak<CarromMenHandler>>>& coins() const { return coinList; }
    void SetCoins(std::optional<std::vector<Weak<CarromMenHandler>>> list) { coinList = std::move(list); }
    Object* Striker() const;
    StrikerHandler* GetStrikerHandler() const;
    PlayerInfo CurrentPlayer() const;
    bool HasGameStarted() const { return hasGameStarted; }
    bool IsGameInSimulation() const { return isGameInSimulation; }
    int GetCurrentIndex() const { return currentTurnIndex; }
    int GetCurrentUiIndex() const { return GetUiIndex(currentTurnIndex); }
    int MyIndex() const { return myIndex; }
    void SetMyIndex(int index) { myIndex = index; }
    bool PracticeWithAI() const { return practiceWithAI; }
    void SetPracticeWithAI(bool value) { practiceWithAI = value; }
    int GameWonIndex() const { return gameWonIndex; }
    // The seat's place on screen: the local player is always drawn in place 0.
    int GetUiIndex(int index) const { return myIndex != 0 ? 1 - index : index; }
    // The local player may aim: a running turn of theirs, with the board's coins known and the striker theirs to move.
    bool CanAim() const;
    // The timer ring's fill for the share of the turn that has passed: from 1 down to 0, never outside.
    static float TimerFill(float share);
    // Seats as the screens show them.
    static std::vector<SeatInfo> SeatInfos(const SyncListPlayerInfo& seats);
    std::vector<SeatInfo> SeatInfos() const { return SeatInfos(playerInfo); }

    // The turn cycle (TurnCycle.cpp).
    // Sets the board and starts the first turn.
    void StartGame(int turnIndex);
    // The local player or the computer opponent has shot.
    void OnStrikerShoot();
    // The striker controls call it when a shot is applied on the phone that simulates it: waits for the pieces to
    // rest, sends the striker's last sample, and on one phone ends the turn.
    void OnStrikerShooted();
    // The striker replay calls it on the watching phone at the shooter's last sample: plays every coin's queue out,
    // then sends the turn change to both phones.
    void CheckIfCanChangeTurn();
    // Ends the turn: gathers the shot, has the rules decide (PocketRules::EndTurn) and applies their verdict, in the
    // fixed order: the seats and returned coins, the screens, the aim, the coins' step, a win, the empty-turn count,
    // the turn's pass, the coins' return, EventTurnEnd and the next striker reset.
    void OnTurnEnd(bool isTimerEnd);
    // The turn goes to the seat the rules named, and its timer starts.
    void SwitchTurn(int nextTurnIndex);
    void KickAll();
    void KickPlayer(int id);
    // Clears the per-shot replay state; the striker reset calls it at the start of every online turn.
    void ResetGamePlayParameters();
    Routine SetOpponentState(OpponentState oppoState, bool addDelay);
    void StartCheckingGameplayTime();
    void StopCheckingGameplayTime();

    // The start (MatchStart.cpp).
    void SetPlayerIndex(int myIndex, PlayerNetworkInfo firstPlayer, PlayerNetworkInfo secondPlayer,
                        PlayerInfo::ColorType color1, PlayerInfo::ColorType color2);
    void OnStartClient();
    void StartCarromGame();
    void StartOneVsOneGame(int turnId);
    void StartGameClient();
    void OnGameStartEvent();
    void OnTurnEndEvent(int index);
    void CallEventPucksPlacementDone();
    void OnEventPucksPlacementDone();
    // The coin placement calls it after laying out the pieces: the coin list follows 2 s later.
    void InitializeCoins();
    void SetCurrentSelectedPuckForPlayers();
    void SetPucksGFX();
    void ResetGame();

    // The end of a match (MatchEnd.cpp).
    void OnCarromMenPocket(CarromMenHandler& carromMen);
    void OnStrikerPocket(StrikerHandler& striker);
    // What the rules judge at a turn end, as this match holds it.
    PocketRules::TurnEnd GatherTurnEnd(bool isTimerEnd) const;
    // The rules' verdict on the shot: the seats, the coins that go back, the queen, whether the shooter pocketed.
    void ApplyPockets(const PocketRules::PocketVerdict& verdict);
    // A seat reached nine coins.
    void OnCoinsWin(const PocketRules::GameWin& win);
    void OnGamewin(int index, int winPucksCount, bool isPlayerLeft);
    // The part of the win that runs once per match; false when the match was won already.
    bool OnGameWinEvent(int index, int winPucksCount);
    void DisplayGameOverScreen(int winIndex, bool isPlayerLeft);
    void PlayerLeaveGame(bool isPlayerLeft);
    void OnPlayerInfoUpdate();

    // The match against the computer (ComputerMatch.cpp).
    // The opponent search's timeout; the screens start it when the search opens and keep its handle.
    Routine FindOpponentTimerCoroutine();
    void MatchWithBot();
    void StopFindingBot();
    // Falls back to the computer opponent, taking the stake.
    void StartBotGame();
    // Seats the match against the computer on this component, without a stake (practice).
    void LaunchBotGame();
    void SetWinStreakForAIDifficulty();
    void SetAIDifficulty(const PlayerNetworkInfo& playerNetworkInfo);
    // Asks the services for the computer opponent's account and keeps it in botServerInfo.
    void GetBotServerDetails();

    // What the other phone sends (MatchEvents.cpp).
    void OnEvent(const NetworkManagement::RoomEvent& event);
    // The other player paused the app (true) or came back (false): "Waiting for Opponent..." while the match runs.
    void PauseGamePlay(bool pause);
    // The other player is away from this running match, its result still to come.
    bool OpponentAway() const { return oppoWaitScreenActive && hasGameStarted && !resultDisplayed; }
    // The app is paused or out of focus.
    bool AppAway() const { return appAway; }
    // How long the watching phone may take to play one turn's samples out.
    Seconds ReplaySpan() const { return playerTimer + REPLAY_SPAN_BEYOND_TURN; }

    // Steps of a match hosted by a server, and checks of the turn cycle the phones do without. Nothing in the game
    // calls them (HostedMatch.cpp).
    static void StopCoroutineNull(RoutineHandle& routine);
    void Initialize(const std::vector<Weak<CarromMenHandler>>& coins);
    void OnPlayerConnected(const PlayerNetworkInfo&) {}
    void OnPlayerLeave(int connId) { playerLeftId = connId; }
    void OnServerStarted();
    // The striker for a negative id, else the piece under carromMenParent with that id.
    Object* ObjectWithId(int id) const;
    Routine CheckServerIdle();
    Routine StartOffline();
    // A server that waited maxEmptyServerTime seconds for a match that never started gives its place up: released
    // when nobody came, its players sent away otherwise.
    Routine CheckForStart();
    // Hands one diagnostic line, naming this component, the line and the caller, to the socket's server log.
    void SendSocketMessage(const std::string& message, int lineNumber, const std::string& caller);
    // Ends a shot by hand: half a second on, the striker's rest sample goes out and every free piece is stopped;
    // online the other phone is told 0.2 s later with moveTime.
    Routine StopMove();
    void CallBallSleep(int, Vec3) {}
    void CheckTurn();
    // No piece on the board is awake or falling into a pocket.
    bool CheckForTurnEnd() const;
    // Every free piece on the cloth moves and spins slower than the rest speed.
    bool CheckIsSleeping(bool forceSleep) const;
    // A practice match started at once, without the versus panel (ComputerMatch.cpp).
    void StartOfflineGame();

private:
    Routine PlayerTimer();
    Routine SettleShot();
    Routine DrainCoinReplays();
    Routine CheckGameplayTime();
    Routine StartGameCoroutine(int turnId);
    Routine CollectCoins();
    Routine StopMatch(int index, int playTime, bool isPlayerLeft);
    Routine StartBotGameCoroutine();
    Routine CheckForTurnSwitch();
    void CancelLateStops();
    int SenderSeat(const NetworkManagement::RoomEvent& event) const;
    bool TakesEvent(const NetworkManagement::RoomEvent& event, int seat) const;
    // The other phone's events, one reader each (MatchEvents.cpp): what the event carried, once it is taken.
    enum class EventRead { Taken, WrongKind, OutOfRange };
    EventRead ReadStrikerSample(const NetworkManagement::RoomEvent& event);
    EventRead ReadShot(const NetworkManagement::RoomEvent& event);
    EventRead ReadAimSample(const NetworkManagement::RoomEvent& event);
    EventRead ReadCoinSample(const NetworkManagement::RoomEvent& event);
    EventRead ReadTurnChange(const NetworkManagement::RoomEvent& event);
    EventRead ReadChat(const NetworkManagement::RoomEvent& event);
    EventRead ReadGameOver(const NetworkManagement::RoomEvent& event);
    EventRead ReadTimer(const NetworkManagement::RoomEvent& event);
    // Online the pieces are held (kinematic) on both phones between shots: the watching phone's are moved only by
    // the replay, so no contact of its own pushes them, and the shooter's solver moves them only in a shot, whose
    // samples carry every move to the other phone. The shooter's shot lets them go.
    void HoldPieces();
    void SetPieceBodies(BodyType2D type);
    void TellOpponentPaused(bool paused);
    // A match that starts while either player is away starts with that absence told and shown.
    void KeepAbsencesAtStart();
    void LiftAimLock();
    void ApplyEmptyTurns(const PocketRules::TurnEndVerdict& verdict, bool counted);
    bool IsOnlinePlayer() const;
    int SeatOf(const std::string& userID, bool equal) const;
    PocketRules::Seats SeatPockets() const;
    Weak<CarromMenHandler> PieceWithId(int id) const;

    int myIndex = 0;
    bool practiceWithAI = false;
    // The app is paused or out of focus, and has not had the focus back since.
    bool appAway = false;
    std::optional<std::vector<Weak<CarromMenHandler>>> coinList;

    RoutineHandle playerTimerRoutine;
    RoutineHandle gameplayTimeRoutine;
    RoutineHandle startGame;
    RoutineHandle settleRoutine;
    RoutineHandle drainRoutine;
    RoutineHandle coinListRoutine;
    RoutineHandle turnSwitchRoutine;
    // A server's start check; nothing starts it on a phone, and the board start stops it.
    RoutineHandle checkForStartGame;
    // The stops that run two seconds after a reset, cancelled when a newer match begins.
    RoutineHandle strikerStop;
    RoutineHandle placementStop;

    Subscriptions whileEnabled;
    Subscription gameStartHandler;
    Subscription placementDoneHandler;
    Subscription turnEndHandler;
    Subscription gameWinHandler;
};

} // namespace Vantoro::Carrom
