#pragma once
// One pool ball. Between shots a ball is a still collider that casts see; while a shot plays it has a rigid body,
// and the game replaces the engine's result at the cue ball's first contact and at its cushion contacts with the
// velocities the aim foretold. The ball records the contact facts the eight-ball rules need, damps slow rolls,
// keeps smoothed velocities (the ones from just before a contact), rolls down a pocket's rail once potted, and
// says whether it rests.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Physics3D.h"
#include "pool/table/AnimationSpline.h"

namespace Cuewright {

class CueController;
class HolleController;
class TablePhysics;

// The body manager of a ball: it remembers the pose while the ball has no body and makes or removes the body.
class BodyInitializer : public Vantoro::Component {
public:
    Vantoro::Event<BodyInitializer&> OnActivate;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float bodyMass = 1;
    bool isAdd = true;
    bool haveBody = true;
    // The moving body (none between shots) and the still collider that stands in for it.
    Vantoro::BodyId body = Vantoro::NO_BODY;
    Vantoro::BodyId still = Vantoro::NO_BODY;

    void Activate();
    void Activate(Vec3 at);
    void DeActivate();
    void DeActivate(Vec3 at);
    void InitializeBodies();
    void SetColliderEnabled(bool enabled);
    bool ColliderEnabled() const { return colliderEnabled; }
    // Makes the pending body; the table's physics step calls it before the world steps.
    void CreatePending();

    Vantoro::BodyDesc description;
    // The table's physics; the one of the process when none is set.
    TablePhysics* physics = nullptr;

    void OnDestroy() override;

private:
    void PlaceStill();
    void RemoveStill();
    Vantoro::PhysicsWorld3D* World() const;
    bool colliderEnabled = true;
};

class BallController : public Vantoro::Component {
public:
    // A ball's body spins at most this fast, radians/s.
    static constexpr float MAX_SPIN = 350;
    bool isMain = false;
    bool isBlack = false;
    int ballType = 1;
    int id = 0;
    CueController* cueController = nullptr;
    bool ballIsSelected = false;
    bool ballIsOut = false;
    bool inMove = false;
    float step = 0;
    float velocityNormalized = 0;
    const AnimationSpline* holeSpline = nullptr;
    HolleController* holleController = nullptr;
    float holeSplineLungth = 0;
    Vec3 ballVeolociyInHole{0};
    Vec3 checkVelocity{0};
    Vec3 checkAngularVelocity{0};
    bool firstHitIsChecked = false;
    bool hasFirstHit = false;
    BodyInitializer* bodyInitializer = nullptr;
    Vec3 networkPosition{0}, networkAngularVelocity{0}, oldNetworkAngularVelocity{0};
    float sendTime = 0;
    float networkSpeed = 0;
    bool animate = false;
    bool firsSend = false;
    // Contact sounds of this ball, for the benchmarks and the sound port.
    int audioPlays = 0;
    float lastAudioVolume = 0;
    Vantoro::Seconds audioUntil = 0;

    // The body while a shot plays, or none.
    Vantoro::BodyId body() const { return bodyInitializer ? bodyInitializer->body : Vantoro::NO_BODY; }
    bool IsSleeping() const;
    bool IsPlayingAudio() const;
    void OnPlayBallAudio(float volume);
    void CheckCurrentHitBall(float velocityMagnitude, float ballShotSpeed);
    void SetBallVelocity(Vec3 v);
    void RessetPosition(Vec3 position, bool forceResset);
    void OnSetHoleSpline(float lenght, int holleId);
    void OnBallIsOut(float holeSplineLungth);
    void OnCheckHolle();
    void ForceSetMove(Vec3 position);
    void ShotBall();
    // The ball mirrored in the polished cloth: it follows the ball, and goes with it into a pocket.
    Vantoro::Object* ballReflaction = nullptr;
    void UpdateReflaction();
    void OnSetBallReflaction(bool show);

    // From the table's physics, after the world stepped.
    void OnCollisionEnter(const Vantoro::Contact& contact);
    void PhysicsStep(float dt);
    void OnCollisionExit(const Vantoro::Contact& contact);
    void SetNetworkParameters(float speed, Vec3 position, Vec3 angularVelocity);
    void ForceSetNetworkParameters(float speed, Vec3 position, Vec3 angularVelocity);
    Vantoro::Routine StartAnimate();

    void Wake() override;
    void LateUpdate() override;

private:
    void OnActivateCueBall(BodyInitializer& initializer);
    Vantoro::Routine WaitAndUncheck();
    Vantoro::Routine SnapToSample();
    Vantoro::RoutineHandle snapping;
    Vantoro::PhysicsWorld3D& World() const;
    Vantoro::Subscription activation;
};

} // namespace Cuewright
