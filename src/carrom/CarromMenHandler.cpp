/*
 * Carries a piece through its fall into a pocket and, online, through the stream and its replay.
 * On the simulating phone OnTriggerStay2D leads to RpcPot and OnPot, and the tumble's finish
 * starts RpcTumble, which takes the piece off the board; contacts send samples on the way. On the
 * watching phone CoinPositionFromNetwork queues the samples, MoveCoinFromNetwork walks them, and
 * CheckCollision wakes the struck piece's replay or calls DropInto. pocketed is set at the fall,
 * isDisabled only after the tumble, and ResetCarromMen clears both. startIndex points into the
 * queue, so the two are reset together.
 */
#include "carrom/CarromMenHandler.h"

#include "carrom/CarromBoard.h"
#include "carrom/CoinCollisionAudio.h"
#include "carrom/CoinTumble.h"
#include "carrom/Pieces.h"
#include "carrom/PocketDetector.h"
#include "carrom/StrikerHandler.h"
#include "carrom/TransformSync.h"
#include "core/Constants.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Vantoro::Carrom {

namespace {

// Seconds after the pattern is laid out before the pieces show and turn with it.
constexpr Seconds PLACEMENT_SETTLE = 0.1;
// Seconds an online piece stays in its pocket before it leaves the board, so that the replay catches up.
constexpr Seconds ONLINE_POCKET_STAY = 1;
// Squared length below which a normal counts as none.
constexpr float NO_NORMAL = 9.99999944e-11f;

void Show(const Weak<SpriteRenderer>& sprite, bool shown) {
    if (auto* s = sprite.Get())
        s->SetEnabled(shown);
}

} // namespace

void CarromMenHandler::Wake() {
    coinTumble = GetObject().GetComponent<CoinTumble>();
    coinCollisionAudio = GetObject().GetComponent<CoinCollisionAudio>();
    carromBody = GetObject().GetComponent<Rigidbody2D>();
    carromMenCollider = GetObject().GetComponent<CircleCollider2D>();
    transformSync = GetObject().GetComponent<TransformSync>();
    coinPositionUpdates.clear();
    lastPositionSent = Vec3(0);
}

void CarromMenHandler::OnEnable() {
    pocketed = false;
    // Dropping the old subscriptions first keeps a piece that is enabled again from handling each
    // event twice.
    whileEnabled.Clear();
    if (auto* tumble = coinTumble.Get())
        whileEnabled += tumble->onTumbleFinish.Add([this] { OnTumbleFinish(); });
    whileEnabled += BoardLink::onTurnEnd.Add([this] { OnTurnEnd(); });
    Show(puckOnPot, false);
    Show(sprite, true);
}

void CarromMenHandler::Start() {
    // Read once here and used later by RpcTumble, so the board must be set before Start; a piece
    // without a board counts as offline.
    isOfflineGame = !board || board->IsLocalGame();
    PlaceShadow();
}

float CarromMenHandler::Radius() const {
    auto* collider = carromMenCollider.Get();
    return collider ? collider->Radius() : Constants::PUCK_RADIUS;
}

bool CarromMenHandler::IsAwake() const {
    Rigidbody2D* body = carromBody.Get();
    // A piece off the board, or one whose body is not simulated, counts as at rest.
    return !isDisabled && body && body->Simulated() && body->IsAwake();
}

void CarromMenHandler::OnAllPucksPlaced() {
    StartRoutine(PlacementDone());
}

Routine CarromMenHandler::PlacementDone() {
    co_await Wait(PLACEMENT_SETTLE);
    Show(puckOnPot, false);
    Show(sprite, true);
    isPlacementDone = true;
    if (Object* parent = GetObject().Parent())
        GetObject().SetLocalAngleZ(std::abs(parent->AngleZ()) + 180);
    PlaceShadow();
}

