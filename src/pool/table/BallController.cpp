/*
 * Carries a ball through rest, shot, contact and pocket. At rest it has an immovable collider;
 * ShotBall queues the balls, CreatePending swaps each collider for a moving body, and the cue
 * ball's activation event gives it the shot. PhysicsStep then rolls the body, slides a potted ball
 * down its rail, or, on the watching side of an online match, follows received samples without a
 * body. Contacts feed the referee and replace the solver's result with the one the aim predicted.
 * checkVelocity and checkAngularVelocity link the steps: they trail the body's motion and serve as
 * the arrival values at a contact.
 */
#include "pool/table/BallController.h"

#include "core/Constants.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Render3D.h"
#include "pool/session/GameManager.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/CueController.h"
#include "pool/table/CueControls.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/HolleController.h"
#include "pool/table/TablePhysics.h"

#include <algorithm>

namespace Cuewright {

using namespace Vantoro;

namespace {

Pool::GameManager* Shell() {
    return Pool::GameManager::Instance;
}
bool RelayPresent() {
    return ServerController::serverController != nullptr;
}
// Shots against the computer and in hotseat count as local whoever's turn it is; otherwise it must
// be this player's turn.
bool LocalShot() {
    auto* shell = Shell();
    return shell &&
           (shell->PlayWithAI || shell->PlayHotseat || (shell->gameRulesHandler && shell->gameRulesHandler->isMyCue));
}
// Without a relay there is nobody else to simulate the shot, so it is always done here.
bool SimulatedHere() {
    return !RelayPresent() || LocalShot();
}
// A relay object alone does not make a match online, since it may exist during computer and
// hotseat games too.
bool Online() {
    auto* shell = Shell();
    return RelayPresent() && shell && !shell->PlayWithAI && !shell->PlayHotseat;
}

} // namespace

// ---- body manager

PhysicsWorld3D* BodyInitializer::World() const {
    // A table set on the component wins over the shared instance; with neither the result is null,
    // which the callers test for.
    auto* table = physics ? physics : TablePhysics::Instance();
    return table ? &table->World() : nullptr;
}

void BodyInitializer::PlaceStill() {
    auto* world = World();
    if (!world || still)
        return;
    BodyDesc desc = description;
    // Mass 0 makes the body immovable, so it only holds the ball's place for contacts and casts.
    desc.mass = 0;
    desc.position = position;
    desc.rotation = rotation;
    still = world->Create(desc);
    // The wanted collider state is kept in a flag and applied again to each new body, so it
    // survives the swap between still and moving.
    if (!colliderEnabled)
        world->SetColliderEnabled(still, false);
}

void BodyInitializer::RemoveStill() {
    if (auto* world = World(); world && still)
        world->Destroy(still);
    still = NO_BODY;
}

void BodyInitializer::InitializeBodies() {
    position = GetObject().Position();
    rotation = GetObject().Rotation();
    PlaceStill();
}

// Only records the pose and queues the ball; the body itself is made by the next CreatePending.
void BodyInitializer::Activate() {
    position = GetObject().Position();
    rotation = GetObject().Rotation();
    isAdd = false;
}

void BodyInitializer::Activate(Vec3 at) {
    position = at;
    isAdd = false;
}

void BodyInitializer::DeActivate() {
    auto* world = World();
    if (!world || !body)
        return;
    // The pose has to be read before the body is destroyed. It then goes to the object and to the
    // still collider, so the ball rests exactly where the body stopped.
    position = world->Position(body);
    rotation = world->Rotation(body);
    world->Destroy(body);
    body = NO_BODY;
    GetObject().SetPosition(position);
    GetObject().SetRotation(rotation);
    PlaceStill();
}

void BodyInitializer::DeActivate(Vec3 at) {
    auto* world = World();
    if (!world || !body)
        return;
    position = at;
    rotation = world->Rotation(body);
    world->Destroy(body);
    body = NO_BODY;
    GetObject().SetPosition(position);
    PlaceStill();
}

// isAdd marks a request as served, so a body is made once per Activate, however often this is
// called. The mark is set before the checks below, so a request with no world or with haveBody off
// is used up as well.
void BodyInitializer::CreatePending() {
    if (isAdd)
        return;
    isAdd = true;
    auto* world = World();
    if (!haveBody || !world)
        return;
    // The still collider goes before the moving body appears in the same place; otherwise the ball
    // would start the shot overlapping its own collider.
    RemoveStill();
    if (body)
        world->Destroy(body);
    BodyDesc desc = description;
    desc.mass = bodyMass;
    desc.position = position;
    desc.rotation = rotation;
    desc.maxAngularSpeed = BallController::MAX_SPIN;
    body = world->Create(desc);
    if (!colliderEnabled)
        world->SetColliderEnabled(body, false);
    GetObject().SetPosition(position);
    GetObject().SetRotation(rotation);
    // Raised last because the listeners read the finished body: OnActivateCueBall sets its
    // velocity at once.
    OnActivate.Raise(*this);
}

void BodyInitializer::SetColliderEnabled(bool enabled) {
    // Remembered even when there is no body yet, for PlaceStill and CreatePending to apply.
    colliderEnabled = enabled;
    if (auto* world = World()) {
        if (body)
            world->SetColliderEnabled(body, enabled);
        if (still) {
            // A still collider always stands where the ball stands.
            world->SetPose(still, GetObject().Position(), GetObject().Rotation());
            world->SetColliderEnabled(still, enabled);
        }
    }
}

void BodyInitializer::OnDestroy() {
    if (auto* world = World()) {
        if (body)
            world->Destroy(body);
        if (still)
            world->Destroy(still);
    }
    body = still = NO_BODY;
}

// ---- the ball

PhysicsWorld3D& BallController::World() const {
    // Returns a reference, so it needs a table: call it only once one exists.
    TablePhysics* table =
        bodyInitializer && bodyInitializer->physics ? bodyInitializer->physics : TablePhysics::Instance();
    return table->World();
}

void BallController::Wake() {
    // The initializer is looked up first because it may name the table to register with.
    bodyInitializer = GetObject().GetComponent<BodyInitializer>();
    TablePhysics* table =
        bodyInitializer && bodyInitializer->physics ? bodyInitializer->physics : TablePhysics::Instance();
    if (table)
        table->Register(*this);
}

// A ball without a body counts as asleep. Spin is multiplied by the radius to become a surface
// speed, comparable with the same threshold: 2 radians a second at radius 0.35 is 0.7.
bool BallController::IsSleeping() const {
    if (!body())
        return true;
    float threshold = World().Solver().sleepThreshold;
    float radius = cueController ? cueController->ballRadius : 0.35f;
    return glm::length(World().Velocity(body())) < threshold &&
           glm::length(World().AngularVelocity(body())) * radius < threshold;
}

bool BallController::IsPlayingAudio() const {
    return GetEngine().Time().Now() < audioUntil;
}

void BallController::OnPlayBallAudio(float volume) {
    if (auto* source = GetObject().GetComponent<AudioSource>())
        source->PlayOneShot(source->clip, volume);
    // The count, the volume and the playing time are kept even when the object has no audio
    // source.
    ++audioPlays;
    lastAudioVolume = volume;
    // A contact click lasts about a fifth of a second.
    audioUntil = GetEngine().Time().Now() + 0.2;
}

// Called on the cue ball, it starts the shot for all balls. The side that watches an online shot
// gets no bodies and only switches its balls to following the stream.
void BallController::ShotBall() {
    if (!cueController)
        return;
    auto* shell = Shell();
    bool watcher = Online() && shell && shell->gameRulesHandler && !shell->gameRulesHandler->isMyCue;
    for (auto* ball : cueController->ballControllers) {
        // Clears what the last shot's stream left behind. With firsSend off, PhysicsStep does not
        // pull a ball towards an old position before the first new sample arrives.
        ball->networkSpeed = 0;
        ball->networkAngularVelocity = ball->oldNetworkAngularVelocity = Vec3(0);
        ball->sendTime = 0;
        ball->firsSend = false;
    }
    if (watcher) {
        for (auto* ball : cueController->ballControllers)
            ball->animate = true;
        return;
    }
    // The listener must be in place before the balls are queued, or the activation that delivers
    // the shot could pass unheard.
    activation =
        bodyInitializer->OnActivate.Add([this](BodyInitializer& initializer) { OnActivateCueBall(initializer); });
    // Every ball gets a moving body, not just the cue ball, as any of them may be struck.
    for (auto* ball : cueController->ballControllers) {
        ball->bodyInitializer->Activate(ball->GetObject().Position());
        ball->animate = false;
    }
}

// Runs once the cue ball's body exists and turns the aimed values into motion.
void BallController::OnActivateCueBall(BodyInitializer& initializer) {
    auto& cue = *cueController;
    if (RelayPresent() && cue.gameManager)
        cue.gameManager->StopCalculateShotTime();
    cue.OnPlayCueSound(glm::length(cue.ballShotVelocity) / cue.ballMaxVelocity);
    BodyId id = initializer.body;
    auto& world = World();
    if (!world.Kinematic(id)) {
        world.SetVelocity(id, ClampLength(cue.ballShotVelocity, cue.ballMaxVelocity));
        world.SetAngularVelocity(id, cue.ballShotAngularVelocity);
    }
    // Starts the trailing copies at the shot's own values; from older ones they would need several
    // steps to catch up, and an early contact would see a wrong arrival speed.
    checkVelocity = world.Velocity(id);
    checkAngularVelocity = cue.ballShotAngularVelocity;
    world.AddTorqueImpulse(id, world.Mass(id) * cue.ballShotAngularVelocity);
    // StruckSpin has the last word, working from the spin left by the impulse above and the
    // clamped velocity.
    world.SetAngularVelocity(id, cue.StruckSpin(world.AngularVelocity(id), world.Velocity(id)));
    // From here the next contact counts as the shot's first, which OnCollisionEnter treats
    // differently at a cushion.
    firstHitIsChecked = false;
    cue.cueBallPivotLocalPosition = Vec3(0);
    cue.cueRotationLocalPosition = Vec3(0);
    // Online, the shooter streams every ball to the watching phone.
    if (Online() && cue.gameRulesHandler && cue.gameRulesHandler->isMyCue)
        for (auto* ball : cue.ballControllers)
            ball->StartRoutine(ball->StartAnimate());
    // The listener serves one shot; the next ShotBall adds its own.
    activation.Reset();
}

// Handles one of three cases per step: a potted ball on its rail, a ball without a body that may
// follow the stream, or a simulated ball on the table.
void BallController::PhysicsStep(float dt) {
    if (!cueController || !cueController->ballsIsCreated)
        return;
    if (ballIsOut) {
        BodyId id = body();
        bool free = !id || !World().Kinematic(id);
        if (free && holeSpline && step < holeSplineLungth) {
            // A fifth of the top ball speed, held between 0.01 and 20: a maximum of 60 gives 12,
            // one of 120 gives 20 instead of 24.
            float speed = std::clamp(0.2f * cueController->ballMaxVelocity, 0.01f, 20.0f);
            Frame slider{GetObject().Position(), GetObject().Rotation()};
            holeSpline->AnimationSlider(slider, speed, step, ballVeolociyInHole, 1, false, dt);
            GetObject().SetPosition(slider.position);
            // The body is moved along with the object, so the two do not drift apart on the rail.
            if (id) {
                World().SetPose(id, slider.position, GetObject().Rotation());
                World().SetVelocity(id, ballVeolociyInHole);
            }
        } else if (bodyInitializer && bodyInitializer->ColliderEnabled()) {
            // Reached when the ball has come to its stop or cannot slide. OnBallIsOut switches the
            // collider off, so the condition fails on later steps and the ball is settled only
            // once.
            OnBallIsOut(holeSplineLungth);
        }
        return;
    }
    BodyId id = body();
    if (!id) {
        // The watching phone of an online match moves the ball after the shooter's stream.
        if (firsSend && animate && RelayPresent() && !LocalShot()) {
            // Three ways to approach the last sample. A nearly stopped ball closes a share of 3 *
            // dt of the gap, 6% at dt 0.02. One more than a diameter away chases at 1.1 times the
            // sent speed, so it gains on the shooter's ball. Nearer than that it closes 5 * dt, or
            // 10%, without overshooting.
            Vec3 p = GetObject().Position(), q = networkPosition;
            float s = networkSpeed;
            float sleep = 0.1f;
            if (s < sleep)
                p += (q - p) * std::clamp(3 * dt, 0.0f, 1.0f);
            else if (glm::length(q - p) > 2 * cueController->ballRadius)
                p += Normalized(q - p) * 1.1f * dt * s;
            else
                p += (q - p) * std::clamp(5 * dt, 0.0f, 1.0f);
            GetObject().SetPosition(p);
            Vec3 w = networkAngularVelocity;
            // Turning goes on only while the sample is under a thirtieth of a second old or its
            // spin is new, so a ball stops turning when samples cease.
            if (w != oldNetworkAngularVelocity || sendTime < 1.0f / 30) {
                oldNetworkAngularVelocity = w;
                // A zero spin has no axis to normalize.
                if (glm::length(w) > 0)
                    GetObject().SetRotation(glm::angleAxis(glm::length(w) * dt, Normalized(w)) *
                                            GetObject().Rotation());
            }
            sendTime += dt;
        }
        return;
    }
    auto& world = World();
    Vec3 v = world.Velocity(id);
    Vec3 w = world.AngularVelocity(id);
    TablePhysics* table =
        bodyInitializer && bodyInitializer->physics ? bodyInitializer->physics : TablePhysics::Instance();
    float radius = cueController->ballRadius;
    // On the cloth (not in the air after a jump), the cloth's grip makes the ball roll.
    if (!ballIsSelected && !world.Kinematic(id) && table && world.Position(id).y < radius * 1.05f) {
        RollOnCloth(table->cloth, radius, dt, v, w);
        // v and w stay in step with the body, since the slow-roll damping and the trailing copies
        // below go on using them.
        world.SetVelocity(id, v);
        world.SetAngularVelocity(id, w);
    }
    if (!ballIsSelected && inMove && !world.Kinematic(id)) {
        velocityNormalized = glm::length(v) / cueController->ballMaxVelocity;
        // Slow rolls die out quickly instead of creeping over the cloth.
        if (velocityNormalized < 0.01f) {
            // At dt 0.02 a step takes 10% off the speed and 3% off the spin.
            v += (Vec3(0) - v) * std::clamp(5 * dt, 0.0f, 1.0f);
            w += (Vec3(0) - w) * std::clamp(1.5f * dt, 0.0f, 1.0f);
            world.SetVelocity(id, v);
            world.SetAngularVelocity(id, w);
        }
    }
    // The copies close a share of 10 * dt of the gap, 20% at dt 0.02, so just after a contact they
    // still hold mostly the motion from before it.
    checkVelocity += (v - checkVelocity) * std::clamp(10 * dt, 0.0f, 1.0f);
    checkAngularVelocity += (w - checkAngularVelocity) * std::clamp(10 * dt, 0.0f, 1.0f);
}

// Judges the contact for the referee, sounds it, and for the cue ball corrects the motion after
// it. Layers other than wall and ball are ignored.
void BallController::OnCollisionEnter(const Contact& contact) {
    auto& cue = *cueController;
    std::string layer = World().LayerName(contact.otherLayer);
    if (layer != Vantoro::Constants::WALL_LAYER && layer != Vantoro::Constants::BALL_LAYER)
        return;
    auto* referee = cue.gameManager;
    auto* rules = cue.gameRulesHandler;
    BallController* touched = nullptr;
    if (IsBallTag(contact.otherTag)) {
        int other = BallIdOfTag(contact.otherTag);
        // The number from the tag is used as an index, so it must lie within the sixteen balls;
        // touched stays null otherwise and for cushions.
        if (other >= 0 && other < 16)
            touched = cue.startBallControllers[other];
    }
    // Only the side that owns the shot reports to the referee.
    if (RelayPresent() && LocalShot() && referee && rules) {
        // On the first shot each object ball other than the black is counted at most once for
        // reaching a cushion; hasFirstHit remembers it.
        if (layer == Vantoro::Constants::WALL_LAYER && referee->isFirstShot && !isMain && !isBlack && !hasFirstHit) {
            hasFirstHit = true;
            ++referee->firstShotHitCount;
        }
        // Only the first ball the cue ball touches is judged. Later contacts find firstHitBall set
        // and change nothing here.
        if (layer == Vantoro::Constants::BALL_LAYER && isMain && !referee->firstHitBall && touched) {
            referee->firstHitBall = touched;
            // The two groups are 1 and -1, and t is this player's, so the opponent's is -t. The
            // black is legal on a closed table only for a player who has just that ball left. On
            // an open table any ball but the black is legal after the first shot.
            int t = referee->ballType;
            bool open = referee->tableIsOpened;
            bool legal;
            if (rules->isMyCue)
                legal = (!open && (touched->ballType == t || (touched->isBlack && referee->afterRemainedBlackBall))) ||
                        (open && !referee->isFirstShot && !touched->isBlack);
            else
                legal = (!open &&
                         (touched->ballType == -t || (touched->isBlack && referee->afterOtherRemainedBlackBall))) ||
                        (open && !referee->isFirstShot && !touched->isBlack);
            if (legal) {
                referee->setMoveInTable = false;
            } else if (referee->gameInfoErrorText.empty() && !open) {
                if (rules->isMyCue && touched->ballType != t)
                    referee->gameInfoErrorText =
                        std::string("need to hit a ") + (t == 1 ? "solid" : "striped") + " ball";
                else if (!rules->isMyCue && touched->ballType == t)
                    referee->gameInfoErrorText =
                        std::string("need to hit a ") + (touched->ballType == -1 ? "solid" : "striped") + " ball";
            }
        }
    }
    // Limits overlapping clicks: no new one starts while more than two are counted as playing.
    if (cue.ballsAudioPlayingCount <= 2) {
        float volume = std::clamp(glm::length(contact.relativeVelocity) / cue.ballMaxVelocity, 0.0f, 1.0f);
        if (SimulatedHere())
            OnPlayBallAudio(volume);
        if (Online())
            ServerController::serverController->Send("OnPlayBallAudio", {id, volume});
    }
    if (!isMain)
        return;
    BodyId self = body();
    if (!self)
        return;
    auto& world = World();
    // If the cue ball meets the ball the aim pointed at, the predicted outcome is imposed. If it
    // meets another, the prediction is dropped and the solver's result stands.
    if (inMove && touched) {
        firstHitIsChecked = true;
        if (cue.currentHitBallController && cue.currentHitBallController == touched) {
            CheckCurrentHitBall(glm::length(contact.relativeVelocity), glm::length(cue.ballShotVelocity));
            return;
        }
        cue.currentHitBallController = nullptr;
    } else if (layer == Vantoro::Constants::WALL_LAYER && !world.Kinematic(self) && !ballIsOut) {
        if (firstHitIsChecked) {
            // A later cushion has no drawn rebound, so it is worked out from the arrival velocity.
            SetBallVelocity(checkVelocity);
        } else {
            // The first contact of the shot is a cushion: the rebound the aim drew.
            firstHitIsChecked = true;
            float shot = glm::length(cue.ballShotVelocity);
            // The drawn rebound is scaled by how much speed is left, less a tenth: a shot of 20
            // arriving at 15 gives a factor of 0.675. A shot of zero speed is skipped to avoid
            // dividing by it.
            if (shot > 0)
                world.SetVelocity(self, cue.secondVelocity * (glm::length(checkVelocity) / shot * 0.9f));
        }
    }
}

// Sends an extra sample as soon as a contact ends, because the motion has just changed and the
// regular stream would report it only at its next turn.
void BallController::OnCollisionExit(const Contact&) {
    BodyId id = body();
    if (!id || ballIsOut || !Online() || !cueController || !cueController->gameRulesHandler ||
        !cueController->gameRulesHandler->isMyCue)
        return;
    auto& world = World();
    ServerController::serverController->Send(
        "ForceSetNetworkParameters",
        {this->id, glm::length(world.Velocity(id)), world.Position(id), world.AngularVelocity(id)});
}

Routine BallController::StartAnimate() {
    co_await NextFixedStep();
    // The balls get their bodies one by one, so this one may not have its own yet when the cue
    // ball's activation starts the stream.
    while (!body() && !ballIsOut)
        co_await NextFixedStep();
    // The stream ends by itself when the body is removed, the ball is potted or the relay goes
    // away.
    while (body() && !ballIsOut && ServerController::serverController) {
        auto& world = World();
        BodyId self = body();
        ServerController::serverController->Send(
            "SetNetworkParameters",
            {id, glm::length(world.Velocity(self)), world.Position(self), world.AngularVelocity(self)});
        co_await Wait(1.0 / 30);
    }
}

void BallController::SetNetworkParameters(float speed, Vec3 position, Vec3 angularVelocity) {
    networkSpeed = speed;
    networkPosition = position;
    networkAngularVelocity = angularVelocity;
    // Restarts the sample's age, which PhysicsStep uses to decide how long the ball keeps turning.
    sendTime = 0;
    firsSend = true;
}

void BallController::ForceSetNetworkParameters(float speed, Vec3 position, Vec3 angularVelocity) {
    SetNetworkParameters(speed, position, angularVelocity);
    // Stops the earlier snap so that two routines never pull the same ball.
    StopRoutine(snapping);
    snapping = StartRoutine(SnapToSample());
}

// Halves the gap thirty times a second, 1 to 0.5 to 0.25, until it is under a tenth of a radius.
// The target is read anew each round, so a later sample redirects the snap. It gives up once the
// balls sleep, the ball is potted or it has a body of its own.
Routine BallController::SnapToSample() {
    while (true) {
        if (!cueController || cueController->networkAllIsSleeping || cueController->allIsSleeping || body() ||
            ballIsOut)
            co_return;
        Vec3 p = GetObject().Position();
        if (glm::distance(p, networkPosition) < 0.1f * cueController->ballRadius)
            co_return;
        GetObject().SetPosition(p + (networkPosition - p) * std::clamp(15.0f / 30.0f, 0.0f, 1.0f));
        co_await Wait(1.0 / 30);
    }
}

// Replaces the solver's result for the aimed contact with the drawn one, for both balls, so that
// the shot goes where the aim line showed.
void BallController::CheckCurrentHitBall(float velocityMagnitude, float ballShotSpeed) {
    auto& cue = *cueController;
    // With the cue raised, the solver's result is kept for both balls.
    if (cue.CueRaised()) {
        Log::Info("return");
        return;
    }
    if (SimulatedHere() && ballShotSpeed > 0) {
        auto& world = World();
        // Scales the aim's velocities, drawn for the full shot speed, to the speed at contact: a
        // shot of 20 meeting the ball at 15 gives 0.75.
        float k = velocityMagnitude / ballShotSpeed;
        BallController* struck = cue.currentHitBallController;
        if (struck && struck->body()) {
            BodyId other = struck->body();
            Vec3 line = Normalized(cue.hitBallVelocity);
            // The struck ball was at rest where the aim saw it: it goes on from there along its drawn line, however
            // deep the substep let the two balls meet.
            Vec3 start = struck->bodyInitializer->position;
            // How far the struck ball has already moved along its line; a negative value is cut to
            // zero so it is never put behind its start.
            float gone = std::max(0.0f, glm::dot(world.Position(other) - start, line));
            Vec3 at = start + line * gone;
            // The height stays as simulated, since the correction concerns only the direction over
            // the cloth.
            at.y = world.Position(other).y;
            world.SetPose(other, at, world.Rotation(other));
            struck->GetObject().SetPosition(at);
            world.SetVelocity(other, k * cue.hitBallVelocity);
        }
        BodyId self = body();
        // Follow and draw come from the spin, never faster than the cue ball arrived.
        float arrival = glm::length(checkVelocity);
        // The spin's part in the cloth's plane, turned a right angle and multiplied by the radius,
        // becomes a velocity over the cloth; the curve weighs it by the strength of the shot.
        Vec3 spin = cue.ballRadius *
                    VectorOperator::getPerpendicularXZ(VectorOperator::getProjectXZ(checkAngularVelocity, false)) *
                    cue.ballVelocityCurve.Evaluate(cue.cueForceValue);
        Vec3 after = ClampLength(k * (cue.secondVelocity + spin), arrival);
        world.SetVelocity(self, after);
        // So does the cue ball, from the ghost ball's place, rather than from wherever the rest of the substep
        // took it after the contact.
        if (cue.collisionSphere) {
            Vec3 ghost = cue.collisionSphere->Position(), now = world.Position(self);
            Vec3 flat = VectorOperator::getProjectXZ(now - ghost, true);
            // Moves the ball only if it is still within a diameter of the ghost ball and has a
            // direction to be moved in.
            if (glm::length(flat) < 2 * cue.ballRadius && glm::length(after) > 0) {
                Vec3 at = ghost + VectorOperator::getProjectXZ(Normalized(after), true) * glm::length(flat);
                at.y = now.y;
                world.SetPose(self, at, world.Rotation(self));
                GetObject().SetPosition(at);
            }
        }
    }
    StartRoutine(WaitAndUncheck());
}

// Keeps the aimed ball for two more fixed steps, so a repeated contact between the pair in that
// time is still handled as the aimed one.
Routine BallController::WaitAndUncheck() {
    co_await NextFixedStep();
    co_await NextFixedStep();
    if (cueController)
        cueController->currentHitBallController = nullptr;
}

// Works out a cushion rebound from the arrival velocity v.
void BallController::SetBallVelocity(Vec3 v) {
    auto& cue = *cueController;
    auto& world = World();
    BodyId self = body();
    if (SimulatedHere()) {
        // Only the spin about the upright axis is passed on, the part that acts as side on a
        // cushion.
        Vec3 spin = Vec3(0, glm::dot(checkAngularVelocity, Vec3(0, 1, 0)), 0);
        Vec3 rebound = VectorOperator::getBallWallVelocity(world, 0.99f * cue.ballRadius, v, world.Position(self),
                                                           cue.wallMask, 20 * cue.ballRadius, spin);
        world.SetVelocity(self, ClampLength(0.9f * rebound, 1000));
    }
    // Takes over the rebound at once; left to trail, the copy would still point into the cushion
    // at a quick second contact.
    checkVelocity = world.Velocity(self);
    cue.currentHitBallController = nullptr;
}

// With forceResset the ball is simply put at the position with its collider on, as BallCheckers
// does for a ball without a body. Otherwise it comes back into play, at the first free spot from
// the position on.
void BallController::RessetPosition(Vec3 position, bool forceResset) {
    if (forceResset) {
        GetObject().SetPosition(position);
        bodyInitializer->position = position;
        bodyInitializer->SetColliderEnabled(true);
        return;
    }
    ballIsOut = false;
    OnSetBallReflaction(true);
    if (cueController)
        cueController->ballIsOut = false;
    auto& world = World();
    if (BodyId id = body()) {
        world.SetGravity(id, false);
        world.SetKinematic(id, true);
        world.SetColliderEnabled(id, false);
    }
    // The colliders must be off during the casts below, or the ball could find itself and call its
    // own spot taken.
    bodyInitializer->SetColliderEnabled(false);
    float r = cueController->ballRadius;
    Vec3 spot = position;
    int i = 0;
    // Each try drops a slightly enlarged ball onto the spot and on a hit moves three radii along
    // x, 1.05 at radius 0.35. After seven hits the spot reached is used without a further cast.
    for (; i < 7; ++i) {
        Vec3 from = spot + Vec3(0, (i == 0 ? 5.0f : 2.5f) * r, 0);
        auto hit = world.SphereCast(from, 1.05f * r, {0, -1, 0}, 10 * r, cueController->ballMask);
        if (!hit)
            break;
        spot += Vec3(3 * r, 0, 0);
    }
    if (cueController->cueFSMController)
        cueController->cueFSMController->setMoveInTable();
    // The object moves before the collider is switched on, because SetColliderEnabled stands the
    // still collider at the object's position.
    GetObject().SetPosition(spot);
    if (BodyId id = body())
        world.SetPose(id, spot, GetObject().Rotation());
    bodyInitializer->position = spot;
    bodyInitializer->SetColliderEnabled(true);
    if (BodyId id = body())
        world.SetColliderEnabled(id, true);
}

void BallController::LateUpdate() {
    if (!ballIsOut)
        UpdateReflaction();
}

void BallController::UpdateReflaction() {
    if (!ballReflaction)
        return;
    // Mirrored in the plane of the cloth: y turns over, and so does the turn about x and z.
    Vec3 p = GetObject().Position();
    Quat q = GetObject().Rotation();
    ballReflaction->SetPosition({p.x, -p.y, p.z});
    ballReflaction->SetRotation(Quat(q.w, -q.x, q.y, -q.z));
}

void BallController::OnSetBallReflaction(bool show) {
    if (auto* look = ballReflaction ? ballReflaction->GetComponent<MeshRenderer3D>() : nullptr)
        look->SetEnabled(show);
}

// Gives a potted ball its rail and the distance at which it stops there. If the cue ball already
// lies in this pocket or a neighbouring one, its stop is moved up to make room.
void BallController::OnSetHoleSpline(float lenght, int holleId) {
    OnSetBallReflaction(false);
    HolleController* pocket = HolleController::FindeHoleById(holleId, cueController);
    if (!pocket)
        return;
    // Points into the pocket itself, so the pocket has to outlive the ball's use of the rail.
    holeSpline = &pocket->ballSpline;
    holleController = pocket;
    holeSplineLungth = lenght;
    BallController* cueBall = cueController ? cueController->ballController : nullptr;
    if (!isMain && cueBall && cueBall->ballIsOut && cueBall->holleController &&
        (cueBall->holleController == pocket || pocket->haveNeighbors(cueBall->holleController))) {
        // One diameter short of the new ball's stop: with a stop of 10 and radius 0.35 the cue
        // ball's becomes 9.3.
        cueBall->holeSplineLungth = lenght - 2 * cueController->ballRadius;
        if (cueBall->step >= cueBall->holeSplineLungth && cueBall->holeSpline) {
            // It has already passed its new stop: it lies at its own rail's stop instead.
            Vec3 at = cueBall->holeSpline->Evaluate(cueBall->holeSplineLungth);
            cueBall->GetObject().SetPosition(at);
            if (BodyId id = cueBall->body())
                World().SetPose(id, at, cueBall->GetObject().Rotation());
        }
    }
}

// Settles a potted ball at its stop. Once the body is kinematic, PhysicsStep no longer slides it.
void BallController::OnBallIsOut(float stop) {
    auto& world = World();
    if (BodyId id = body()) {
        world.SetGravity(id, false);
        world.SetKinematic(id, true);
    }
    bodyInitializer->SetColliderEnabled(false);
    if (holeSpline) {
        Vec3 at = holeSpline->Evaluate(stop);
        GetObject().SetPosition(at);
        if (BodyId id = body())
            world.SetPose(id, at, GetObject().Rotation());
    }
    // The cue ball stays enabled because RessetPosition can bring it back into play.
    if (!isMain)
        SetEnabled(false);
}

void BallController::OnCheckHolle() {
    if (ballReflaction) {
        Destroy(*ballReflaction);
        ballReflaction = nullptr;
    }
    if (!cueController)
        return;
    // Takes the ball off the list the shot and the checks go through. This shifts the list's
    // elements, so it must not be called from inside a loop over it.
    std::erase(cueController->ballControllers, this);
}

void BallController::ForceSetMove(Vec3 position) {
    if (ballIsOut)
        return;
    GetObject().SetPosition(position);
    // The recorded position follows the object, because CheckCurrentHitBall reads it as the place
    // where the ball lay before the shot.
    if (bodyInitializer)
        bodyInitializer->position = position;
}

} // namespace Cuewright
