#pragma once
// The striker as the player handles it: one component of the board that makes the striker of each match, moves it
// along the shooting seat's baseline from the striker slider, and turns a pull on the striker into the shot.
//
// Placement. A slider value v from -1 to 1 puts the striker at x = 2.4 v on the baseline of the seat to play
// (mirrored for the player of seat 1, whose view is turned round). While it is placed the striker's own collider is
// off, so the pieces cannot move it; a striker that overlaps a coin shows the red halo and cannot be aimed, and
// letting go of the slider jumps it to the nearest free spot beside the coin along the baseline, on the side it
// came from first, then on the other. The turn reset puts it at the middle of the new shooter's baseline.
//
// Aiming. The player presses on the striker (its query-only touch shape, larger than the striker so that a finger
// finds it) and pulls back like a sling: the arrow points the other way, longer with the pull, and letting go
// shoots. A pull is measured on the board, in board units through the camera, so that the shot goes exactly
// opposite the finger for either seat's view; maxSlingDistance is a full-strength pull, and a pull in the dead zone
// (at or below validSlingDistanceRatio of it) shoots nothing. The force grows with the square of the pull, up to
// strikerReleaseForceMultiplier, and acts on the striker through one physics step. A striker design may stray: its
// accuracy record scales the shot's x by up to ± its direction share and the force by up to ± its force share.
//
// Gates. Nothing is placed or aimed unless the match runs, it is this phone's turn and the striker is the player's
// to move (BoardLink::IsGameInSimulation). The board adds its own: no aim before the turn reset has readied the
// striker, and none from a shot until the next reset, so a player cannot shoot again while the pieces move.
//
// Replay. On the watching phone of an online match the shooter's striker and aim samples are queued and played
// back a second behind with the shooter's own timing: the striker slides along the baseline, the arrow turns and
// grows, the striker flies its sampled path (a contact starts the struck piece's replay, a pocket shows the striker
// fallen and counts the foul), and its rest starts the match's turn change. Only one of the two replays runs at a
// time: the striker's hands over to the aim's where a placed sample is followed by a flight sample, and the aim's
// hands back when it ends, to the flight once the shot is announced and otherwise to whatever striker samples are
// still unplayed. Sample 0 of each queue is never played: it only sets the time base. The turn reset stops both.
//
// Its operations are spread over three files: StrikerPlacement.cpp (set-up, the slider, the free-spot search, the
// turn reset and the stop), StrikerAim.cpp (the pull, the arrow, the shot) and StrikerReplay.cpp (the replay).

#include "carrom/StrikerSamples.h"
#include "engine/Event.h"
#include "engine/Layers.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Render.h"
#include "engine/Widgets.h"

#include <glm/vec2.hpp>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vantoro {
class Rigidbody2D;
class CircleCollider2D;
class Collider2D;
} // namespace Vantoro

namespace Vantoro::Carrom {

class CarromBoard;
class StrikerHandler;

class StrikerControls : public Component {
public:
    // The computer plays the local player's turns too, with its own searches, in every match on one phone: a whole
    // match plays itself (the test driver's autoplay, the long seeded runs, the benchmarks).
    static inline bool autoplay = false;

    // Raised at every shot; the match stops the turn timer on it.
    Event<> onStrikerShoot;