void CarromMenHandler::SetPuckGFX(int myIndex) {
    if (carromMen.IsQueen())
        return;
    // With seats 0 and 1, 1 - myIndex is the other seat: seen from seat 0, a white coin is not its
    // own, so it takes seat 1's design.
    GiveDistinctGFX(carromMen.BelongsTo(myIndex) ? myIndex : 1 - myIndex);
}

void CarromMenHandler::GiveDistinctGFX(int playerIndex) {
    if (!board)
        return;
    int design = board->Match().PuckDesign(playerIndex);
    std::string picture = board->PuckPicture(design, carromMen.colorType);
    if (picture.empty())
        return;
    // The face and its pocket copy get the same picture, so the swap in OnPot does not change the
    // coin's design.
    for (auto* face : {puckSpriteRenderer.Get(), puckOnPot.Get()})
        if (face)
            face->image = picture;
}

void CarromMenHandler::ResetCarromMen() {
    if (auto* sync = transformSync.Get())
        sync->ResetSync();
    // A pending RpcTumble has to go before the flags are cleared, or it would switch the piece off
    // again after its wait.
    StopRoutine(offBoardRoutine);
    if (auto* tumble = coinTumble.Get())
        tumble->StopTumble();
    GetObject().SetLocalScale({1, 1, 1});
    pocketed = false;
    isDisabled = false;
    if (auto* body = carromBody.Get())
        body->SetSimulated(true);
    SwitchCollider(true);
    StopCoinMovement();
    OnCarromMenStateChange(true, false);
    PlaceShadow();
}

// Only the second argument counts. The pocket copy is hidden in both looks.
void CarromMenHandler::OnCarromMenStateChange(bool, bool state) {
    Show(puckOnPot, false);
    Show(sprite, !state);
    SwitchCollider(!state);
}

void CarromMenHandler::OnTurnEnd() {
    OnCarromMenStateChange(isDisabled, isDisabled);
}

void CarromMenHandler::OnPause(bool paused) {
    if (!paused)
        OnCarromMenStateChange(isDisabled, isDisabled);
}

void CarromMenHandler::RemoveReferences() {
    pocketed = false;
    StopRoutine(offBoardRoutine);
    if (auto* tumble = coinTumble.Get())
        tumble->StopTumble();
}

void CarromMenHandler::SwitchCollider(bool on) {
    if (auto* collider = carromMenCollider.Get())
        collider->SetEnabled(on);
}

// Pocketing.

void CarromMenHandler::OnTriggerStay2D(Collider2D& other) {
    Rigidbody2D* body = carromBody.Get();
    if (pocketed || !body || !other.GetObject().CompareTag(Constants::POCKET_TAG))
        return;
    // Online, only the phone whose turn it is decides a fall; the other one learns of it from a
    // sample that names the pocket.
    if (board && !board->IsLocalGame() && !board->IsMyTurn())
        return;
    float speed = glm::length(body->Velocity());
    // The check runs on every step inside the trigger, so a coin that enters at 15 with a limit of
    // 12 runs on, and falls at the first step that finds it below 12. At exactly 12 it still runs
    // on.
    if (speed >= velocityToPot)
        return;
    // Set before anything is reported, so the next physics step inside the same trigger cannot
    // credit the coin again.
    pocketed = true;
    Object& pocket = other.GetObject();
    if (auto* tumble = coinTumble.Get())
        tumble->OnPot(pocket, GetObject());
    lastPocketPosition = pocket;
    // A piece in a pocket meets nothing more: the next piece into the same pocket drops past it.
    SwitchCollider(false);
    // A computer's pocket is looked up in its own list, but RpcPot uses the index in
    // carromPockets. That works because the lists share their corner order: index 2 is down right
    // in both. It stays -1 without a board or for a pocket not in the list.
    int index = -1;
    if (board)
        index = pocket.Name().find("AI") != std::string::npos ? CarromBoard::IndexOf(board->aiPockets, pocket)
                                                              : CarromBoard::IndexOf(board->carromPockets, pocket);
    RpcPot(speed, index);
    // The pocket's name travels with the sample; the watching phone drops its copy of the piece by
    // that name.
    StreamContact(pocket.Name());
}

