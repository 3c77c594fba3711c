/*
 * Passes the turn and the match messages between the local table and the opponent. Incoming
 * messages enter through Receive, which handles pairing, turns and the opponent's departure itself
 * and hands other names to the messenger's Apply, where they change the cue, balls, pockets and
 * referee. Outgoing ones leave through Send or SendRPCToServer, which drop them in the local modes
 * or without a transport. After the shell announces the game values, a delayed handshake either
 * lets the computer break or tells the opponent that this side is ready. Avatar downloads finish
 * later and deliver to whichever panels exist by then.
 */
#include "pool/session/ServerController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "pool/DownloadHandler.h"
#include "pool/kit/MenuController.h"
#include "pool/session/BallsPositionText.h"
#include "pool/session/GameManager.h"
#include "pool/session/Settlement.h"
#include "pool/shell/GameManager.h"
#include "pool/shell/UIManager.h"
#include "pool/table/CueController.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/HolleController.h"
#include "pool/table/LogicAI.h"

#include <algorithm>

namespace Cuewright {

using namespace Vantoro;

// The shell points this at its relay when a match table is activated and clears it for training,
// so callers test it for null.
ServerController* ServerController::serverController = nullptr;
LogicAI* ServerController::logicAI = nullptr;

namespace {
Pool::GameManager* Shell() {
    return Pool::GameManager::Instance;
}
// Without a shell this is false, so the transport alone then decides whether a message goes out.
bool LocalModes() {
    return Shell() && (Shell()->PlayWithAI || Shell()->PlayHotseat);
}
} // namespace

void ServerController::OnDestroy() {
    // Another relay may already have taken the static pointer, so it is cleared only while it
    // still names this one.
    if (serverController == this)
        serverController = nullptr;
}

void ServerController::Send(const std::string& message, std::vector<Arg> payload) {
    if (!transport || LocalModes())
        return; // no phone on the other side
    payload.insert(payload.begin(), Arg{otherNetworkPlayer});
    transport->SendRPCToServer({message, std::move(payload)});
}

void ServerController::SendRPCToServer(const std::string& message, std::vector<Arg> args) {
    if (transport && !LocalModes())
        transport->SendRPCToServer({message, std::move(args)});
}

// Changes the turn from this side and passes it on. The rules and isMyQueue are updated before the
// event so that listeners read the new turn. Afterwards the computer shoots if the turn is now its
// own, or the opponent is told the negated value: true here means false there.
void ServerController::ChangeQueue(bool myTurn) {
    if (auto* rules = Shell() ? Shell()->gameRulesHandler.Get() : nullptr)
        rules->isMyCue = myTurn;
    isMyQueue = myTurn;
    OnChangeQueueEvent.Raise(myTurn);
    auto* shell = Shell();
    if (shell && shell->PlayWithAI) {
        if (!myTurn && serverMessenger)
            serverMessenger->ShotWithAI();
    } else if (shell && !shell->PlayHotseat) {
        Send("OnChangeQueue", {!myTurn});
    }
}

// Applies a turn that was decided elsewhere. It sends no OnChangeQueue back, otherwise two devices
// could keep answering each other.
void ServerController::OnChangeQueueClient(bool myTurn) {
    if (auto* rules = Shell() ? Shell()->gameRulesHandler.Get() : nullptr)
        rules->isMyCue = myTurn;
    isMyQueue = myTurn;
    ChangeQueueEvent(myTurn);
    if (serverMessenger)
        serverMessenger->OnChangeQueue(myTurn);
}

void ServerController::Receive(const PeerMessage& message) {
    const auto& a = message.args;
    const std::string& name = message.name;
    if (name == "SetMyNetworkPlayerClient") {
        myNetworkPlayer = *ArgAs<int>(a, 0);
        // Zero stands for a missing balance, so in that case the present coins are kept and
        // reported.
        if (int stored = Profile::GetUserDate(myName + "_Coins"); stored > 0)
            coins = stored;
        SendRPCToServer("CheckPlayers", {myName, coins, myNetworkPlayer, avatarURL});
    } else if (name == "SetPlayerParameters") {
        isFirstPlayer = *ArgAs<bool>(a, 0);
        // The second argument tells whether the first player has the turn. If it is false, the
        // second player gets isMyQueue = (false == false), which is true.
        isMyQueue = isFirstPlayer == *ArgAs<bool>(a, 1);
        otherNetworkPlayer = *ArgAs<int>(a, 2);
        prize = *ArgAs<int>(a, 3);
        coins = *ArgAs<int>(a, 4);
        otherCoins = *ArgAs<int>(a, 5);
        myName = *ArgAs<std::string>(a, 6);
        otherName = *ArgAs<std::string>(a, 7);
        avatarURL = *ArgAs<std::string>(a, 8);
        otherAvatarURL = *ArgAs<std::string>(a, 9);
        forceDisconnectPaid = false;
        if (auto* kit = MenuControllerGenerator::controller) {
            kit->avatarURL = avatarURL;
            kit->otherAvatarURL = otherAvatarURL;
        }
        DownloadAvatar(true);
        DownloadAvatar(false);
    } else if (name == "StartGame") {
        // The turn was only stored when the pair became known; this passes it to the rules and the
        // listeners.
        OnChangeQueueClient(isMyQueue);
    } else if (name == "DeletePlayerClient") {
        Log::Info("The opponent left");
    } else if (name == "OnOtherForceDisconnectedClient") {
        // A repeated notice must not pay the stake twice. The flag is lowered again when the next
        // pair's parameters arrive.
        if (forceDisconnectPaid)
            return;
        forceDisconnectPaid = true;
        // What the leaver could pay of the stake, from the balance it last told.
        coins = PayStake(otherCoins, coins, {prize, minCoins, maxCoins}).to;
        Profile::SetUserDate(myName + "_Coins", coins);
    } else if (name == "OnChangeQueueClient") {
        OnChangeQueueClient(*ArgAs<bool>(a, 0));
    } else if (serverMessenger) {
        // Apply knows the names without their ending: "OnShotCueClient" becomes "OnShotCue".
        std::string base = name;
        if (base.size() > 6 && base.compare(base.size() - 6, 6, "Client") == 0)
            base.resize(base.size() - 6);
        serverMessenger->Apply(base, a);
    }
}

// ---- the messenger

void ServerMessenger::OnEnable() {
    if (auto* shell = Shell())
        valuesSet = shell->onGameValuesSet.Add([this] {
            // A restart within the delay replaces the waiting handshake; two of them would make
            // the computer shoot twice or send ReadyToPlay twice.
            StopRoutine(handshake);
            handshake = StartRoutine(Handshake());
        });
}

void ServerMessenger::OnDisable() {
    valuesSet.Reset();
}

Routine ServerMessenger::Handshake() {
    co_await Wait(2.5);
    auto* shell = Shell();
    if (!shell)
        co_return;
    // Read after the wait, so the turn that holds now decides who breaks.
    bool myTurn = shell->gameRulesHandler && shell->gameRulesHandler->isMyCue;
    if (shell->PlayWithAI) {
        if (!myTurn)
            ShotWithAI(); // the computer breaks
    } else if (!shell->PlayHotseat) {
        if (auto* relay = ServerController::serverController)
            relay->Send("ReadyToPlay");
    }
}

void ServerMessenger::ShotWithAI() {
    if (ServerController::logicAI && cueController)
        ServerController::logicAI->ShotCue(cueController);
}

// Reports the start of play only for the local turn of an online match, and only once this side
// has a nonzero player number.
void ServerMessenger::OnChangeQueue(bool myTurn) {
    auto* relay = ServerController::serverController;
    if (relay && relay->isServerClientArchitecture && myTurn && !LocalModes() && relay->myNetworkPlayer != 0)
        StartRoutine(WaitAndSendOnClientStartPlay(myTurn));
}

Routine ServerMessenger::WaitAndSendOnClientStartPlay(bool myTurn) {
    if (!cueController)
        co_return;
    // The condition reads the cue on each check, hence the null test before it. It needs both an
    // enabled cue and the other side's report that its balls are at rest.
    co_await Until([this] { return cueController->Enabled() && cueController->networkAllIsSleeping; });
    co_await NextFixedStep();
    co_await Wait(0.2);
    // The menu may have opened during the waits, and then the start is not reported.
    if (GameManager::_Inst && GameManager::_Inst->menuButtonsIsActive)
        co_return;
    if (auto* relay = ServerController::serverController)
        relay->SendRPCToServer("OnClientStartPlay", {relay->myNetworkPlayer, myTurn});
}

Routine ServerMessenger::ReadyToPlay() {
    co_await Until([this] { return cueController != nullptr; });
    // Holds the table back while the menu is up or the opponent has no positive number yet. A
    // relay that has gone away ends the wait instead of blocking it.
    co_await While([] {
        auto* relay = ServerController::serverController;
        return relay && (relay->menuButtonsIsActive || relay->otherNetworkPlayer <= 0);
    });
    co_await NextFrame();
    cueController->SetEnabled(true);
    if (cueController->cueFSMController)
        cueController->cueFSMController->SetEnabled(true);
    bool myTurn = Shell() && Shell()->gameRulesHandler && Shell()->gameRulesHandler->isMyCue;
    if (GameManager::_Inst)
        GameManager::_Inst->ShowGameInfo(
            myTurn ? "You are breaking\n Good luck!" : "Your opponent is breaking\n Good luck!", 2.5f);
}

// Carries out one message on the table. Arguments are read by position and dereferenced at once,
// so types and order must already match the message. A name that fits no branch, or whose referee
// is absent, has no effect.
void ServerMessenger::Apply(const std::string& name, const std::vector<Arg>& a) {
    auto* referee = GameManager::_Inst;
    // These two come before the cue test because they do not need the cue yet: ReadyToPlay waits
    // for it on its own, and a phrase only raises an event.
    if (name == "ReadyToPlay") {
        StartRoutine(ReadyToPlay());
        return;
    }
    if (name == "ShowOtherMessage") {
        otherMessage.Raise(*ArgAs<std::string>(a, 0));
        return;
    }
    if (!cueController)
        return;
    auto& cue = *cueController;
    // Ids outside 0 to 15 give null, as an empty slot does, so each branch tests the result before
    // using it.
    auto ball = [&](int id) -> BallController* { return id >= 0 && id < 16 ? cue.startBallControllers[id] : nullptr; };
    // While the local player shoots, the local simulation leads, so forced moves and ball sounds
    // from the other side are ignored.
    bool shooting = Shell() && Shell()->gameRulesHandler && Shell()->gameRulesHandler->isMyCue;
    if (name == "SetPrizeToOther" && referee)
        referee->SetPrizeToOther(*ArgAs<int>(a, 0));
    else if ((name == "SetCoinsToOther" || name == "OnSendCoinsToOtherFromServer") && referee)
        referee->SetCoinsToOther(*ArgAs<int>(a, 0));
    else if (name == "SetHighScoreToOther" && referee)
        referee->SetHighScoreToOther(*ArgAs<int>(a, 0));
    else if (name == "SendShotCurrentTime" && referee)
        referee->otherShotCurrentTime = *ArgAs<float>(a, 0);
    else if (name == "SetErrorText" && referee)
        referee->ShowGameInfoError(*ArgAs<std::string>(a, 0), 5);
    else if (name == "SetMoveInTable" && cue.cueFSMController)
        cue.cueFSMController->setMoveInTable();
    else if (name == "OnChanghAllIsSleeping")
        cue.networkAllIsSleeping = true;
    else if (name == "WantToPlayAgain") {
        cue.otherWantToPlayAgain = true;
        if (referee && referee->otherProfile)
            referee->otherProfile->wantToPlayAgain = true;
    } else if (name == "OnSelectBall")
        cue.OnSelectBall(*ArgAs<glm::vec3>(a, 0));
    else if (name == "OnUnselectBall")
        cue.OnUnselectBall();
    else if (name == "SetOnMoveBall")
        cue.ballMovePosition = *ArgAs<glm::vec3>(a, 0);
    else if (name == "ForceSetBallMove") {
        if (auto* b = ball(*ArgAs<int>(a, 0)); b && !shooting)
            b->ForceSetMove(*ArgAs<glm::vec3>(a, 1));
    } else if (name == "OnPlayBallAudio") {
        if (auto* b = ball(*ArgAs<int>(a, 0)); b && !shooting && !b->ballIsOut)
            b->OnPlayBallAudio(*ArgAs<float>(a, 1));
    } else if (name == "SetBodyesPositions") {
        for (auto& place : ReadBallsPositions(*ArgAs<std::string>(a, 0)))
            if (auto* b = ball(place.id)) {
                b->GetObject().SetPosition(place.position);
                b->bodyInitializer->position = place.position;
                b->bodyInitializer->DeActivate(place.position);
                b->bodyInitializer->SetColliderEnabled(b->bodyInitializer->ColliderEnabled());
            }
    } else if (name == "ShotBall") {
        cue.ballShotVelocity = *ArgAs<glm::vec3>(a, 0);
        cue.hitBallVelocity = *ArgAs<glm::vec3>(a, 1);
        cue.secondVelocity = *ArgAs<glm::vec3>(a, 2);
        cue.ballShotAngularVelocity = *ArgAs<glm::vec3>(a, 3);
        // The balls are put in the sender's layout before the shot starts, so that both tables
        // begin from the same positions. The velocities above must be in place by then too.
        Apply("SetBodyesPositions", {a[4]});
        if (cue.ballController)
            cue.ballController->ShotBall();
    } else if (name == "OnShotCue") {
        cue.OnShotCue();
    } else if (name == "SendOnTriggerEnter") {
        // The fourth argument picks the pocket; if none is found, the message is dropped.
        if (auto* pocket = HolleController::FindeHoleById(*ArgAs<int>(a, 3), &cue))
            pocket->SendOnTriggerEnter(*ArgAs<int>(a, 0), *ArgAs<float>(a, 1), *ArgAs<float>(a, 2), *ArgAs<int>(a, 3));
    } else if (name == "SetNetworkParameters" || name == "ForceSetNetworkParameters") {
        if (auto* b = ball(*ArgAs<int>(a, 0))) {
            if (name == "SetNetworkParameters")
                b->SetNetworkParameters(*ArgAs<float>(a, 1), *ArgAs<glm::vec3>(a, 2), *ArgAs<glm::vec3>(a, 3));
            else
                b->ForceSetNetworkParameters(*ArgAs<float>(a, 1), *ArgAs<glm::vec3>(a, 2), *ArgAs<glm::vec3>(a, 3));
        }
    } else if (name == "SendCueControl") {
        // The offset travels as three components, but only x and y reach the cue.
        glm::vec3 offset = *ArgAs<glm::vec3>(a, 2);
        cue.SetCueControlFromNetwork(*ArgAs<glm::quat>(a, 0), *ArgAs<glm::vec3>(a, 1), {offset.x, offset.y},
                                     *ArgAs<float>(a, 3));
    }
}

void ServerController::DownloadAvatar(bool own) {
    auto* downloads = Pool::DownloadHandler::Instance();
    std::string link = own ? avatarURL : otherAvatarURL;
    if (link.empty() || !downloads)
        return;
    auto request = std::make_shared<Pool::ImageData>();
    request->imageUrl = link;
    request->uniqueName = link;
    // The download can finish after this relay is destroyed, so the callback holds a weak
    // reference and its own copies of the side and the link.
    Weak<ServerController> self(this);
    request->onGetImageCompletion = [self, own, link](const std::shared_ptr<Pool::Sprite>& sprite) {
        if (!self)
            return;
        if (!sprite || !sprite->texture) {
            Log::Warning("The {0} avatar did not download", own ? "player's" : "opponent's");
            return;
        }
        if (auto* kit = MenuControllerGenerator::controller) {
            (own ? kit->avatarTexture : kit->otherAvatarTexture) = sprite->texture;
            if (own)
                self->GetEngine().Prefs().SetString("PoolGameAvatarURL", link);
        }
        // Panels are looked up on completion, not at the request, because the referee or the
        // screen panels may have appeared or gone in the meantime.
        if (auto* referee = GameManager::_Inst)
            if (Profile* panel = own ? referee->myProfile : referee->otherProfile)
                panel->SetAvatar(sprite->texture);
        if (auto* shell = Pool::GameManager::Instance; shell && shell->uiManager)
            if (Profile* panel = own ? shell->uiManager->myProfile : shell->uiManager->otherProfile)
                panel->SetAvatar(sprite->texture);
    };
    downloads->DownlaodImage(request);
}

} // namespace Cuewright
