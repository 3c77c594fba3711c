#pragma once
// The in-match menu: leaving a match, and the 2D/3D button's last state (the camera itself is the cue
// controller's). Leaving a local match forfeits the stake to the other side; leaving online pays it and tells the
// opponent, whose side credits it once; leaving training simply goes back.

#include "engine/Object.h"
#include "pool/kit/Menu.h"

namespace Cuewright {

class GameManager;

class GameMenu : public Vantoro::Component, public MessageTarget {
public:
    bool is3D = true;
    // Gone in training, which has no referee.
    Vantoro::Weak<GameManager> referee;

    void GetMenu();
    void ChangeCamera(bool threeD) { is3D = threeD; }
    // "GetMenu" from the leave button, "ChangeCamera" from the 2D/3D toggle.
    bool ReceiveMessage(const std::string& message, Button& sender) override;
};

} // namespace Cuewright