void CarromMenHandler::RpcPlayCollisionSound(float vol, const std::string& tag) {
    if (auto* audio = coinCollisionAudio.Get())
        audio->PlayCollisionSound(vol, tag);
}

void CarromMenHandler::RpcPot(float pow, int index) {
    if (auto* sync = transformSync.Get()) {
        sync->isPot = true;
        sync->StopRigidbody();
    }
    Object* pocket = nullptr;
    if (board) {
        Log::Info("Count: {0}, Index: {1}", board->carromPockets.size(), index);
        if (index >= 0 && index < static_cast<int>(board->carromPockets.size()))
            pocket = board->carromPockets[static_cast<std::size_t>(index)].Get();
    }
    // Set before OnPot raises onPocket, so a listener already finds the pocket here. An index out
    // of range leaves the pocket the caller stored, and the fall is still reported, without the
    // sound.
    if (pocket)
        lastPocketPosition = pocket;
    OnPot();
    if (pocket)
        if (auto* voice = pocket->GetComponent<PocketDetector>())
            voice->PlayPocketSound(pow / Constants::MAX_STRIKER_VELOCITY_MAGNITUDE, carromMen.IsQueen());
}

void CarromMenHandler::OnPot() {
    Show(puckOnPot, true);
    Show(sprite, false);
    onPocket.Raise(*this);
}

void CarromMenHandler::OnTumbleFinish() {
    // At most one removal is pending, and its handle lets ResetCarromMen or RemoveReferences
    // cancel it.
    StopRoutine(offBoardRoutine);
    offBoardRoutine = StartRoutine(RpcTumble());
}

Routine CarromMenHandler::RpcTumble() {
    // During this wait the piece is pocketed but not yet disabled, so isDisabled alone does not
    // tell that a coin has fallen.
    if (!isOfflineGame)
        co_await Wait(ONLINE_POCKET_STAY);
    isDisabled = true;
    SwitchCollider(false);
    if (auto* body = carromBody.Get())
        body->SetSimulated(false);
    // The queen belongs to no seat, so no coin flies for her. If the pocket object is gone, the
    // flight starts at the piece's own position.
    if (!carromMen.IsQueen() && board) {
        Object* pocket = lastPocketPosition.Get();
        auto* face = puckSpriteRenderer.Get();
        board->Screens().CoinPotted(face ? face->image : std::string(),
                                    pocket ? pocket->Position() : GetObject().Position(),
                                    static_cast<int>(carromMen.colorType));
    }
    Show(puckOnPot, false);
    co_await NextFrame();
}

// Contacts.

void CarromMenHandler::OnCollisionEnter2D(const Collision2D& contact) {
    if (!contact.collider || (board && !board->IsLocalGame() && !board->IsMyTurn()))
        return;
    Rigidbody2D* body = carromBody.Get();
    if (!body)
        return;
    // wallNormal is non-zero only while the latest lasting contact was a cushion. With a normal of
    // (0, 1) and a striker moving at (3, -10), the mirrored motion is (3, 10), and a wallPush of
    // 0.4 adds (1.2, 4). A striker at rest adds nothing.
    if (glm::dot(wallNormal, wallNormal) >= NO_NORMAL && board && board->striker)
        if (auto* striker = board->striker->GetComponent<Rigidbody2D>())
            body->SetVelocity(body->Velocity() + wallPush * Reflect(striker->Velocity(), wallNormal));

    Object& other = contact.collider->GetObject();
    if (!other.CompareTag(Constants::CARROM_MAN_TAG) && !other.CompareTag(Constants::STRIKER_TAG) &&
        !other.CompareTag(Constants::CARROMBOARD_WALLS_TAG))
        return;
    StreamContact(other.Name());
    // The speed is read after the cushion push, so the push counts towards the click's volume.
    if (auto* audio = coinCollisionAudio.Get())
        audio->PlayCollisionSound(ContactVolume(GetObject(), glm::length(body->Velocity())), other.Tag());
}