    // Set with the scene.
    CarromBoard* board = nullptr;
    Weak<Object> strikerParent;
    // Makes the striker under the parent: body, colliders, pictures, halos, sounds and the computer's driver.
    std::function<StrikerHandler&(Object& parent)> makeStriker;
    // The local player's slider, and the second seat's, which only an offline match moves the striker by.
    std::array<Slider, 2> strikerSliders;
    Weak<Camera> mainCamera;
    // The aim arrow: an object turned to the aim, its shaft (anchored at the striker) and the ring about the striker.
    Weak<Object> directionArrow;
    Weak<SpriteRenderer> arrowSprite;
    Weak<SpriteRenderer> arrowSpriteCircle;
    // Board units: the shaft's length and thickness for an arrow of size 1.
    float arrowLength = 1.6f;
    float arrowThickness = 0.4f;
    // Board units: the pull of a full-strength shot.
    float maxSlingDistance = 4.8f;
    // The share of a full pull at or below which a pull shoots nothing.
    float validSlingDistanceRatio = 0.1f;
    // The force of a full-strength shot, also the cap of every shot's force.
    float strikerReleaseForceMultiplier = 5440;
    // Board units a second: the jump to a free spot.
    float jumpSpeed = 8;
    // The valid halo's scale while the slider is held.
    float strikerMoveHaloSize = 0.65f;

    // The live striker of the match and its parts.
    Weak<Object> striker;
    Weak<StrikerHandler> strikerHandler;
    Weak<Rigidbody2D> strikerRigidBody;
    Weak<CircleCollider2D> circleCollider2D;
    // The other phone has shot.
    bool opponentInShot = false;
    bool strikerPocketed = false;

    // Placement state.
    bool strikerOverLapping = false;
    Weak<Collider2D> currentOverlappingPuckCollider;
    Weak<Collider2D> firstOverlappingPuckCollider;
    float lastStrikerPosition = 0;
    bool sliderValueIsIncreasing = false;
    float lastStrikerXPositionSent = 0;
    bool isUsingSlider = false;

    // Aim state.
    bool strikerClicked = false;
    Vec3 strikerReleasePosition{0};
    Vec3 strikerReleaseDirection{0};
    float slingDistance = 0;
    float forceMagnitude = 0;
    StrikerDirectionData lastSentDirection;

    // The other phone's striker and aim samples, queued for the replay, and the replay's cursors.
    std::vector<StrikerPositionData> strikerPositions;
    std::vector<StrikerDirectionData> strikerDirections;
    int startIndex = 1;
    int directionIndex = 1;
    // Which replay runs.
    bool movingSlider = false;
    bool updatingDirection = false;
    // Seconds: the replay trails the samples by this much, and the flight's first segment after the aim lasts this.
    static constexpr Seconds REPLAY_DELAY = 1;
    static constexpr Seconds FLIGHT_FIRST_SEGMENT = 0.15;
    // Board units: a contact is played once the replayed striker is this close to its sample.
    static constexpr float REPLAY_CONTACT_REACH = 1.0f;
    // The most striker and aim samples queued in one turn; aim samples go out at most once a frame.
    static constexpr std::size_t MAX_STRIKER_SAMPLES = 1024;
    static constexpr std::size_t MAX_AIM_SAMPLES = 4096;

    void Wake() override;
    void Update() override;
    void LateUpdate() override;

    // Set-up and the turn (StrikerPlacement.cpp).
    // Makes the striker of a new match, destroying any earlier one.
    virtual void SetUpStriker();
    // The turn reset: the striker goes to the middle of the baseline of the seat to play; 2 s later with addDelay
    // the seat may play.
    virtual void OnStrikerReset(bool addDelay, bool hasGameStarted);
    // Two seconds after a match is reset, stops the striker, unless a newer match has made its own since.
    virtual Routine StopGame(bool hasGameStarted);
    void ResetSliders();
    void SetSliderInteractable();
    void SetStrikerGFX();

