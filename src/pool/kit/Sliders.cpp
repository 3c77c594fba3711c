/*
 * Turns pointer drags into values and shows values as bars. For MySlider, the button's message
 * reaches OnDown, which sets canMove; Update then calls Move while the pointer moves, and ends the
 * drag when the menu's button is let go. Move shifts the knob, maps its local position to Value,
 * clamps both and raises MoveSlider. The bars redraw when their value differs from the last one
 * drawn. CircularSlider has no Update of its own and relies on its caller for the down, held and
 * up calls, in that order.
 */
#include "pool/kit/Sliders.h"

#include "engine/Engine.h"
#include "engine/Settings.h"
#include "pool/kit/MenuController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/GameRulesHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Cuewright {

using namespace Vantoro;

namespace {

// "0.0" style formats: the number of zeros after the point is the number of decimals.
std::string FormatValue(float value, const std::string& format) {
    // The characters after the point are counted: "0.00" gives two decimals, so 0.256 prints as
    // 0.26, and "0" gives none.
    auto point = format.find('.');
    int decimals = point == std::string::npos ? 0 : static_cast<int>(format.size() - point - 1);
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

} // namespace

// ---- the linear slider

void MySlider::Wake() {
    settingsKeyId = ControlKey(GetObject().Position());
    // Taken before any stored place is applied, so Resset goes back to the scene's own placing; it
    // is also the default for a setting that was never saved.
    if (slideObject)
        startPosition = slideObject->LocalPosition();
    if (moveClip) {
        moveSound = &GetObject().AddComponent<AudioSource>();
        moveSound->clip = moveClip;
        moveSound->playOnEnable = false;
        moveSound->loop = false;
        moveSound->Stop();
    }
    if (button) {
        button->SendTime = 0.1f;
        button->isFlipFlop = false;
        // The message name has to match the one ReceiveMessage tests for, or presses never reach
        // OnDown.
        button->Messengers = {{this, "OnDown", ButtonOption::Down, false}};
    }
    ComputeMapping();
    if (slideObject)
        ValueMove = glm::dot(slideObject->LocalPosition(), localMoveOrient);
    Value = a * ValueMove + b;
    auto* kit = MenuControllerGenerator::controller;
    if (kit && !kit->IsFirstTimeStarted) {
        CheckOrient();
        if (sendOnStart && slideObject) {
            auto& prefs = GetEngine().Prefs();
            Vec3 stored(prefs.GetFloat(settingsKeyId + "_X", startPosition.x),
                        prefs.GetFloat(settingsKeyId + "_Y", startPosition.y),
                        prefs.GetFloat(settingsKeyId + "_Z", startPosition.z));
            slideObject->SetLocalPosition(stored);
        }
        // canMove is still false unless set beforehand, so Move skips the drag step and goes on to
        // map and clamp the restored knob and raise MoveSlider.
        Move();
    }
}

bool MySlider::ReceiveMessage(const std::string& message, Button& sender) {
    if (message != "OnDown")
        return false;
    OnDown(sender);
    return true;
}

// Sets two forms of one axis, which must agree: moveTo in world space for dragging and
// localMoveOrient in local space for measuring. OnDown calls this again, so a slider turned since
// Wake drags along its present axis.
void MySlider::CheckOrient() {
    const Object& self = GetObject();
    switch (orient) {
    case Orient::right:
        moveTo = self.Right();
        localMoveOrient = {1, 0, 0};
        break;
    case Orient::up:
        moveTo = self.Rotation() * Vec3(0, 1, 0);
        localMoveOrient = {0, 1, 0};
        break;
    case Orient::forward:
        moveTo = self.Rotation() * Vec3(0, 0, 1);
        localMoveOrient = {0, 0, 1};
        break;
    }
}

// Finds the line Value = a * move + b through both ends. For moves -2..2 and values 0..10, a is 10
// / 4 = 2.5 and b is 20 / 4 = 5, so a knob at 1 reads 7.5. Equal ends would divide by zero, so
// both factors become 0.
void MySlider::ComputeMapping() {
    if (minMove == maxMove) {
        a = b = 0;
        return;
    }
    a = (maxValue - minValue) / (maxMove - minMove);
    b = (maxMove * minValue - minMove * maxValue) / (maxMove - minMove);
}

void MySlider::OnDown(Button& pressed) {
    CheckSlider.Raise(*this);
    CheckOrient();
    canMove = true;
    if (button)
        button->SendTime = 0;
    if (!slideObject)
        return;
    Vec3 knob = slideObject->Position();
    Vec3 offset = pressed.hit.point - knob;
    // Only the part of the offset along the axis is used, so the knob jumps level with the pressed
    // point without leaving its track.
    float along = glm::dot(offset, moveTo);
    slideObject->SetPosition(knob + moveTo * along);
    Move();
}

// Moves the knob alone; ValueMove and Value keep their numbers until the next Move.
void MySlider::Resset() {
    if (slideObject)
        slideObject->SetLocalPosition(startPosition);
}

void MySlider::Update() {
    if (!menu)
        return;
    if (canMove && menu->MouseIsMove())
        Move();
    // The place is stored once, on release, rather than on each frame of the drag. Wake restores
    // the knob from the three suffixed keys.
    if (canMove && !menu->GetButton()) {
        canMove = false;
        if (sendOnStart && slideObject) {
            auto& prefs = GetEngine().Prefs();
            Vec3 at = slideObject->LocalPosition();
            prefs.SetFloat(settingsKeyId, ValueMove);
            prefs.SetFloat(settingsKeyId + "_X", at.x);
            prefs.SetFloat(settingsKeyId + "_Y", at.y);
            prefs.SetFloat(settingsKeyId + "_Z", at.z);
        }
    }
}

void MySlider::Move() {
    if (slideObject && menu && canMove) {
        Vec3 knob = slideObject->Position();
        slideObject->SetPosition(knob + moveTo * menu->GetMouseLocalSpeed(knob, moveTo));
    }
    ComputeMapping();
    // Measured again from the knob, so the value follows where the knob really is after the drag
    // step.
    ValueMove = slideObject ? glm::dot(slideObject->LocalPosition(), localMoveOrient) : 0;
    Value = a * ValueMove + b;
    if (slideObject && ValueMove < std::min(minMove, maxMove)) {
        ValueMove = minMove;
        Value = minValue;
        Vec3 at = slideObject->LocalPosition();
        slideObject->SetLocalPosition(at - localMoveOrient * glm::dot(at, localMoveOrient) + localMoveOrient * minMove);
    } else if (slideObject && ValueMove > std::max(minMove, maxMove)) {
        ValueMove = maxMove;
        Value = maxValue;
        // Replaces the axis part of the position and keeps the rest: a knob at (5, 2, 0) on the x
        // axis with maxMove 1 ends at (1, 2, 0).
        Vec3 at = slideObject->LocalPosition();
        slideObject->SetLocalPosition(at - localMoveOrient * glm::dot(at, localMoveOrient) + localMoveOrient * maxMove);
    }
    if (minMove == maxMove)
        Value = 0;
    // curentValue is the last value that was sounded, so a drag that leaves the value alone starts
    // no sound. The volume is the value's share of its range: 7.5 in 0..10 plays at 0.75.
    if (moveSound && Value != curentValue) {
        curentValue = Value;
        if (keepWithAudio)
            moveSound->volume = maxValue == minValue ? 0 : (Value - minValue) / (maxValue - minValue);
        if (!moveSound->IsPlaying())
            moveSound->Play();
    }
    MoveSlider.Raise(*this);
}

void Slider3D::Wake() {
    MySlider::Wake();
    WriteText();
}

void Slider3D::Update() {
    // Read before the base Update, which clears canMove on release; otherwise the last frame of a
    // drag would not be printed.
    bool dragged = canMove;
    MySlider::Update();
    if (dragged)
        WriteText();
}

void Slider3D::WriteText() {
    if (text)
        text->text = FormatValue(Value, format);
}

void SliderSprite::Wake() {
    MySlider::Wake();
    // Taken after the base Wake, so the knob springs back to a restored place if there was one,
    // unlike startPosition.
    if (slideObject)
        strPosition = slideObject->LocalPosition();
    if (hideSliderObjectThenUp && knobRenderer)
        knobRenderer->SetEnabled(canMove);
}

void SliderSprite::Update() {
    bool wasMoving = canMove;
    MySlider::Update();
    // True just on the frame of release. Value is set directly here, without a Move and so without
    // a MoveSlider event.
    if (wasMoving && !canMove && ressetValue) {
        if (slideObject)
            slideObject->SetLocalPosition(strPosition);
        Value = valueToResset;
    }
    if (hideSliderObjectThenUp && knobRenderer && knobRenderer->Enabled() != canMove)
        knobRenderer->SetEnabled(canMove);
}

// ---- the bars

void TextureSlider::Start() {
    // A value set before Start is overwritten by startValue. Matching oldValue to it keeps Update
    // from drawing the same value a second time.
    value = startValue;
    oldValue = value;
    UpdateTexture(value);
}

void TextureSlider::Update() {
    if (value == oldValue)
        return;
    oldValue = value;
    UpdateTexture(value);
}

void TextureSlider::UpdateTexture(float v) {
    ++redraws;
    // Width and texture scale shrink together, so a bar at 0.5 shows half the picture unsqueezed.
    if (pivot)
        pivot->SetLocalScale({v, 1, 1});
    if (meshRender)
        meshRender->material.textureScale = {v, 1};
}

// ---- the circular thumb

void CircularSlider::Wake() {
    if (auto* shell = Vantoro::Pool::GameManager::Instance)
        gameRulesHandler = shell->gameRulesHandler.Get();
    if (touch)
        touch->SetActive(false);
}

void CircularSlider::Start() {
    // The thumb's resting place serves as the circle's centre, so it must sit there when Start
    // runs.
    if (touch)
        strPosition = touch->Position();
}

bool CircularSlider::Own(const KitHit& hit) const {
    return hit.collider && &hit.collider->GetObject() == &GetObject();
}

bool CircularSlider::OnButtonDown(const KitHit& hit) {
    if (!Own(hit))
        return false;
    if (gameRulesHandler)
        gameRulesHandler->canRotateCue = false;
    isSelected = true;
    if (touch)
        touch->SetActive(true);
    return true;
}

bool CircularSlider::OnButton(const KitHit& hit) {
    if (!isSelected || !touch)
        return false;
    if (Own(hit) && glm::distance(hit.point, strPosition) <= radius) {
        touch->SetPosition(hit.point);
    } else {
        // Off the slider or beyond the circle, the thumb goes to the rim in the pointer's
        // direction, with the depth along the camera's view removed first. With radius 1 and a
        // flat offset of (3, 4, 0) it lands at (0.6, 0.8, 0); a zero offset leaves it at the
        // centre instead of dividing by zero.
        Vec3 p = hit.point - strPosition;
        if (cueCamera) {
            Vec3 forward = cueCamera->GetObject().Rotation() * Vec3(0, 0, 1);
            p -= forward * glm::dot(p, forward);
        }
        float length = glm::length(p);
        touch->SetPosition(strPosition + (length > 0 ? p / length : Vec3(0)) * radius);
    }
    // Turned into the slider's own axes, so the result does not depend on how it is rotated. With
    // radius 2, a local x of 1 gives 0.5; the clamp takes off rounding past the rim.
    Vec3 l = glm::inverse(GetObject().Rotation()) * (touch->Position() - strPosition);
    displacementX = std::clamp(l.x / radius, -1.0f, 1.0f);
    displacementZ = std::clamp(l.z / radius, -1.0f, 1.0f);
    CircularSliderPress.Raise(*this);
    return true;
}

bool CircularSlider::OnButtonUp() {
    // Cue rotation is given back on any release, even when this slider was not the one held.
    if (gameRulesHandler)
        gameRulesHandler->canRotateCue = true;
    if (!isSelected)
        return false;
    isSelected = false;
    if (touch) {
        touch->SetPosition(strPosition);
        touch->SetActive(false);
    }
    displacementX = displacementZ = 0;
    return true;
}

} // namespace Cuewright

namespace Vantoro::Pool {

// Replaces the base drawing without calling it, so it has to count the redraw itself; the base
// Start and Update still decide when to draw.
void TimerSlider::UpdateTexture(float v) {
    ++redraws;
    if (timerImage)
        timerImage.Set("fill", static_cast<double>(v));
}

} // namespace Vantoro::Pool
