/*
 * Places the striker on its baseline before a shot and runs the reset that begins a turn. Slider
 * changes pass through OnStrikerSliderValueChanged, MoveStriker and ChangeStrikerPosition to
 * SetStrikerPosition, which moves the striker, sends a few chosen samples and tests for coins in
 * the way. Letting go runs FindEmpty, which shifts an overlapping striker to a free spot on the
 * same line. These moves share placementTween, stopped before a new one starts, and the search
 * relies on IsPointOverlappingWith leaving the coin it found in currentOverlappingPuckCollider.
 */
#include "carrom/CarromBoard.h"
#include "carrom/StrikerControls.h"
#include "carrom/StrikerHandler.h"
#include "carrom/ai/AIController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Tween.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Vantoro::Carrom {

namespace {

// The furthest x from the middle at which the striker may stand: a slider value of 1 or -1 times
// this is an end of the baseline.
constexpr float X_EXTENT = Constants::STRIKER_X_EXTENT;
// The default position's y with its sign turned, so -BASELINE is the default line and BASELINE the
// opposite one, used for turn 1.
constexpr float BASELINE = -Constants::STRIKER_DEFAULT_LOCAL_POSITION.y;
// The squared centre distance at which the free-spot search puts the striker beside a coin: the striker's and the
// coin's radii and 0.04 to spare, 0.6271, squared in single precision.
constexpr float CLEARANCE_SQUARED = 0.39325446f;
// The search tries each side of the baseline in turn, and gives up after this many switches.
constexpr int MAX_SIDE_SWITCHES = 21;
// Seconds: the slider's eased move, the reset's jump, the wait before the computer looks at its turn.
constexpr float SLIDE_TIME = 0.15f;
constexpr float RESET_TIME = 0.1f;
constexpr Seconds BOT_TURN_WAIT = 0.25;
// Seconds between a match's first reset and its first turn, and before every offline turn.
constexpr Seconds START_DELAY = 2;
constexpr Seconds OFFLINE_TURN_DELAY = 0.2;
constexpr Seconds STOP_DELAY = 2;
// The jump to a free spot takes this much longer than its distance at jumpSpeed.
constexpr float JUMP_STRETCH = 1.5f;

} // namespace

void StrikerControls::Wake() {
    // Dropping the old subscriptions first keeps a repeated Wake from handling each slider event
    // twice.
    sliderSubscriptions.Clear();
    for (std::size_t k = 0; k < strikerSliders.size(); ++k) {
        const Slider& slider = strikerSliders[k];
        if (!slider)
            continue;
        sliderSubscriptions += slider.OnValueChanged().Add([this](float) { OnStrikerSliderValueChanged(); });
        sliderSubscriptions += slider.Connect("grabbed", [this, k] { OnSliderMouseDown(strikerSliders[k]); });
        sliderSubscriptions += slider.Connect("letGo", [this] { OnSliderMouseUp(); });
    }
}

// Set-up.

void StrikerControls::SetUpStriker() {
    Object* parent = strikerParent.Get();
    if (!parent || !makeStriker)
        return;
    for (auto& child : parent->Children())
        if (child->CompareTag(Constants::STRIKER_TAG))
            Destroy(*child);
    Log::Info("Destroyed Strikers");
    // StopGame compares this count across its wait to tell whether a new striker has been made
    // meanwhile.
    ++setUps;
    StrikerHandler& handler = makeStriker(*parent);
    Object& object = handler.GetObject();
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    object.SetLocalPosition(Constants::STRIKER_DEFAULT_LOCAL_POSITION);
    Log::Info("Striker: {0}", object.Name());
    striker = object;
    strikerHandler = handler;
    strikerRigidBody = object.GetComponent<Rigidbody2D>();
    circleCollider2D = object.GetComponent<CircleCollider2D>();
    // With its collider off the striker can pass over coins without pushing them while it is being
    // placed.
    if (auto* collider = circleCollider2D.Get())
        collider->SetEnabled(false);
    if (board)
        board->striker = object;
    strikerReady = false;
    shotTaken = false;
    SetStrikerGFX();
}