    // Placement (StrikerPlacement.cpp); the computer uses these too.
    void OnSliderMouseDown(const Slider& slider);
    void OnSliderMouseUp();
    void OnStrikerSliderValueChanged();
    // Only the seat to play moves the striker, except offline.
    virtual void MoveStriker(float val, int index, bool isInstant, float lerpRate);
    void ChangeStrikerPosition(float val, bool isInstant, float lerpRate);
    void SetStrikerPosition(float val, bool isInstant, float lerpTime, std::function<void()> onMoveComplete);
    // The striker's disc at the point overlaps a collider of the mask; the coin found is kept for FindEmpty.
    bool IsPointOverlappingWith(glm::vec2 point, LayerMask layer);
    // The nearest point of the baseline beside the coin last found, at which the striker touches no coin; the point
    // itself when none was found or both sides run off the baseline. With isMove the striker jumps there.
    glm::vec2 FindEmpty(glm::vec2 point, bool isMove, std::function<void()> onFindEmpty);
    glm::vec2 GetClosestPointToCollider(float direction, glm::vec2 fromPoint, const Collider2D& coin) const;
    void UpdateStrikerPos(glm::vec2 newPlace);
    // The striker's own steps of a networked object; the replay carries the other phone's striker instead.
    void UpdateFromNetwork() {}
    void OnStrikerChanged() {}
    void StrikerOverLappingChanged(bool newOverlap);

    // Aiming and the shot (StrikerAim.cpp).
    virtual void StopStrikerAim();
    // Eases the arrow toward a direction and size; isImmediate sets them at once.
    void SetArrowDirection(Vec3 dir, float size, bool isImmediate);
    void ShowArrow(bool shown);
    // Sends an aim sample to the other phone when it changed; state 1 while aiming, 2 at the release.
    virtual void MoveDirection(Vec3 dir, float size, int state);
    // The shot: one force on the striker through the next physics step.
    virtual void Shoot(Vec3 pos, glm::vec2 force, int index, bool isRpcCall);
    void RpcShoot(glm::vec2 force, Vec3 pos);
    // The pull's power for a pull of that length: 0 in the dead zone, up to 1.
    float PowerOf(float pull) const;
    // The force of a shot of that power, before any stray.
    float ForceOf(float power) const { return power * power * strikerReleaseForceMultiplier; }
    // The turn reset has readied the striker and no shot has been taken since.
    bool StrikerReady() const { return strikerReady; }

    // The other phone's samples.
    virtual void StrikerPositionFromNetwork(Vec3 position, float time, int state, bool contact, std::string name);
    virtual void StrikerDirectionFromNetwork(Vec3 direction, float size, float time, int state);
    // Shows the arrow of a replayed aim sample, or the halo at a size-0 sample before the shot is announced.
    void RpcSetArrowDirection(Vec3 dir, float size, bool lastDirUpdate);
    // Every striker sample has been played.
    bool StrikerUpdated() const { return startIndex >= static_cast<int>(strikerPositions.size()); }

private:
    Routine StartSliderSimulation();
    Routine MoveSliderFromNetwork(bool reduceTime);
    Routine StartDirectionSimulation();
    Routine MoveDirectionFromNetwork();
    void CheckCollision(std::size_t k);
    void StopReplays();
    // The sender's time of a new sample, kept from going back and within one turn's span of the queue's first.
    template <typename Sample>
    float ReplayTime(const std::vector<Sample>& queue, float time) const;
    Routine StrikerReset(bool addDelay);
    Routine CheckBotTurn();
    Routine ArrowRoutine(Vec3 dir, float size, bool isImmediate);
    void ApplyArrow(Vec3 dir, float size);
    bool CanPlace() const;
    bool CanAim() const;
    int SliderSeat() const;
    float SeatSign() const;
    // A window point on the board's plane.
    Vec3 BoardPoint(glm::vec2 pixels) const;
    void Press();
    void Drag();
    void Release();

    Subscriptions sliderSubscriptions;
    RoutineHandle sizeArrowCoroutine;
    RoutineHandle placementTween;
    RoutineHandle resetRoutine;
    RoutineHandle sliderReplay;
    RoutineHandle directionReplay;
    bool strikerReady = false;
    // From a shot until the next turn reset.
    bool shotTaken = false;
    // The arrow's eased state.
    float arrowSize = 0;
    Vec3 arrowDirection{0, 1, 0};
    // Counts the strikers made, so that a late stop knows whether its striker is still the one on the board.
    int setUps = 0;
};

} // namespace Vantoro::Carrom
