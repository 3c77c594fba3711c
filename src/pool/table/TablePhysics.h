#pragma once
// The pool table's physics world: it owns the world, names the collision layers and their matrix, applies the
// solver settings, steps the world once per fixed step in as many substeps as the fastest ball needs, moves the
// balls' objects after their bodies, and hands each contact to the ball or pocket it concerns.
//
// Substeps: a ball at the top speed moves 0.85 units a step, more than two radii; cut into ten, no hit is missed.
// Resting tables need only one, and the game's scripts still run once per fixed step.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Physics3D.h"
#include "pool/table/Cloth.h"

#include <memory>

namespace Cuewright {

class BallController;
class HolleController;

class TablePhysics : public Vantoro::Component {
public:
    // The most a ball may move in one substep, in ball radii.
    static constexpr float SUBSTEP_TRAVEL = 0.5f;
    static constexpr int MAX_SUBSTEPS = 10;

    explicit TablePhysics(std::unique_ptr<Vantoro::PhysicsWorld3D> world);

    Vantoro::PhysicsWorld3D& World() const { return *world; }
    static TablePhysics* Instance();
    // Two tables in one process (a test of two players) take turns being the current one.
    static void SetInstance(TablePhysics* physics);

    int mainBallLayer = 0, ballLayer = 0, wallLayer = 0, clothLayer = 0, canvasLayer = 0, guiLayer = 0;
    std::uint32_t Mask(std::initializer_list<int> layers) const {
        std::uint32_t mask = 0;
        for (int layer : layers)
            mask |= 1u << layer;
        return mask;
    }

    void Register(BallController& ball);
    void Register(HolleController& pocket);
    float ballRadius = 0.35f;
    // How the cloth slows and turns the balls on it (a scene value).
    Cloth cloth;

    // What the last step did, for the benchmarks and the soak.
    int lastSubsteps = 0;
    std::uint64_t substepsTaken = 0;
    double fixedDeltaTime = STEP, oldFixedDeltaTime = STEP;

    // The fixed step follows the frame rate: a machine that draws fewer than 15 frames a second steps the
    // physics every 0.02 s instead of 0.01 s, so that it does not fall ever further behind.
    static constexpr double STEP = 0.01, SLOW_STEP = 0.02;
    static constexpr float SLOW_FRAME_RATE = 15;

    void Wake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Step();
    void Dispatch(const Vantoro::Contact& contact);
    void Route(const Vantoro::Contact& contact);
    std::vector<Vantoro::Contact> pendingContacts;

    std::unique_ptr<Vantoro::PhysicsWorld3D> world;
    std::vector<Vantoro::Weak<BallController>> balls;
    std::vector<Vantoro::Weak<HolleController>> pockets;
    Vantoro::Subscription stepping;
};

// Pocket triggers carry this tag plus the pocket's number.
constexpr std::uint64_t POCKET_TAG = std::uint64_t{2} << 32;

} // namespace Cuewright
