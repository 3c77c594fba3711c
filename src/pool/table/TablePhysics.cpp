/*
 * Runs the table's physics in fixed steps and passes the results on to balls and pockets. Wake
 * sets up layers and solver and hooks Step to the engine's physics step, while Update picks the
 * step length from the frame time. Within Step, contacts are only queued while the world moves;
 * objects then take their bodies' poses, the queue is routed, and finally the balls run their own
 * step. Balls and pockets are held weakly, so each use checks that they still exist.
 */
#include "pool/table/TablePhysics.h"

#include "engine/Engine.h"
#include "pool/shell/GameManager.h"
#include "pool/table/BallController.h"
#include "pool/table/HolleController.h"

#include <algorithm>
#include <cmath>

namespace Cuewright {

using namespace Vantoro;

namespace {
TablePhysics* instance = nullptr;
}

TablePhysics::TablePhysics(std::unique_ptr<PhysicsWorld3D> world) : world(std::move(world)) {}

TablePhysics* TablePhysics::Instance() {
    return instance;
}

void TablePhysics::SetInstance(TablePhysics* physics) {
    instance = physics;
}

void TablePhysics::Wake() {
    instance = this;
    using Shell = Vantoro::Pool::GameManager;
    mainBallLayer = world->Layer(Shell::MAIN_BALL_LAYER);
    ballLayer = world->Layer(Shell::BALL_LAYER);
    wallLayer = world->Layer(Shell::WALL_LAYER);
    clothLayer = world->Layer(Shell::CLOTH_LAYER);
    canvasLayer = world->Layer(Shell::CANVAS_LAYER);
    guiLayer = world->Layer(Shell::GUI_LAYER);
    // Balls meet balls, cushions and the cloth; two cue balls never meet; nothing meets the placement surface
    // or the menus.
    const int named[] = {ballLayer, mainBallLayer, wallLayer, clothLayer, canvasLayer, guiLayer};
    // Clearing every pair among the named layers first means only the pairs switched on below
    // collide, whatever the matrix held before. The cue ball's pairing with the other balls comes
    // from the ballLayer loop.
    for (int a : named)
        for (int b : named)
            world->SetLayerCollision(a, b, false);
    for (int other : {ballLayer, mainBallLayer, wallLayer, clothLayer})
        world->SetLayerCollision(ballLayer, other, true);
    for (int other : {wallLayer, clothLayer})
        world->SetLayerCollision(mainBallLayer, other, true);
    SolverSettings solver;
    solver.gravity = {0, -9.81f, 0};
    solver.bounceThreshold = 1;
    solver.sleepThreshold = 0.1f;
    solver.contactOffset = 0.01f;
    solver.iterations = 10;
    world->SetSolver(solver);
    world->OnContact([this](const Contact& contact) { Dispatch(contact); });
    GetEngine().Time().SetFixedDelta(STEP);
    stepping = GetEngine().OnPhysicsStep([this] { Step(); });
}

void TablePhysics::Update() {
    double frame = GetEngine().Time().RealDelta();
    // A zero frame time would divide by zero below, so the current step is kept.
    if (frame <= 0)
        return;
    // A frame of 0.1 s is 10 frames a second, below 15, and selects the 0.02 s step; one of 0.05 s
    // is 20 and keeps 0.01 s.
    fixedDeltaTime = 1.0 / frame < SLOW_FRAME_RATE ? SLOW_STEP : STEP;
    if (fixedDeltaTime != oldFixedDeltaTime) {
        oldFixedDeltaTime = fixedDeltaTime;
        GetEngine().Time().SetFixedDelta(fixedDeltaTime);
    }
}

void TablePhysics::OnDestroy() {
    // Another table may have become current through SetInstance, and its pointer must survive this
    // one's end.
    if (instance == this)
        instance = nullptr;
}

void TablePhysics::Register(BallController& ball) {
    balls.push_back(&ball);
}
void TablePhysics::Register(HolleController& pocket) {
    pockets.push_back(&pocket);
}

void TablePhysics::Step() {
    float dt = static_cast<float>(GetEngine().Time().FixedDelta());
    // The loops up to the world step dereference balls unchecked, so dead entries must go first.
    std::erase_if(balls, [](const Weak<BallController>& ball) { return !ball; });
    for (auto& ball : balls)
        if (ball->bodyInitializer)
            ball->bodyInitializer->CreatePending();
    float fastest = 0;
    for (auto& ball : balls)
        if (ball->body())
            fastest = std::max(fastest, glm::length(world->Velocity(ball->body())));
    // With radius 0.35 a substep may cover 0.175 units. At 20 units a second and a 0.01 s step the
    // ball moves 0.2, which rounds up to 2 substeps. A resting table yields 0 and is raised to 1;
    // beyond 1.75 units a step the cap of 10 lets a substep cover more than 0.175.
    int substeps = static_cast<int>(std::ceil(fastest * dt / (SUBSTEP_TRAVEL * ballRadius)));
    substeps = std::clamp(substeps, 1, MAX_SUBSTEPS);
    lastSubsteps = substeps;
    substepsTaken += static_cast<std::uint64_t>(substeps);
    // The balls' objects follow their bodies before any contact is heard, as the handlers read positions.
    pendingContacts.clear();
    world->Step(dt, substeps);
    for (auto& ball : balls)
        if (BodyId body = ball->body(); body && !ball->ballIsOut) {
            Object& object = ball->GetObject();
            object.SetPosition(world->Position(body));
            object.SetRotation(world->Rotation(body));
        }
    // Taking the queue out first lets a handler cause a new contact without disturbing the loop
    // that is running over this one.
    auto contacts = std::move(pendingContacts);
    pendingContacts.clear();
    for (auto& contact : contacts)
        Route(contact);
    // Handlers have just run and may have destroyed or disabled a ball, hence the fresh check.
    for (auto& ball : balls)
        if (ball && ball->Enabled())
            ball->PhysicsStep(dt);
}

void TablePhysics::Dispatch(const Contact& contact) {
    pendingContacts.push_back(contact);
}

void TablePhysics::Route(const Contact& contact) {
    if (contact.phase == ContactPhase::Stay || !IsBallTag(contact.selfTag))
        return;
    // A ball matching both id and body is preferred, since several may share an id; failing that,
    // id alone decides. Neither loop breaks, so the last match wins.
    BallController* self = nullptr;
    for (auto& ball : balls)
        if (ball && ball->id == BallIdOfTag(contact.selfTag) && ball->body() == contact.self)
            self = ball.Get();
    if (!self)
        for (auto& ball : balls)
            if (ball && ball->id == BallIdOfTag(contact.selfTag))
                self = ball.Get();
    if (!self)
        return;
    // Pocket numbers 0 to 63 fit the tag range. This comes before the ball's Enabled test, so a
    // disabled ball still reaches an enabled pocket, and leaving a trigger is ignored.
    if (contact.trigger) {
        if (contact.phase == ContactPhase::Enter && contact.otherTag >= POCKET_TAG &&
            contact.otherTag < POCKET_TAG + 64)
            for (auto& pocket : pockets)
                if (pocket && pocket->id == static_cast<int>(contact.otherTag - POCKET_TAG) && pocket->Enabled())
                    pocket->OnTriggerEnter(*self);
        return;
    }
    if (!self->Enabled())
        return;
    if (contact.phase == ContactPhase::Enter)
        self->OnCollisionEnter(contact);
    else
        self->OnCollisionExit(contact);
}

} // namespace Cuewright