void StrikerControls::SetStrikerGFX() {
    if (!board)
        return;
    BoardLink& match = board->Match();
    // A turn index below 0 falls back to seat 0's design.
    if (auto* handler = strikerHandler.Get())
        handler->SetStrikerGFX(match.StrikerDesign(match.CurrentTurnIndex() < 0 ? 0 : match.CurrentTurnIndex()));
    board->Screens().ChangeSliderStriker(true);
}

void StrikerControls::ResetSliders() {
    Log::Info("RESET SLIDERS");
    // A notified change would reach OnStrikerSliderValueChanged and could move the striker.
    for (const Slider& slider : strikerSliders)
        slider.SetValueWithoutNotify(0);
    SetSliderInteractable();
}

void StrikerControls::SetSliderInteractable() {
    // Reads shotTaken, so StrikerReset has to clear that flag before it calls ResetSliders, or the
    // slider would stay locked for the new turn.
    strikerSliders[0].SetInteractable(board && board->IsMyTurn() && !shotTaken);
}

// The turn reset.

void StrikerControls::OnStrikerReset(bool addDelay, bool) {
    // Stopping a reset already under way keeps two of them from each opening a turn.
    StopRoutine(resetRoutine);
    resetRoutine = StartRoutine(StrikerReset(addDelay));
}

