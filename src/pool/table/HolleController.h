#pragma once
// A pocket: a trigger at the mouth with a rail behind it. A ball that enters is taken off the table, rolls down
// the rail and stops one ball behind those already there; the pot is reported to the referee. The cue ball comes
// back to the table once the others rest; an object ball leaves the game and may decide the groups.

#include "engine/Object.h"
#include "pool/table/AnimationSpline.h"

#include <vector>

namespace Cuewright {

class BallController;
class CueController;
class TablePhysics;

class HolleController : public Vantoro::Component {
public:
    int id = 1;
    CueController* cueController = nullptr;
    // The rail's marker points, from the mouth to the far end.
    std::vector<Vec3> nodes;
    AnimationSpline ballSpline{WrapMode::Once};
    float splineLungth = 0;
    float splineCurrentLungth = 0;
    std::vector<HolleController*> neighbors;
    // The trigger's centre and half size.
    Vec3 mouthHalfSize{0.6f};
    int pots = 0;
    TablePhysics* physics = nullptr;

    static HolleController* FindeHoleById(int holeId);
    // The pocket of that number on the same table.
    static HolleController* FindeHoleById(int holeId, const CueController* table);
    bool haveNeighbors(const HolleController* pocket) const;
    void DecreaseSplineLength();
    void IncreaseSplineLength();
    void SendOnTriggerEnter(int ballId, float audioVolume, float currentLungth, int holleId);
    Vantoro::Routine RessetBall(BallController* ball);
    void OnTriggerEnter(BallController& ball);

    void Wake() override;
    void OnDestroy() override;

private:
    void Capture(BallController& ball, float volume, float stop);
    Vantoro::BodyId trigger = 0;
};

} // namespace Cuewright