void CarromMenHandler::OnCollisionStay2D(const Collision2D& contact) {
    bool wall = contact.collider && contact.collider->GetObject().CompareTag(Constants::CARROMBOARD_WALLS_TAG);
    // The last contact reported decides: touching another piece as well can set the normal back to
    // zero.
    wallNormal = wall ? contact.normal : Vec2(0);
}

void CarromMenHandler::OnCollisionExit2D(const Collision2D&) {
    // The end of a contact with anything clears the normal; a cushion still touched sets it again
    // at its next stay report.
    wallNormal = Vec2(0);
}

// Each step: the pocket copy stays upright while the piece spins, and the shadow follows.

void CarromMenHandler::FixedUpdate() {
    Rigidbody2D* body = carromBody.Get();
    if (!body || !body->IsAwake() || isDisabled)
        return;
    if (auto* onPot = puckOnPot.Get())
        onPot->GetObject().SetLocalAngleZ(-GetObject().AngleZ());
    PlaceShadow();
}

// FixedUpdate passes over a sleeping body, so code that places a piece itself, such as the replay,
// calls this too.
void CarromMenHandler::PlaceShadow() {
    if (Object* shadow = shadowTransform.Get())
        LeanShadow(*shadow, GetObject().Position(), board ? board->GetObject().Position() : Vec3(0), shadowOffset,
                   shadowMaxDistance, shadowLean);
}

// The stream.

bool CarromMenHandler::StrikerInShot() const {
    if (!board || !board->IsMyTurn())
        return false;
    Object* striker = board ? board->striker.Get() : nullptr;
    auto* handler = striker ? striker->GetComponent<StrikerHandler>() : nullptr;
    return handler && handler->inShot;
}

void CarromMenHandler::StreamContact(const std::string& touched) {
    if (!board || board->IsLocalGame() || !board->IsMyTurn())
        return;
    // The contact goes out at once with its own time, rather than waiting for the loop's next
    // sample.
    SendCoinPositionDetails(GetObject().Position(), true, touched);
    if (!sendingData)
        StartRoutine(SendCoinDetails());
}

void CarromMenHandler::SendCoinPositionDetails(Vec3 position, bool hasCollided, std::string collObj) {
    // Only the shooter's phone streams: the watcher's replay also runs its striker "in a shot".
    if (!board || board->IsLocalGame() || !board->IsMyTurn())
        return;
    Vec3 moved = position - lastPositionSent;
    // A contact is sent even from an unmoved piece, because it may have to start another piece's
    // replay. A plain sample needs a move of about 0.00001 units.
    if (!hasCollided && glm::dot(moved, moved) < NO_NORMAL)
        return;
    board->Match().SendCoinSample(
        {GetObject().Name(), position, static_cast<float>(Time().RealNow()), hasCollided, std::move(collObj)});
    // Updated only when a sample is sent, so a very slow drift adds up until it is large enough to
    // send.
    lastPositionSent = position;
}

Routine CarromMenHandler::SendCoinDetails() {
    // Set before the first wait, so a second contact meanwhile does not start another loop.
    sendingData = true;
    // A shot that starts while the last sample waits is sampled by this same loop.
    do {
        do {
            if (!board || board->IsLocalGame() || board->IsMyTurn())
                co_await NextFrame();
            SendCoinPositionDetails(GetObject().Position(), false, "");
            co_await Wait(SAMPLE_PERIOD);
        } while (StrikerInShot());
        co_await Wait(SAMPLE_AFTER_SHOT);
        SendCoinPositionDetails(GetObject().Position(), false, "");
    } while (StrikerInShot());
    sendingData = false;
}

// The replay queue.

