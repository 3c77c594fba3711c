#pragma once
// The component on the striker itself. It shows the striker's design and its placement halos (a warm glow where
// the striker may be shot from, a red one where it overlaps a coin), sends the samples that let the other phone
// replay the striker (StrikerSamples.h), notices the striker falling into a pocket, clicks at its contacts, and
// keeps its shadow leaning away from the board's centre, as under a lamp above the middle of the board.
//
// The striker is pocketed on the first physics step inside one of its own pocket triggers at which it is slower
// than velocityToPot; the match learns it through onPocket (a foul). Its body, colliders and pictures are made by
// the scene's builder (StrikerControls::makeStriker).

#include "carrom/StrikerSamples.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Render.h"

#include <string>

namespace Vantoro {
class Rigidbody2D;
}

namespace Vantoro::Carrom {

class CarromBoard;
class CoinTumble;
class CoinCollisionAudio;
class TransformSync;

class StrikerHandler : public Component {
public:
    // Raised when the striker falls into a pocket: the shot is a foul.
    static inline Event<StrikerHandler&> onPocket;

    // Board units a second: a faster striker runs over a pocket.
    float velocityToPot = 6;
    // Board units from the centre at which the shadow leans out fully.
    float shadowMaxDistance = 2.5f;
    // Board units: the furthest the shadow leans.
    float shadowLean = 0.05f;

    // Set with the striker.
    CarromBoard* board = nullptr;
    Weak<Object> strikerValidHalo;
    Weak<Object> strikerNotValidHalo;
    // The striker's visible pictures, and the one shown while it lies in a pocket.
    Weak<Object> sprites;
    Weak<SpriteRenderer> strikerOnPot;
    Weak<SpriteRenderer> strikerSpriteRenderer;
    Weak<Object> shadowTransform;
    // Where the shadow sits under a striker at the board's centre, before it leans.
    Vec2 shadowOffset{0};

    // A shot is running: set at the shot and when the watching phone starts a replay, cleared by the end-of-shot
    // watch and by the watching phone's turn change.
    bool inShot = false;
    // Fell into a pocket in this shot.
    bool pocketed = false;
    bool isPlacementDone = false;
    int strikerCount = 0;
    Vec3 lastStrikerPositionSent{0};

    void Wake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnCollisionEnter2D(const Collision2D& contact) override;

    // One sample to the other phone; nothing in a local match or off this phone's turn.
    void SendPositionDetails(Vec3 position, int state, bool hasCollided, std::string collObj);
    // The flight sampling: with state 3 a sample every 0.1 s while the striker moves and the shot runs; with
    // state 4 the one sample at rest.
    virtual Routine SendStrikerPosition(int state);
    // Exactly one of the two halos.
    void SetStrikerPositionValid(bool valid);
    void RemoveHalo();
    void SetHaloSize(float size);
    // The design's picture, by the design's number; a number the list lacks shows the first design.
    void SetStrikerGFX(int strikerIndex);
    void OnPot();
    void ResetStriker();
    void StopGame();
    void RpcPlayCollisionSound(float vol, const std::string& tag);
    // The striker makes no sound of its own while dragged, and nothing follows its tumble.
    void PlayDragSound() {}
    void OnTumbleFinish() {}

    Rigidbody2D* Body() const { return carromBody.Get(); }
    // The striker's body still moves.
    bool IsAwake() const;

private:
    void PocketEffects(float speed, int index);

    Weak<CoinTumble> coinTumble;
    Weak<CoinCollisionAudio> coinCollisionAudio;
    Weak<Rigidbody2D> carromBody;
    Weak<TransformSync> transformSync;
};

} // namespace Vantoro::Carrom
