#include "carrom/CarromBoard.h"
#include "carrom/StrikerControls.h"
#include "carrom/StrikerHandler.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "services/messaging/StrikerAccuracyInfo.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Vantoro::Carrom {

namespace {

// The arrow eases a quarter of the way to its target every sixtieth of a second.
constexpr float ARROW_EASE = 0.25f;
constexpr float FRAMES_PER_SECOND = 60;
// The arrow is at its target once this close in size and direction.
constexpr float ARROW_SETTLED = 0.002f;
// Squared distance below which two aim directions are the same.
constexpr float SAME_DIRECTION = 1e-10f;
// The ring about the striker grows with the arrow: its diameter at size 0, and its growth for each unit of size.
constexpr float RING_BASE = 2 * Constants::STRIKER_RADIUS * 1.25f;
constexpr float RING_GROWTH = 0.3f;

Vec3 Unit3(Vec3 v) {
    float length = glm::length(v);
    return length > 0 ? v / length : Vec3(0);
}

} // namespace

// The aim step, every frame.

bool StrikerControls::CanAim() const {
    if (!board || !strikerReady || shotTaken)
        return false;
    const BoardLink& match = board->Match();
    return match.HasGameStarted() && match.IsMyTurn() && !match.IsGameInSimulation() && !match.IsSpectator();
}

Vec3 StrikerControls::BoardPoint(glm::vec2 pixels) const {
    Camera* camera = mainCamera.Get();
    return camera ? camera->ScreenToWorld(pixels) : Vec3(pixels.x, pixels.y, 0);
}

float StrikerControls::PowerOf(float pull) const {
    if (maxSlingDistance <= 0)
        return 0;
    float ratio = std::clamp(pull, 0.0f, maxSlingDistance) / maxSlingDistance;
    return ratio > validSlingDistanceRatio ? ratio : 0.0f;
}

void StrikerControls::Update() {
    // Offline the other seat's slider shows where its striker stands, as the computer slides it; so does the
    // player's own when the computer plays for them.
    if (board && board->Match().IsOffline())
        if (Object* object = striker.Get()) {
            float value = object->Position().x / Constants::STRIKER_X_EXTENT;
            if (!board->IsMyTurn())
                strikerSliders[1].SetValueWithoutNotify(value);
            else if (autoplay)
                strikerSliders[0].SetValueWithoutNotify(value * SeatSign());
        }

    if (!CanAim()) {
        if (strikerClicked)
            StopStrikerAim();
        return;
    }
    const Input& input = GetEngine().GetInput();
    if (input.PointerDown())
        Press();
    if (strikerClicked)
        Drag();
    if (strikerClicked && input.PointerUp())
        Release();
}

void StrikerControls::LateUpdate() {
    if (strikerClicked && board)
        board->Screens().TogglePlayerSlider(slingDistance == 0);
}

void StrikerControls::Press() {
    Object* object = striker.Get();
    if (!object || !board)
        return;
    Vec3 at = object->Position();
    if (IsPointOverlappingWith({at.x, at.y}, Layers::Bit(board->layers.carromMen)) ||
        board->Match().OppoWaitScreenActive())
        return;
    Vec3 touch = BoardPoint(GetEngine().GetInput().PointerPosition());
    Collider2D* hit = GetEngine().Physics2D().OverlapPoint({touch.x, touch.y}, Layers::Bit(board->layers.striker));
    if (!hit || &hit->GetObject() != object)
        return;
    strikerClicked = true;
    slingDistance = 0;
    strikerReleasePosition = touch;
    strikerReleaseDirection = Vec3(0);
    arrowSize = 0;
    ApplyArrow(arrowDirection, 0);
    ShowArrow(true);
    // The pull runs back over the slider, which must not take the finger on its way.
    strikerSliders[0].SetInteractable(false);
    if (auto* handler = strikerHandler.Get())
        handler->RemoveHalo();
    Log::Info("Striker Hit!!");
}

void StrikerControls::Drag() {
    // The pull is measured in board units through the camera, the same on both axes, rather than in shares of the
    // screen's width and height scaled each on its own: so the shot goes exactly opposite the finger on a window of
    // any shape, and for either seat (the camera turns the other seat's view round).
    Vec3 touch = BoardPoint(GetEngine().GetInput().PointerPosition());
    // From the finger back to the press: the way the striker goes.
    strikerReleaseDirection = strikerReleasePosition - touch;
    strikerReleaseDirection.z = 0;
    slingDistance = PowerOf(glm::length(strikerReleaseDirection));
    float size = Constants::MAX_ARROW_DIRECTION_SIZE * slingDistance;
    Vec3 direction = Unit3(strikerReleaseDirection);
    SetArrowDirection(direction, size, false);
    if (board && !board->Match().IsOffline())
        MoveDirection(direction, size, 1);
}

