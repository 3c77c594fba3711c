// Steps of a match hosted by a server, and checks of the turn cycle that the phones do without: the turn ends by
// the settle wait of TurnCycle.cpp instead. Nothing in the game calls them; they stay small and out of its road.

#include "carrom/CarromMenHandler.h"
#include "carrom/CarromMenPlacement.h"
#include "carrom/CoinTumble.h"
#include "carrom/StrikerHandler.h"
#include "carrom/ai/Geometry.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MultiplayerManager.h"
#include "match/rooms/NetworkEngine.h"
#include "match/rooms/NetworkManager.h"
#include "services/social/SocketManager.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Vantoro::Carrom {

namespace {
// Below this a piece counts as resting, in board units a second (and the same for its rim's speed when spinning).
constexpr float REST_SPEED = 0.1f;
} // namespace

// Carries the steps of a match without a phone's turn cycle: waiting for a start, stopping a shot
// by hand and checking whether the pieces rest. CheckForStart waits once, then decides from
// hasGameStarted and connectedPlayers. StopMove works through the striker, the coins and the
// network message in that order, with waits between them. The two rest checks use different
// sources: CheckForTurnEnd asks the placement's list for awake or tumbling coins, while
// CheckIsSleeping measures the speeds of the pieces under carromMenParent.
void GamePlayHandler::StopCoroutineNull(RoutineHandle& routine) {
    if (routine)
        routine.Stop();
}

// The shot reports are taken and dropped: handing a report back to its own event would raise it without end.
void GamePlayHandler::Initialize(const std::vector<Weak<CarromMenHandler>>&) {
    // These join the subscriptions OnEnable makes, so OnDisable drops them as well, and enabling
    // again does not bring them back without another call to Initialize.
    whileEnabled += OnStartShot.Add([](const std::string&) {});
    whileEnabled += OnEndShot.Add([](const std::string&) {});
    whileEnabled += OnCoinMove.Add([](int, Vec3) {});
    whileEnabled += OnCoinSleep.Add([this](int id, Vec3 position) { CallBallSleep(id, position); });
}

void GamePlayHandler::OnServerStarted() {
    Log::Info("OnServerStarted");
    ResetGame();
}

Object* GamePlayHandler::ObjectWithId(int id) const {
    if (id < 0)
        return Striker();
    Object* parent = carromMenParent.Get();
    if (!parent)
        return nullptr;
    // Children without a coin component are passed over, and the first matching id wins. The
    // pointer is borrowed from the parent's child list.
    for (auto& child : parent->Children())
        if (auto* coin = child->GetComponent<CarromMenHandler>(); coin && coin->carromMen.id == id)
            return child.get();
    return nullptr;
}

Routine GamePlayHandler::CheckServerIdle() {
    int idleSeconds = 0;
    while (true) {
        co_await Wait(1);
        if (!hasGameStarted)
            ++idleSeconds;
    }
}

Routine GamePlayHandler::StartOffline() {
    co_await Wait(1);
}

Routine GamePlayHandler::CheckForStart() {
    Log::Info("CHECK FOR START RAN");
    // One look after the whole wait, not a poll: with the default of 120, a match that is running
    // by then keeps the server, however late it began.
    co_await Wait(maxEmptyServerTime);
    if (hasGameStarted) {
        Log::Info("--------GAME HAS ALREADY BEEN STARTED---------");
        co_return;
    }
    if (!gameManager)
        co_return;
    if (connectedPlayers.empty()) {
        Log::Info("---------STOP SERVER BEING CALLED AS NO PLAYERS PRESENT--------");
        gameManager->StopServer();
        co_return;
    }
    Log::Info("----------PLAYERS ALREADY PRESENT IN SERVER : {0}--------", connectedPlayers.size());
    // The loop walks a copy, so a removal that changes connectedPlayers cannot disturb the
    // iteration.
    auto players = connectedPlayers;
    for (const auto& player : players)
        gameManager->RemovePlayerFromServer(player.uniqueID);
}