// Puts the placement state back first, then waits before opening the turn: offline 2.2 seconds
// with addDelay (2 + 0.2) and 0.2 without, online 2 seconds and a frame, or just the frame.
Routine StrikerControls::StrikerReset(bool addDelay) {
    Log::Info("RESET WAIT {0} ", true);
    StopReplays();
    strikerOverLapping = false;
    strikerReady = false;
    shotTaken = false;
    strikerClicked = false;
    if (auto* collider = circleCollider2D.Get())
        collider->SetEnabled(false);
    // Speed left over from the last shot would carry the striker off its baseline.
    if (auto* body = strikerRigidBody.Get()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    if (auto* handler = strikerHandler.Get())
        handler->ResetStriker();
    for (const Slider& slider : strikerSliders)
        slider.SetValueWithoutNotify(0);
    SetStrikerPosition(0, true, RESET_TIME, {});

    // Cleared after the placement above, which writes these fields itself. With
    // lastStrikerXPositionSent back at 0, the new turn's first slider move is sent.
    sliderValueIsIncreasing = false;
    lastStrikerXPositionSent = 0;
    lastStrikerPosition = 0;
    strikerPositions.clear();
    strikerDirections.clear();
    startIndex = 1;
    directionIndex = 1;
    strikerPocketed = false;
    if (auto* handler = strikerHandler.Get()) {
        handler->SetStrikerPositionValid(true);
        handler->SetHaloSize(1);
    }
    SetArrowDirection({1, 1, 1}, 0, true);
    // Ends a drag still going on and, if a coin covers the middle of the baseline, moves the
    // striker beside it. shotTaken must already be false, or CanPlace would refuse the search.
    OnSliderMouseUp();
    SetStrikerGFX();
    ResetSliders();

    if (addDelay)
        co_await Wait(START_DELAY);
    if (board && board->Match().IsOffline())
        co_await Wait(OFFLINE_TURN_DELAY);
    else
        co_await NextFrame();

    strikerReady = true;
    if (!board)
        co_return;
    BoardLink& match = board->Match();
    // A local match whose result is displayed takes the else branch too, where the autoplay test
    // keeps the computer from starting a turn.
    if (match.IsLocalGame() && !match.ResultDisplayed())
        StartRoutine(CheckBotTurn());
    else {
        // Online every turn starts with empty replay queues and the pieces held, whoever shoots: a watching phone
        // whose own solver could push its pieces, or whose replays still held the last turn's samples, would drift.
        match.ResetGamePlayParameters();
        // Under autoplay the computer takes this phone's turns online too.
        if (autoplay && !match.ResultDisplayed())
            StartRoutine(CheckBotTurn());
    }
    startIndex = 1;
    directionIndex = 1;
    if (auto* handler = strikerHandler.Get())
        handler->SendPositionDetails(handler->GetObject().Position(), 1, false, "");
    match.OpponentMoveStarted();
}

Routine StrikerControls::CheckBotTurn() {
    Log::Info("Inside CheckBotTurn {0} , {1} ", board && board->IsLocalGame(), 1);
    co_await Wait(BOT_TURN_WAIT);
    if (!board)
        co_return;
    BoardLink& match = board->Match();
    // The computer's seat, or -1 if neither seat has one. With the computer at seat 1, turn 1
    // passes the test below and turn 0 returns.
    int seat = match.IsAI(0) ? 0 : match.IsAI(1) ? 1 : -1;
    // Under autoplay the computer plays the local player's turns as well.
    if (autoplay && match.CurrentTurnIndex() == match.MyIndex())
        seat = match.MyIndex();
    Log::Info("AI INDEX : {0} :: current turn  : {1}", seat, match.CurrentTurnIndex());
    Object* object = striker.Get();
    // Tested after the wait, since the turn, the game or the striker may have changed in the
    // meantime.
    if (seat < 0 || seat != match.CurrentTurnIndex() || !match.HasGameStarted() || !object ||
        !object->ActiveInHierarchy())
        co_return;
    if (auto* computer = object->GetComponent<AIController>()) {
        computer->aiIndex = seat;
        computer->TakeTurn();
    }
}

Routine StrikerControls::StopGame(bool hasGameStarted) {
    // Remembered before the wait: if SetUpStriker makes a striker during those 2 seconds the
    // numbers differ, and the new one is left alone.
    int match = setUps;
    co_await Wait(STOP_DELAY);
    if (match != setUps || !hasGameStarted)
        co_return;
    OnStrikerReset(false, true);
    // Stopped straight after its start, so the reset never gets as far as opening a turn.
    StopRoutine(resetRoutine);
    if (Object* object = striker.Get())
        object->SetActive(false);
    if (auto* handler = strikerHandler.Get())
        handler->StopGame();
    strikerClicked = false;
    strikerReady = false;
    ShowArrow(false);
    if (auto* handler = strikerHandler.Get())
        handler->SetHaloSize(1);
}

// The slider.

int StrikerControls::SliderSeat() const {
    if (!board)
        return 0;
    BoardLink& match = board->Match();
    // Offline the turn picks the slider; online it is slider 0 whatever the seat. A turn index of
    // -1 also ends up as 0.
    int seat = match.IsOffline() ? match.CurrentTurnIndex() : 0;
    return seat == 1 ? 1 : 0;
}

// Turns slider values into board direction and back. For seat 1 a slider at 0.5 gives -0.5, so the
// striker goes to -0.5 * X_EXTENT, and UpdateStrikerPos multiplies by -1 again to get 0.5.
float StrikerControls::SeatSign() const {
    return board && board->Match().MyIndex() == 1 ? -1.0f : 1.0f;
}

bool StrikerControls::CanPlace() const {
    return board && !shotTaken && !board->Match().IsGameInSimulation() && striker;
}

void StrikerControls::OnSliderMouseDown(const Slider& slider) {
    if (slider.Interactable())
        if (auto* handler = strikerHandler.Get())
            handler->SetHaloSize(strikerMoveHaloSize);
    isUsingSlider = true;
    if (board)
        board->Screens().TogglePlayerSlider(false);
    if (auto* handler = strikerHandler.Get())
        handler->SendPositionDetails(handler->GetObject().Position(), 0, false, "");
}

void StrikerControls::OnSliderMouseUp() {
    isUsingSlider = false;
    if (board)
        board->Screens().TogglePlayerSlider(true);
    StrikerHandler* handler = strikerHandler.Get();
    if (!handler)
        return;
    handler->SetHaloSize(1);
    Vec3 position = handler->GetObject().Position();
    // The overlap test has to come before FindEmpty, which starts from the coin that test has
    // stored.
    if (CanPlace() && board && IsPointOverlappingWith({position.x, position.y}, Layers::Bit(board->layers.carromMen)))
        FindEmpty({position.x, position.y}, true, {});
    // Carries the place where the slider was let go, read before any jump to a free spot begins.
    handler->SendPositionDetails(position, 2, false, "");
}

void StrikerControls::OnStrikerSliderValueChanged() {
    if (!board || !CanPlace())
        return;
    BoardLink& match = board->Match();
    // Online the slider works only on this phone's turn; offline it serves whichever seat is
    // playing.
    if (!match.IsMyTurn() && !match.IsOffline())
        return;
    float value = strikerSliders[static_cast<std::size_t>(SliderSeat())].Value();
    MoveStriker(value * SeatSign(), match.MyIndex(), false, SLIDE_TIME);
}

void StrikerControls::MoveStriker(float val, int index, bool isInstant, float lerpRate) {
    if (!board)
        return;
    if (index == board->Match().CurrentTurnIndex() || board->Match().IsOffline())
        ChangeStrikerPosition(val, isInstant, lerpRate);
}

void StrikerControls::ChangeStrikerPosition(float val, bool isInstant, float lerpRate) {
    if (!CanPlace())
        return;
    // Runs when an eased move arrives, because the test inside SetStrikerPosition is made before
    // the striker gets there. The striker may be gone by then, so the references are looked up
    // afresh.
    SetStrikerPosition(val, isInstant, lerpRate, [this] {
        Object* object = striker.Get();
        StrikerHandler* handler = strikerHandler.Get();
        if (!object || !handler || !board)
            return;
        Vec3 at = object->Position();
        strikerOverLapping = IsPointOverlappingWith({at.x, at.y}, Layers::Bit(board->layers.carromMen));
        handler->SetStrikerPositionValid(!strikerOverLapping);
    });
}

// Expects val between -1 and 1 and does not clamp it. The turn, not this phone's seat, decides
// which baseline is used.
void StrikerControls::SetStrikerPosition(float val, bool isInstant, float lerpTime,
                                         std::function<void()> onMoveComplete) {
    Object* object = striker.Get();
    if (!object)
        return;
    if (auto* collider = circleCollider2D.Get())
        collider->SetEnabled(false);
    int turn = board ? board->Match().CurrentTurnIndex() : 0;
    float x = X_EXTENT * val;
    Vec3 target{x, turn == 1 ? BASELINE : -BASELINE, Constants::STRIKER_DEFAULT_LOCAL_POSITION.z};
    // A tween still running would pull the striker away from the new target.
    StopRoutine(placementTween);
    if (isInstant) {
        object->SetPosition(target);
    } else {
        placementTween = TweenPosition(*this, *object, target, lerpTime, std::move(onMoveComplete));
    }

    bool reversed = false;
    // The flag holds the direction of the last move; an unchanged x leaves it alone and does not
    // count as a reversal.
    if (sliderValueIsIncreasing && x - lastStrikerPosition < 0) {
        sliderValueIsIncreasing = false;
        reversed = true;
    } else if (!sliderValueIsIncreasing && x - lastStrikerPosition > 0) {
        sliderValueIsIncreasing = true;
        reversed = true;
    }
    // Only the first move, the two ends and changes of direction are sent. Dragging from 0 to 0.2,
    // 0.5 and then 0.3 of the extent sends 0.2 and 0.3, but not 0.5. The exact comparison works at
    // the ends because multiplying by 1 or -1 does not round.
    if (board && !board->IsLocalGame() && board->IsMyTurn() &&
        (lastStrikerXPositionSent == 0 || std::abs(x) == X_EXTENT || reversed)) {
        lastStrikerXPositionSent = x;
        board->Match().SendStrikerSample({target, static_cast<float>(Time().RealNow()), 1, false, ""});
        Log::Info("Sending Event {0} with striker position value: {1}", 1, PositionText(target));
    }
    // Updated on each call, sent or not, so the direction is always judged against the previous
    // place.
    lastStrikerPosition = x;
    object->SetLocalRotation(Quat(1, 0, 0, 0));

    if (!board)
        return;
    Vec3 now = object->Position();
    strikerOverLapping = IsPointOverlappingWith({now.x, now.y}, Layers::Bit(board->layers.carromMen));
    if (auto* handler = strikerHandler.Get())
        handler->SetStrikerPositionValid(!strikerOverLapping);
}

// The free-spot search.

bool StrikerControls::IsPointOverlappingWith(glm::vec2 point, LayerMask layer) {
    Collider2D* found = GetEngine().Physics2D().OverlapCircle(point, Constants::STRIKER_RADIUS, layer);
    // Stored even when null, so a miss also forgets the coin found before.
    currentOverlappingPuckCollider = found;
    return found != nullptr;
}

glm::vec2 StrikerControls::GetClosestPointToCollider(float direction, glm::vec2 fromPoint,
                                                     const Collider2D& coin) const {
    Vec2 c = coin.WorldCenter();
    float dy = c.y - fromPoint.y;
    return {c.x + direction * std::sqrt(std::fmax(0.0f, CLEARANCE_SQUARED - dy * dy)), fromPoint.y};
}

glm::vec2 StrikerControls::FindEmpty(glm::vec2 point, bool isMove, std::function<void()> onFindEmpty) {
    Collider2D* first = currentOverlappingPuckCollider.Get();
    if (!first || !board)
        return point;
    firstOverlappingPuckCollider = first;
    LayerMask coins = Layers::Bit(board->layers.carromMen);
    // Starts on the side the striker already leans to; dead centre counts as the positive side.
    float side = point.x - first->WorldCenter().x >= 0 ? 1.0f : -1.0f;
    glm::vec2 p = GetClosestPointToCollider(side, point, *first);
    for (int switches = 0;;) {
        bool overlapping = IsPointOverlappingWith(p, coins);
        while (std::abs(p.x) <= X_EXTENT && overlapping) {
            p = GetClosestPointToCollider(side, p, *currentOverlappingPuckCollider.Get());
            overlapping = IsPointOverlappingWith(p, coins);
        }
        if (std::abs(p.x) <= X_EXTENT && !overlapping)
            break;
        currentOverlappingPuckCollider = first;
        side = -side;
        if (++switches >= MAX_SIDE_SWITCHES) {
            Log::Info("Max iterations reached | returning zeroTH position");
            // Giving up returns the starting point: nothing is moved and onFindEmpty does not run.
            return point;
        }
        p = GetClosestPointToCollider(side, point, *first);
    }

    Object* object = striker.Get();
    if (isMove && object) {
        Vec3 target{p.x, p.y, 0};
        Vec3 from = object->Position();
        float distance = glm::length(glm::vec2(target.x - from.x, target.y - from.y));
        StopRoutine(placementTween);
        glm::vec2 place = p;
        // The time grows with the distance: at a jumpSpeed of 10, a jump of 0.6 takes 0.6 / 10 *
        // 1.5 = 0.09 seconds. A jumpSpeed of 0 would leave no usable duration.
        placementTween = TweenPosition(*this, *object, target, distance / jumpSpeed * JUMP_STRETCH,
                                       [this, place, onFindEmpty = std::move(onFindEmpty)] {
                                           if (onFindEmpty)
                                               onFindEmpty();
                                           if (board && board->Match().IsOffline())
                                               UpdateStrikerPos(place);
                                       },
                                       {.ease = Ease::OutCubic});
    }
    // This is the goal, returned while the striker may still be on its way there.
    return p;
}

void StrikerControls::UpdateStrikerPos(glm::vec2 newPlace) {
    if (!board)
        return;
    strikerOverLapping = IsPointOverlappingWith(newPlace, Layers::Bit(board->layers.carromMen));
    StrikerOverLappingChanged(!strikerOverLapping);
    // The slider follows the striker to its new place; the striker is there already, so nothing moves it back.
    strikerSliders[static_cast<std::size_t>(SliderSeat())].SetValueWithoutNotify(newPlace.x / X_EXTENT * SeatSign());
    // The next drag's direction is judged from the new place, not from where the slider was let
    // go.
    lastStrikerPosition = newPlace.x;
}

// The argument is true when the place is free: UpdateStrikerPos passes the overlap negated, and it
// goes to the halos unchanged.
void StrikerControls::StrikerOverLappingChanged(bool newOverlap) {
    if (auto* handler = strikerHandler.Get())
        handler->SetStrikerPositionValid(newOverlap);
}

} // namespace Vantoro::Carrom
