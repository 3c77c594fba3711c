/*
 * Turns the pointer and key events that arrive between frames into a state that holds still during
 * a frame. The Push methods queue events and BeginFrame replays them in order, so the queries show
 * a change from the next BeginFrame on.
 */
#include "engine/Input.h"

namespace Vantoro {

void Input::PushPointer(bool pressed, glm::vec2 position) {
    pending.push_back({pressed ? Pending::Press : Pending::Release, position, Key::Other});
}

void Input::PushPointerMove(glm::vec2 position) {
    pending.push_back({Pending::Move, position, Key::Other});
}

void Input::PushKey(Key key, bool pressed) {
    pending.push_back({pressed ? Pending::KeyPress : Pending::KeyRelease, {}, key});
}

void Input::BeginFrame() {
    // Down and up last for one frame, while held carries over. A press and a release queued
    // together leave both down and up set and held false, so a quick tap is not lost.
    pointerDown = pointerUp = false;
    keysDown = keysUp = 0;
    for (auto& event : pending) {
        switch (event.kind) {
        case Pending::Press:
            pointerDown = pointerHeld = true;
            pointerPosition = event.position;
            break;
        case Pending::Release:
            pointerUp = true;
            pointerHeld = false;
            pointerPosition = event.position;
            break;
        case Pending::Move: pointerPosition = event.position; break;
        case Pending::KeyPress:
            keysDown |= Bit(event.key);
            keysHeld |= Bit(event.key);
            break;
        case Pending::KeyRelease:
            keysUp |= Bit(event.key);
            keysHeld &= ~Bit(event.key);
            break;
        }
    }
    pending.clear();
}

bool Input::KeyDown(Key key) const {
    return keysDown & Bit(key);
}
bool Input::KeyHeld(Key key) const {
    return keysHeld & Bit(key);
}
bool Input::KeyUp(Key key) const {
    return keysUp & Bit(key);
}

} // namespace Vantoro