void GamePlayHandler::SendSocketMessage(const std::string& message, int lineNumber, const std::string& caller) {
    SocketManager* socket = gameManager ? gameManager->socketManager : nullptr;
    if (socket)
        socket->SendServerEmit(Format("GamePlayHandler:{0} {1}: {2}", lineNumber, caller, message));
}

Routine GamePlayHandler::StopMove() {
    if (StrikerHandler* striker = GetStrikerHandler())
        striker->inShot = false;
    co_await Wait(0.5);
    Log::Info("Sending position with state 4!!");
    // The striker is looked up again because it may have gone during the half second.
    if (StrikerHandler* striker = GetStrikerHandler())
        striker->StartRoutine(striker->SendStrikerPosition(4));
    if (Object* parent = carromMenParent.Get())
        for (auto& child : parent->Children()) {
            auto* coin = child->GetComponent<CarromMenHandler>();
            Rigidbody2D* body = coin ? coin->Body() : nullptr;
            // Kinematic pieces are held rather than simulated, so there is no motion to stop.
            if (!body || body->BodyType() == BodyType2D::Kinematic)
                continue;
            body->SetVelocity({0, 0});
            body->SetAngularVelocity(0);
            // Sleep follows the zeroed speeds, so no later change here can wake the body.
            body->Sleep();
            CallBallSleep(coin->carromMen.id, child->Position());
        }
    if (!MultiplayerManager::isOffline) {
        // Online the message leaves about 0.7 s after the call. The network is checked after this
        // wait, since it may close meanwhile.
        co_await Wait(0.2);
        if (!NetworkManagement::NetworkManager::isNetworkEngineNull())
            NetworkManagement::NetworkManager::network().SendRemoteMessage("WaitAndStopMoveFromNetwork", {moveTime});
    }
    // Cleared only after the message that carries it; offline it is cleared too.
    moveTime = 0;
}

void GamePlayHandler::CheckTurn() {
    checkForTurn = true;
    isGameInSimulation = true;
    isPlayerTimerRunning = false;
    // An earlier wait must not drop the flag too soon: with calls at 0 s and 0.6 s, checkForTurn
    // falls at 1.6 s, not at 1 s. The routine leaves isGameInSimulation set, so CanAim stays false
    // until something else clears it.
    turnSwitchRoutine.Stop();
    turnSwitchRoutine = StartRoutine(CheckForTurnSwitch());
}

Routine GamePlayHandler::CheckForTurnSwitch() {
    co_await Wait(1);
    checkForTurn = false;
}

bool GamePlayHandler::CheckForTurnEnd() const {
    if (!carromMenPlacement)
        return true;
    for (auto& coin : carromMenPlacement->carromMenList) {
        if (!coin || coin->isDisabled)
            continue;
        auto* tumble = coin->GetObject().GetComponent<CoinTumble>();
        // A coin falling into a pocket is still in play even if its body sleeps, so the tumble
        // counts separately.
        if (coin->IsAwake() || (tumble && tumble->isTumbling))
            return false;
    }
    return true;
}

bool GamePlayHandler::CheckIsSleeping(bool) const {
    Object* parent = carromMenParent.Get();
    if (!parent)
        return true;
    Box cloth;
    if (Object* space = clothSpace.Get())
        cloth = {space->Position(), space->Right(), space->Up(), space->Forward(), space->LossyScale()};
    for (auto& child : parent->Children()) {
        auto* coin = child->GetComponent<CarromMenHandler>();
        Rigidbody2D* body = coin ? coin->Body() : nullptr;
        if (!body || body->BodyType() == BodyType2D::Kinematic)
            continue;
        // Pieces off the cloth do not hold up the answer. Without a clothSpace every free piece is
        // measured.
        if (clothSpace && !Geometry::SphereInCube(child->Position(), coin->Radius(), cloth))
            continue;
        // Turns degrees a second into the rim's speed, comparable with REST_SPEED. A radius of 0.2
        // at 45 degrees a second gives about 0.157, still moving; at 20 it gives about 0.07,
        // resting.
        float spin = coin->Radius() * std::abs(glm::radians(body->AngularVelocity()));
        if (glm::length(body->Velocity()) >= REST_SPEED || spin >= REST_SPEED)
            return false;
    }
    return true;
}

} // namespace Vantoro::Carrom