void CarromMenHandler::CoinPositionFromNetwork(std::string objName, Vec3 coinPosition, float timeStamp,
                                               bool hasCollided, std::string collObj) {
    if (coinPositionUpdates.size() >= MAX_QUEUED_SAMPLES)
        return;
    // A piece pushed along by one it already rested against starts moving with no contact of its own: its replay
    // starts a replay delay after its first sample, unless a contact has started it by then.
    if (coinPositionUpdates.empty())
        StartRoutine(StartPositionSimulationLater());
    if (!coinPositionUpdates.empty()) {
        float first = coinPositionUpdates.front().timeStamp;
        float span = static_cast<float>(board ? board->Match().ReplaySpan() : BoardLink::DEFAULT_REPLAY_SPAN);
        // Keeps every segment's length from being negative. With a first time of 20.0 and a last
        // of 20.3, a sample stamped 20.1 is stored as 20.3 and its segment takes no time. The
        // first sample of a queue keeps its own time.
        timeStamp = std::clamp(timeStamp, coinPositionUpdates.back().timeStamp, first + span);
    }
    coinPositionUpdates.push_back({std::move(objName), coinPosition, timeStamp, hasCollided, std::move(collObj)});
}

Routine CarromMenHandler::StartPositionSimulationLater() {
    co_await Wait(REPLAY_DELAY);
    // Checked after the wait, because a contact may have started the replay or a turn start
    // emptied the queue meanwhile.
    if (!movingCoin && startIndex == 0 && !coinPositionUpdates.empty())
        co_await StartPositionSimulation(false);
}

Routine CarromMenHandler::StartPositionSimulation(bool reduceDuration) {
    co_await Wait(0.01);
    Log::Info("startIndex: {0}, count{1}", startIndex, coinPositionUpdates.size());
    // Nothing left to play means nothing to start, so a contact reported for a piece without new
    // samples is harmless.
    if (!movingCoin && startIndex < static_cast<int>(coinPositionUpdates.size())) {
        Log::Info("Starting coin movement: {0}", movingCoin);
        StopRoutine(replayRoutine);
        replayRoutine = StartRoutine(MoveCoinFromNetwork(reduceDuration));
    }
}

Routine CarromMenHandler::MoveCoinFromNetwork(bool reduceDuration) {
    Log::Info("Moving coin from index: {0} to {1}", startIndex, coinPositionUpdates.size());
    // The replay's own time within the running segment; a frame's remainder goes on to the next segment.
    Seconds t = 0;
    // The size is read again on each pass, so samples that arrive during the replay are played by
    // it too.
    for (auto k = static_cast<std::size_t>(std::max(startIndex, 0)); k < coinPositionUpdates.size(); ++k) {
        movingCoin = true;
        // The gap before a new movement includes the piece's rest: with samples at 1.15 and 3.0, a
        // struck piece would creep for 1.85 seconds instead of starting at once.
        Seconds duration = reduceDuration || k == 0
                               ? REPLAY_FIRST_SEGMENT
                               : coinPositionUpdates[k].timeStamp - coinPositionUpdates[k - 1].timeStamp;
        reduceDuration = false;
        Vec3 from = GetObject().Position();
        bool handled = false;
        while (t < duration) {
            // Looked up by index each frame: samples queued during the wait can move the vector's
            // storage, and a kept reference would dangle.
            Vec3 target = coinPositionUpdates[k].position;
            GetObject().SetPosition(from + (target - from) * static_cast<float>(t / duration));
            if (!handled && glm::distance(GetObject().Position(), target) < REPLAY_CONTACT_REACH) {
                handled = true;
                CheckCollision(k);
                if (board && board->Match().ReduceUpdationTime())
                    break;
            }
            co_await NextFrame();
            // The turn start empties the queues under a replay that is still running.
            if (k >= coinPositionUpdates.size())
                co_return;
            t += Time().Delta();
        }
        // With a segment of 0.15 and frames of 0.04, the loop ends at 0.16 and 0.01 goes to the
        // next segment. After an early break t is below the duration, and the next segment starts
        // from 0.
        t = std::max(0.0, t - duration);
        GetObject().SetPosition(coinPositionUpdates[k].position);
        // A segment of no length, or one whose frames skipped the reach, has not played its
        // contact yet.
        if (!handled)
            CheckCollision(k);
        // Moved on only when the segment is done, so JumpToLastSample takes up an interrupted one
        // again.
        startIndex = static_cast<int>(k) + 1;
        PlaceShadow();
    }
    movingCoin = false;
    Log::Info("Coin updated: new startIndex {0}", startIndex);
}

