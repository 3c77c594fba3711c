#pragma once
// The computer opponent. When it has the turn it looks, one pocket a frame, for the straightest cut with a clear
// path, places the cue ball when it has ball in hand, may play a one-cushion bank at the top skill, adds draw or
// follow, pulls the cue back for a second and shoots through the operations a player uses.

#include "engine/Object.h"
#include "pool/table/VectorOperator.h"

#include <vector>

namespace Vantoro::Pool {
class GameManager;
class GameRulesHandler;
} // namespace Vantoro::Pool

namespace Cuewright {

class BallController;
class CueController;

// The pocket aim points, in scene order.
class TargetsAI : public Vantoro::Component {
public:
    std::vector<Vec3> targets;
};

class LogicAI : public Vantoro::Component {
public:
    TargetsAI* targetsAI = nullptr;
    Vec3 targetPoint{0};
    BallController* targetBallController = nullptr;
    Vec3 cueBallStartPosition{0};
    float holleDistance = 0, ballDistance = 0, allDistance = 40;
    float realHitAngle = 0.1f;
    bool haveBallTarget = false, haveWallTarget = false;
    Quat cueRotation{1, 0, 0, 0};
    bool shotIsStarted = false;
    Vantoro::Pool::GameManager* myGameManager = nullptr;
    Vantoro::Pool::GameRulesHandler* gameRulesHandler = nullptr;
    // Plays for the local player instead (the scripted player of the soak and the driver).
    bool playsForLocalPlayer = false;
    // The search's CPU time of the last shot, for the benchmark.
    double lastSearchSeconds = 0;

    void ShotCue(CueController* cueController);
    bool CheckAllWalls(CueController& cue, BallController& ball, Vec3 ghost, float& bestBank);
    bool CheckWall(CueController& cue, BallController& ball, Vec3 ghost, Vec3 d, float& bestBank);
    void CheckSetCueBallPivot(CueController& cue, Vec3 spin);
    void CheckCueBallHit(CueController& cue, Vec3 spin);

    void Wake() override;
    void Update() override;

private:
    // What weighing one ball for the shot came to: its path to the pocket is blocked by another ball, the cue ball
    // in hand was placed behind it (the search ends), or it was weighed.
    enum class Weighing { Blocked, Placed, Weighed };
    void ForgetTarget();
    bool Playable(const CueController& cue, const BallController& ball) const;
    Weighing WeighBall(CueController& cue, BallController& ball, Vec3 pocket, Vec3 cueBall, float& bestDirect,
                       float& bestBank);
    Vantoro::Routine WaitAndShotCue(CueController* cueController);
    Vantoro::Routine StretchCue(CueController* cueController, float power);
    bool MyTurn() const;
    Vantoro::RoutineHandle running;
};

} // namespace Cuewright
