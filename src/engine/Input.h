#pragma once
// Pointer and key input, as a phone has it. The mouse is a finger: one pointer, pressed, moved and released. The
// pointer reported here is the one over the world (the board or the table); presses that land on a control are the
// control's and never reach the world. Escape is the phone's back key. Positions are window pixels, origin at the
// top left, y down. Letter keys come from a keyboard, where there is one; none is typed into a text field.
//
// The platform queues what happened since the last frame; at the top of a frame the engine folds the queue into
// this frame's state, so a press and its release within one frame still read as down and up.

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Vantoro {

enum class Key {
    Back,
    Enter,
    Space,
    Left,
    Right,
    Up,
    Down,
    Other,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z
};

class Input {
public:
    // Platform side.
    void PushPointer(bool pressed, glm::vec2 position);
    void PushPointerMove(glm::vec2 position);
    void PushKey(Key key, bool pressed);
    void BeginFrame();

    // Game side, for the current frame.
    bool PointerDown() const { return pointerDown; }
    bool PointerUp() const { return pointerUp; }
    bool PointerHeld() const { return pointerHeld; }
    glm::vec2 PointerPosition() const { return pointerPosition; }
    bool KeyDown(Key key) const;
    bool KeyHeld(Key key) const;
    bool KeyUp(Key key) const;

private:
    struct Pending {
        enum Kind { Press, Release, Move, KeyPress, KeyRelease } kind;
        glm::vec2 position{0};
        Key key = Key::Other;
    };

    static std::uint64_t Bit(Key key) { return std::uint64_t{1} << static_cast<unsigned>(key); }

    std::vector<Pending> pending;
    bool pointerDown = false;
    bool pointerUp = false;
    bool pointerHeld = false;
    glm::vec2 pointerPosition{0};
    std::uint64_t keysDown = 0;
    std::uint64_t keysUp = 0;
    std::uint64_t keysHeld = 0;
};

} // namespace Vantoro