void StrikerControls::Release() {
    strikerClicked = false;
    SetSliderInteractable();
    if (board)
        board->Screens().TogglePlayerSlider(true);
    Vec3 pull = Unit3(strikerReleaseDirection);
    Vec3 shot = pull;
    const StrikerProperties* stray = nullptr;
    if (board)
        if (const StrikerAccuracyInfo* record = board->Match().AccuracyInfo()) {
            int design = board->Match().LocalStrikerDesign();
            if (design >= 0 && design < static_cast<int>(record->data.size()))
                stray = &record->data[static_cast<std::size_t>(design)];
        }
    if (stray) {
        MoveDirection(pull, 0, 2);
        float p = stray->directionDeflectionPercentage;
        float q = Chance().Unit() > 0.5 ? -p : p;
        shot = {pull.x + pull.x * q, pull.y, 0};
    }

    if (slingDistance > 0) {
        if (auto* collider = circleCollider2D.Get())
            collider->SetEnabled(true);
        float force = ForceOf(slingDistance);
        if (stray) {
            float fp = stray->forceDeflectionPercentage;
            force += force * (Chance().Unit() > 0.5 ? -fp : fp);
            force = std::clamp(force, 0.0f, strikerReleaseForceMultiplier);
        }
        forceMagnitude = force;
        Log::Info("Shoot called");
        if (Object* object = striker.Get()) {
            Vec3 along = Unit3(shot) * force;
            Shoot(object->Position(), {along.x, along.y}, board ? board->Match().MyIndex() : 0, false);
        }
        if (auto* handler = strikerHandler.Get())
            handler->RemoveHalo();
    } else if (auto* handler = strikerHandler.Get()) {
        handler->SetStrikerPositionValid(true);
    }
    SetArrowDirection(arrowDirection, 0, true);
    ShowArrow(false);
}

void StrikerControls::StopStrikerAim() {
    if (strikerClicked)
        SetSliderInteractable();
    strikerClicked = false;
    SetArrowDirection(arrowDirection, 0, true);
    ShowArrow(false);
}

// The arrow.

void StrikerControls::SetArrowDirection(Vec3 dir, float size, bool isImmediate) {
    StopRoutine(sizeArrowCoroutine);
    sizeArrowCoroutine = StartRoutine(ArrowRoutine(dir, size, isImmediate));
}

Routine StrikerControls::ArrowRoutine(Vec3 dir, float size, bool isImmediate) {
    Vec3 target = Unit3(Vec3(dir.x, dir.y, 0));
    if (target == Vec3(0))
        target = arrowDirection;
    while (!isImmediate &&
           (std::abs(arrowSize - size) > ARROW_SETTLED || glm::length(arrowDirection - target) > ARROW_SETTLED)) {
        float share = 1 - std::pow(1 - ARROW_EASE, static_cast<float>(Time().Delta()) * FRAMES_PER_SECOND);
        arrowSize += (size - arrowSize) * share;
        arrowDirection = Unit3(arrowDirection + (target - arrowDirection) * share);
        if (arrowDirection == Vec3(0))
            arrowDirection = target;
        ApplyArrow(arrowDirection, arrowSize);
        co_await NextFrame();
    }
    arrowSize = size;
    arrowDirection = target;
    ApplyArrow(arrowDirection, arrowSize);
}

void StrikerControls::ApplyArrow(Vec3 dir, float size) {
    Object* arrow = directionArrow.Get();
    if (!arrow)
        return;
    if (Object* object = striker.Get()) {
        Vec3 at = object->Position();
        arrow->SetPosition({at.x, at.y, arrow->Position().z});
    }
    arrow->SetAngleZ(std::atan2(dir.y, dir.x) * 57.29578f);
    float length = size * arrowLength;
    if (auto* shaft = arrowSprite.Get()) {
        // The shaft's tail is anchored at the striker's centre.
        shaft->GetObject().SetLocalPosition({length / 2, 0, 0});
        shaft->size = {length, arrowThickness};
        shaft->SetEnabled(length > 0.01f);
    }
    if (auto* ring = arrowSpriteCircle.Get()) {
        float diameter = RING_BASE * (1 + RING_GROWTH * size);
        ring->size = {diameter, diameter};
        ring->SetEnabled(size > 0.01f);
    }
}

void StrikerControls::ShowArrow(bool shown) {
    if (Object* arrow = directionArrow.Get())
        arrow->SetActive(shown);
}

// Aim samples.

void StrikerControls::MoveDirection(Vec3 dir, float size, int state) {
    if (!board || board->IsLocalGame() || !board->IsMyTurn())
        return;
    Vec3 change = dir - lastSentDirection.direction;
    if (glm::dot(change, change) < SAME_DIRECTION && size == lastSentDirection.size && state == lastSentDirection.state)
        return;
    StrikerDirectionData sample{dir, size, static_cast<float>(Time().RealNow()), state};
    board->Match().SendAimSample(sample);
    lastSentDirection = sample;
}

// The shot.

void StrikerControls::Shoot(Vec3 pos, glm::vec2 force, int, bool) {
    Object* object = striker.Get();
    Rigidbody2D* body = strikerRigidBody.Get();
    if (!object || !body)
        return;
    if (auto* collider = circleCollider2D.Get())
        collider->SetEnabled(true);
    object->SetPosition(pos);
    body->AddForce(force);
    shotTaken = true;
    strikerReady = false;
    strikerClicked = false;
    onStrikerShoot.Raise();
    if (StrikerHandler* handler = strikerHandler.Get()) {
        handler->inShot = true;
        handler->strikerCount = 0;
        handler->StartRoutine(handler->SendStrikerPosition(3));
    }
    RpcShoot(force, object->Position());
    if (board && !board->IsLocalGame())
        board->Match().SendShotTaken();
}

void StrikerControls::RpcShoot(glm::vec2, Vec3 pos) {
    if (auto* collider = circleCollider2D.Get())
        collider->SetEnabled(true);
    if (Object* object = striker.Get())
        object->SetPosition(pos);
    SetArrowDirection(arrowDirection, 0, true);
    ShowArrow(false);
    if (auto* handler = strikerHandler.Get())
        handler->RemoveHalo();
    if (board)
        board->Match().OnStrikerShooted();
    for (const Slider& slider : strikerSliders)
        slider.SetInteractable(false);
}

} // namespace Vantoro::Carrom