CarromMenHandler* CarromMenHandler::Sibling(const std::string& name) const {
    Object* parent = GetObject().Parent();
    if (!parent || name.empty())
        return nullptr;
    for (auto& child : parent->Children())
        if (child->Name() == name)
            return child->GetComponent<CarromMenHandler>();
    return nullptr;
}

void CarromMenHandler::CheckCollision(std::size_t k) {
    if (k >= coinPositionUpdates.size() || !coinPositionUpdates[k].hasCollided)
        return;
    // A copy, since DropInto raises onPocket and a listener that clears the queue would destroy
    // the sample's string.
    std::string touched = coinPositionUpdates[k].collisionObject;
    if (CarromMenHandler* other = Sibling(touched); other && other != this) {
        // True gives the struck piece the short first segment. If it is already moving, the call
        // changes nothing.
        StartRoutine(other->StartPositionSimulation(true));
        Log::Info("Starting simulation for {0} from {1}", touched, GetObject().Name());
        return;
    }
    // Pockets are told by "Holes" in their names; a wall's contact ends here with a log line.
    if (touched.find("Holes") == std::string::npos) {
        Log::Info("{0} collided but could not find {1}", GetObject().Name(), touched);
        return;
    }
    DropInto(touched);
}

void CarromMenHandler::DropInto(const std::string& pocketName) {
    // A piece falls once: a second report of the same fall, true or not, changes nothing.
    if (pocketed || isDisabled || !board)
        return;
    const auto& pockets = pocketName.find("AI") != std::string::npos ? board->aiPockets : board->carromPockets;
    // The last pocket of that name; the list's first when none has it.
    Object* pocket = nullptr;
    for (std::size_t index = 0; index < pockets.size(); ++index)
        if (Object* candidate = pockets[index].Get()) {
            Log::Info("Pocket {0}: {1}", index, candidate->Name());
            if (!pocket || candidate->Name() == pocketName)
                pocket = candidate;
        }
    if (!pocket)
        return;
    if (auto* tumble = coinTumble.Get())
        tumble->OnPot(*pocket, GetObject());
    OnPot();
    pocketed = true;
    lastPocketPosition = pocket;
    SwitchCollider(false);
}

void CarromMenHandler::JumpToLastSample() {
    StopRoutine(replayRoutine);
    // Each remaining sample is visited, not just the last, because the one that names a pocket may
    // lie in between. Contacts with other pieces are passed over and start no replay there.
    for (auto k = static_cast<std::size_t>(std::max(startIndex, 0)); k < coinPositionUpdates.size(); ++k) {
        const CoinDetails& sample = coinPositionUpdates[k];
        GetObject().SetPosition(sample.position);
        if (sample.hasCollided && sample.collisionObject.find("Holes") != std::string::npos)
            DropInto(sample.collisionObject);
    }
    // All queued samples count as played, so a later start finds only newer ones.
    startIndex = static_cast<int>(coinPositionUpdates.size());
    movingCoin = false;
    PlaceShadow();
}

void CarromMenHandler::StopCoinMovement() {
    ClearReplay();
}

void CarromMenHandler::ClearReplay() {
    StopRoutine(replayRoutine);
    movingCoin = false;
    startIndex = 0;
    coinPositionUpdates.clear();
}

} // namespace Vantoro::Carrom
