#pragma once
// A piece sinking into a pocket: it slides from where it was caught to the pocket's centre in a fifth of a second,
// shrinking a little as it drops below the board's face, rests there for the rest of the tumble, and says so.
// Pieces and the striker each carry one.

#include "engine/Event.h"
#include "engine/Object.h"

namespace Vantoro::Carrom {

class CoinTumble : public Component {
public:
    // Seconds.
    float tumbleSimulationDuration = 0.3f;
    // Board units a second: the lowest speed the short delay before the slide is reckoned with.
    float velocityMagnitudeMin = 5;
    // The piece's scale at the bottom of the pocket, as seen from above.
    float sunkenScale = 0.82f;
    bool isTumbling = false;
    Event<> onTumbleFinish;

    void OnEnable() override;
    // Stops a tumble already running here and starts one of the piece into the pocket.
    void OnPot(Object& pot, Object& coin);
    void StopTumble();

private:
    Routine StartTumbling(Weak<Object> pot, Weak<Object> coin);

    RoutineHandle tumblingCoroutine;
};

} // namespace Vantoro::Carrom
