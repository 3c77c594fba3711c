/*
 * Decides when an object is due a motion sample and logs that sample as text. sendState holds the
 * conditions and remembers the last sample's time and place; SendStateToNonOwners builds the text
 * and checks nothing itself.
 */
#include "match/sync/MotionSync.h"

#include "carrom/CarromMenHandler.h"
#include "carrom/StrikerHandler.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MultiplayerManager.h"
#include "match/rooms/RoomClient.h"
#include "match/sync/MotionState.h"

namespace Vantoro::Carrom {

void MotionSync::sendState() {
    double now = GetEngine().Time().RealNow();
    // The starting value of -1 lets the first sample through without a wait.
    if (lastSent >= 0 && now - lastSent < sendInterval)
        return;
    if (GetObject().Position() == lastPosition)
        return;
    auto* hub = GameManager::Instance;
    auto* striker = hub && hub->gamePlayHandler ? hub->gamePlayHandler->GetStrikerHandler() : nullptr;
    if (!NetworkManagement::RoomClient::Get().IsConnected() || MultiplayerManager::isOffline || !striker ||
        !striker->inShot)
        return;
    // Both marks move only after all the checks pass, so a refused call doesn't use up the
    // interval.
    lastSent = now;
    lastPosition = GetObject().Position();
    SendStateToNonOwners();
}

void MotionSync::SendStateToNonOwners() {
    int id = -1;
    // The striker is logged with id -1, as is an object without a CarromMenHandler.
    if (!GetObject().CompareTag(Constants::STRIKER_TAG))
        if (auto* coin = GetObject().GetComponent<CarromMenHandler>())
            id = coin->carromMen.id;
    std::string text = NetworkMotionState::StateToString(MotionState(GetObject()));
    Log::Info("Sending Mechanical State from Network for Coin Id: {0}, networkStateData: {1}", id, text);
}

void MotionSync::SendStateData() {
    NetworkMotionState sample(GetObject());
    (void)NetworkMotionState::StateToString(sample.state);
}

} // namespace Vantoro::Carrom
