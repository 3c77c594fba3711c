/*
 * Keeps the striker's pictures, halos and shadow in step with the game, and turns physics
 * callbacks into samples, sounds and the pocketed event. Samples leave through
 * SendPositionDetails, which also records the last place sent. A pocket trigger leads from
 * OnTriggerStay2D through PocketEffects to OnPot, and the pocketed flag lets that path run once
 * until a reset, a stop or re-enabling clears it. Sibling components are held weakly and tested
 * before use, so a missing one skips only its own step.
 */
#include "carrom/StrikerHandler.h"

#include "carrom/CarromBoard.h"
#include "carrom/CoinCollisionAudio.h"
#include "carrom/CoinTumble.h"
#include "carrom/Pieces.h"
#include "carrom/PocketDetector.h"
#include "carrom/TransformSync.h"
#include "core/Constants.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"

#include <glm/geometric.hpp>

namespace Vantoro::Carrom {

namespace {

// Seconds between two flight samples.
constexpr Seconds FLIGHT_SAMPLE_PERIOD = 0.1;
// Squared board units: a position this close to the last one sent is not sent again.
constexpr float SAME_POSITION = 1e-10f;

} // namespace

void StrikerHandler::Wake() {
    coinTumble = GetObject().GetComponent<CoinTumble>();
    coinCollisionAudio = GetObject().GetComponent<CoinCollisionAudio>();
    carromBody = GetObject().GetComponent<Rigidbody2D>();
    transformSync = GetObject().GetComponent<TransformSync>();
}

void StrikerHandler::OnEnable() {
    Show(sprites, true);
    if (auto* onPot = strikerOnPot.Get())
        onPot->SetEnabled(false);
    pocketed = false;
}

// A body taken out of the simulation counts as still, whatever its own sleep state says.
bool StrikerHandler::IsAwake() const {
    Rigidbody2D* body = carromBody.Get();
    return body && body->Simulated() && body->IsAwake();
}

void StrikerHandler::SendPositionDetails(Vec3 position, int state, bool hasCollided, std::string collObj) {
    if (!board || board->IsLocalGame() || !board->IsMyTurn())
        return;
    board->Match().SendStrikerSample(
        {position, static_cast<float>(Time().RealNow()), state, hasCollided, std::move(collObj)});
    Log::Info("Sending Event {0} with striker position value: {1}, state: {2}", 1, PositionText(position), state);
    // Recorded only when a sample goes out, since SendStrikerPosition measures movement from this
    // place.
    lastStrikerPositionSent = position;
}

Routine StrikerHandler::SendStrikerPosition(int state) {
    if (!board || board->IsLocalGame() || !board->IsMyTurn())
        co_await NextFrame();
    ++strikerCount;
    Vec3 position = GetObject().Position();
    Vec3 moved = position - lastStrikerPositionSent;
    // Squared lengths are compared: a move of 0.001 gives 1e-6 and is sent, one of 0.000001 gives
    // 1e-12 and is not. State 4 passes regardless, so the resting place is reported even if the
    // striker has not moved since the last sample.
    if (glm::dot(moved, moved) >= SAME_POSITION || state == 4)
        SendPositionDetails(position, state, false, "");
    co_await Wait(FLIGHT_SAMPLE_PERIOD);
    // Each pass starts the next as a new routine, in state 3 whatever its own state was; the chain
    // ends once a pass finds inShot cleared after its wait.
    if (inShot)
        StartRoutine(SendStrikerPosition(3));
}

void StrikerHandler::SetStrikerPositionValid(bool valid) {
    Show(strikerValidHalo, valid);
    Show(strikerNotValidHalo, !valid);
}

void StrikerHandler::RemoveHalo() {
    Show(strikerValidHalo, false);
    Show(strikerNotValidHalo, false);
}

void StrikerHandler::SetHaloSize(float size) {
    if (auto* halo = strikerValidHalo.Get())
        halo->SetLocalScale({size, size, 1});
}

void StrikerHandler::SetStrikerGFX(int strikerIndex) {
    if (!board)
        return;
    std::string picture = board->Screens().StrikerPicture(strikerIndex);
    // With no picture to show, both renderers keep the one they have.
    if (picture.empty())
        return;
    for (auto* sprite : {strikerSpriteRenderer.Get(), strikerOnPot.Get()})
        if (sprite)
            sprite->image = picture;
}

void StrikerHandler::OnPot() {
    Show(sprites, false);
    if (auto* onPot = strikerOnPot.Get())
        onPot->SetEnabled(true);
    onPocket.Raise(*this);
}

// Undoes OnPot and clears pocketed, so the next fall into a pocket counts again.
void StrikerHandler::ResetStriker() {
    if (auto* sync = transformSync.Get())
        sync->ResetSync();
    pocketed = false;
    if (auto* tumble = coinTumble.Get())
        tumble->StopTumble();
    GetObject().SetLocalScale({1, 1, 1});
    Show(sprites, true);
    if (auto* onPot = strikerOnPot.Get())
        onPot->SetEnabled(false);
}

void StrikerHandler::RpcPlayCollisionSound(float vol, const std::string& tag) {
    if (auto* audio = coinCollisionAudio.Get())
        audio->PlayCollisionSound(vol, tag);
}

void StrikerHandler::StopGame() {
    pocketed = false;
    if (auto* tumble = coinTumble.Get())
        tumble->StopTumble();
}

// Tested on each step inside the trigger, not just on entry, because a striker may come in too
// fast and slow down there. With velocityToPot at 6, one entering at 9 is ignored until it drops
// below 6; at exactly 6 it still runs on.
void StrikerHandler::OnTriggerStay2D(Collider2D& other) {
    Rigidbody2D* body = carromBody.Get();
    if (pocketed || !body || !other.GetObject().CompareTag(Constants::POCKET_TAG))
        return;
    // Read before PocketEffects stops the body, because the pocket sound's volume is worked out
    // from it.
    float speed = glm::length(body->Velocity());
    if (speed >= velocityToPot)
        return;
    pocketed = true;
    Object& pocket = other.GetObject();
    SendPositionDetails(GetObject().Position(), 3, true, pocket.Name());
    if (auto* tumble = coinTumble.Get())
        tumble->OnPot(pocket, GetObject());
    int index = -1;
    if (board) {
        // The layer tells which of the three lists holds this pocket. PocketEffects uses the index
        // on carromStrikerPockets whichever list it came from, so the lists must keep their
        // pockets in the same order.
        if (pocket.Layer() == board->layers.pockets)
            index = CarromBoard::IndexOf(board->carromPockets, pocket);
        else if (pocket.Layer() == board->layers.aiPockets)
            index = CarromBoard::IndexOf(board->aiPockets, pocket);
        else
            index = CarromBoard::IndexOf(board->carromStrikerPockets, pocket);
    }
    PocketEffects(speed, index);
}

void StrikerHandler::PocketEffects(float speed, int index) {
    Log::Info("Index: {0}", index);
    if (auto* sync = transformSync.Get()) {
        sync->isPot = true;
        sync->StopRigidbody();
    }
    // Comes before the index test, so a striker in a pocket without a usable index is still
    // reported and only the sound is dropped.
    OnPot();
    if (!board || index < 0 || index >= static_cast<int>(board->carromStrikerPockets.size()))
        return;
    if (Object* pocket = board->carromStrikerPockets[static_cast<std::size_t>(index)].Get())
        if (auto* voice = pocket->GetComponent<PocketDetector>())
            voice->PlayPocketSound(speed / Constants::MAX_STRIKER_VELOCITY_MAGNITUDE);
}

void StrikerHandler::OnCollisionEnter2D(const Collision2D& contact) {
    if (!contact.collider)
        return;
    Object& other = contact.collider->GetObject();
    bool coin = other.CompareTag(Constants::CARROM_MAN_TAG);
    bool myTurn = board && board->IsMyTurn();
    // Coins count only on this phone's turn, strikers and walls on any turn. Off turn a wall hit
    // still makes its sound here, while SendPositionDetails keeps it from being sent.
    if (!((coin && myTurn) || other.CompareTag(Constants::STRIKER_TAG) ||
          other.CompareTag(Constants::CARROMBOARD_WALLS_TAG)))
        return;
    Rigidbody2D* body = carromBody.Get();
    float speed = body ? glm::length(body->Velocity()) : 0.0f;
    if (board && !board->IsLocalGame())
        SendPositionDetails(GetObject().Position(), 3, true, other.Name());
    if (auto* audio = coinCollisionAudio.Get())
        audio->PlayCollisionSound(ContactVolume(GetObject(), speed), other.Tag());
}

void StrikerHandler::FixedUpdate() {
    Rigidbody2D* body = carromBody.Get();
    Object* shadow = shadowTransform.Get();
    // A sleeping body has not moved, so its shadow can stay where the last awake step put it.
    if (!body || !shadow || !body->IsAwake())
        return;
    LeanShadow(*shadow, GetObject().Position(), board ? board->GetObject().Position() : Vec3(0), shadowOffset,
               shadowMaxDistance, shadowLean);
}

} // namespace Vantoro::Carrom
