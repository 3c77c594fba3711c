/*
 * Picks and plays a shot for the computer. ShotCue starts WaitAndShotCue, which weighs the
 * playable balls against the pockets, one pocket per frame, and keeps the best target in member
 * fields shared with WeighBall, CheckWall and CheckSetCueBallPivot. ForgetTarget has to reset
 * those fields before a search. With ball in hand the cue ball is then moved to its new place,
 * after which StretchCue draws the cue back and CheckShotCue releases it. Update stops the running
 * routine when the turn is lost.
 */
#include "pool/table/LogicAI.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "pool/session/GameManager.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/table/CueController.h"
#include "pool/table/CueControls.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/TablePhysics.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <chrono>

namespace Cuewright {

using namespace Vantoro;

namespace {

bool IsPocket(const std::optional<CastHit>& hit) {
    return hit && hit->tag >= POCKET_TAG && hit->tag < POCKET_TAG + 64;
}

Vec3 RandomOnSphere(float radius) {
    // Uniform on the sphere: a height and an angle.
    float z = Chance().Range(-1.0f, 1.0f);
    float angle = Chance().Range(0.0f, 6.2831853f);
    float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return Vec3(ring * std::cos(angle), z, ring * std::sin(angle)) * radius;
}

} // namespace

void LogicAI::Wake() {
    myGameManager = Pool::GameManager::Instance;
    gameRulesHandler = myGameManager ? myGameManager->gameRulesHandler.Get() : nullptr;
}

// The flag turns the answer round, so the same class can play either side. Without a relay the
// turn counts as the local player's, and a computer on the other side does not shoot.
bool LogicAI::MyTurn() const {
    // In training every shot is the local player's.
    bool mine = !ServerController::serverController || (gameRulesHandler && gameRulesHandler->isMyCue);
    return playsForLocalPlayer ? mine : !mine;
}

// An older search is stopped even when it is not this side's turn, so two routines cannot move the
// same cue.
void LogicAI::ShotCue(CueController* cueController) {
    StopRoutine(running);
    if (MyTurn() && cueController)
        running = StartRoutine(WaitAndShotCue(cueController));
}

void LogicAI::Update() {
    if (shotIsStarted && !MyTurn()) {
        shotIsStarted = false;
        StopRoutine(running);
    }
}

// Sets the spin if the line from the target back through the cue ball meets a ball or cushion
// rather than a pocket. It reads cueBallStartPosition and targetBallController, so both must be
// set before the call. Skill 1 plays without spin.
void LogicAI::CheckSetCueBallPivot(CueController& cue, Vec3 spin) {
    int skill = gameRulesHandler ? gameRulesHandler->aiSkill : 1;
    if (skill == 1 || !targetBallController || !cue.cueBallPivot)
        return;
    auto& world = cue.physics->World();
    Vec3 away = Normalized(cueBallStartPosition - targetBallController->GetObject().Position());
    auto hit = world.SphereCast(cueBallStartPosition, 0.1f * cue.ballRadius, away, 1000, cue.wallAndBallMask, true);
    if (hit && !IsPocket(hit))
        cue.cueBallPivot->SetPosition(spin);
}

// Follows the cue ball's path after the contact, from the ghost position along secondVelocity.
// Spin is considered if the first thing on that path is a pocket, which would mean losing the cue
// ball.
void LogicAI::CheckCueBallHit(CueController& cue, Vec3 spin) {
    auto& world = cue.physics->World();
    Vec3 ghost = cue.collisionSphere ? cue.collisionSphere->Position() : cueBallStartPosition;
    auto hit =
        world.SphereCast(ghost, 0.1f * cue.ballRadius, Normalized(cue.secondVelocity), 1000, cue.wallAndBallMask, true);
    if (IsPocket(hit))
        CheckSetCueBallPivot(cue, spin);
}

bool LogicAI::CheckAllWalls(CueController& cue, BallController& ball, Vec3 ghost, float& bestBank) {
    bool any = false;
    for (Vec3 d : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)})
        any = CheckWall(cue, ball, ghost, d, bestBank) || any;
    return any;
}

// Looks for a one-cushion path to the ghost position by way of the wall in direction d. It returns
// true, and stores the target, if both legs are free and the bank beats the best one so far.
bool LogicAI::CheckWall(CueController& cue, BallController& ball, Vec3 ghost, Vec3 d, float& bestBank) {
    auto& world = cue.physics->World();
    float r = cue.ballRadius;
    Vec3 c = cue.ballController->GetObject().Position();
    auto wall = world.RayCast(c, d, 1000, cue.wallMask);
    if (!wall)
        return false;
    // Distance to the line on which the ball's centre turns, not to the cushion itself. The 0.99
    // matches the radius of the casts below.
    float D = wall->distance - 0.99f * r;
    Vec3 v = ghost - c;
    float h = glm::dot(d, v);
    Vec3 n = Normalized(VectorOperator::getPerpendicularToVector(d, v));
    float m = glm::length(Project(v, n));
    float denominator = 2 * D - h;
    if (std::abs(denominator) < 1e-6f)
        return false;
    // Similar triangles give equal angles in and out. With D 4, the ghost 1 towards the wall and 7
    // to the side, x is 4 * 7 / 7 = 4: the ball goes 4 forward and 4 across, then 3 back and 3
    // across.
    float x = D * m / denominator;
    Vec3 bank = c + d * D + n * x; // the mirror image of the ghost in the cushion line
    Vec3 u = Normalized(bank - c), w = Normalized(ghost - bank);
    // The first leg must end at a cushion that faces the shot squarely. The limit of 0.9 allows
    // about 26 degrees of tilt and turns down slanted parts, where the mirror rule would not hold.
    auto first = world.SphereCast(c, 0.99f * r, u, 1000, cue.wallAndBallMask);
    if (!first || world.LayerName(first->layer) != Vantoro::Constants::WALL_LAYER ||
        -glm::dot(d, first->normal) <= 0.9f)
        return false;
    // Starts a little way off the cushion, so the cast does not begin in contact with it. The
    // first thing it meets must be the wanted ball itself.
    auto second = world.SphereCast(bank + w * 0.02f * r, 0.99f * r, w, 1000, cue.wallAndBallMask);
    if (!second || !IsBallTag(second->tag) || BallIdOfTag(second->tag) != ball.id)
        return false;
    float cosine = glm::dot(w, Normalized(ball.GetObject().Position() - ghost));
    if (cosine <= bestBank)
        return false;
    targetPoint = bank;
    bestBank = realHitAngle = cosine;
    targetBallController = &ball;
    haveWallTarget = true;
    ballDistance = glm::length(c - bank) + glm::length(bank - ghost);
    return true;
}

// The starting values also serve a shot without a target: distance 40 and cosine 0.1, raised to
// 0.3 in the power formula, come out above 1 and are cut to full power.
void LogicAI::ForgetTarget() {
    targetBallController = nullptr;
    targetPoint = Vec3(0);
    haveBallTarget = haveWallTarget = false;
    holleDistance = ballDistance = 0;
    allDistance = 40;
    realHitAngle = 0.1f;
}

// A ball the rules let the shooter play: its own group, or the black once the group is down. In training, with no
// rules, the black is played last.
bool LogicAI::Playable(const CueController& cue, const BallController& B) const {
    GameManager* referee = cue.gameManager;
    // Without a referee, two balls left means the cue ball and one other, so the black may be
    // played.
    bool onBlack = referee
                       ? (playsForLocalPlayer ? referee->afterRemainedBlackBall : referee->afterOtherRemainedBlackBall)
                       : cue.ballControllers.size() <= 2;
    if (B.isBlack && !onBlack)
        return false;
    if (referee && !referee->tableIsOpened && !B.isBlack) {
        // ballType belongs to the local player. A computer playing against that player must
        // therefore avoid this type itself, and one playing for the local player its negative.
        int theirs = playsForLocalPlayer ? -referee->ballType : referee->ballType;
        if (B.ballType == theirs)
            return false;
    }
    return true;
}

// One ball against one pocket T, the cue ball at c: the ghost ball's spot behind it, whether its path to the pocket
// is open, and then the best way to that spot so far: the cue ball dropped behind it when it is in hand, a straight
// shot, or for the strongest computer a bank off a cushion.
LogicAI::Weighing LogicAI::WeighBall(CueController& cue, BallController& B, Vec3 T, Vec3 c, float& bestDirect,
                                     float& bestBank) {
    auto& world = cue.physics->World();
    int skill = gameRulesHandler ? gameRulesHandler->aiSkill : 1;
    float r = cue.ballRadius;
    bool ballInHand = cue.cueFSMController && cue.cueFSMController->moveInTable;
    std::uint32_t everything = ~0u;
    Vec3 b = B.GetObject().Position();
    Vec3 dir = Normalized(Vec3(T.x, b.y, T.z) - b);
    // The cue ball's centre at the moment of contact: almost two radii behind the ball, on the
    // line from the pocket.
    Vec3 G = b - dir * 1.99f * r;
    if (!haveBallTarget && !haveWallTarget)
        targetPoint = G;
    // Begins two radii ahead of the ball, so the cast does not report the ball it is meant to
    // clear.
    auto path = world.SphereCast(b + dir * 2.0f * r, 0.99f * r, dir, 1e6f, everything, true);
    if (path && IsBallTag(path->tag))
        return Weighing::Blocked;
    // Unlike Blocked, this answer lets the caller go on and aim at the present targetPoint, which
    // may belong to an earlier ball.
    if (!IsPocket(path))
        return Weighing::Weighed;
    cueBallStartPosition = c;
    if (ballInHand) {
        // One more radius behind the ghost on the same line, so the shot is straight and d below
        // comes out as 1. That cannot be beaten, which is why Placed ends the whole search.
        Vec3 F = G - dir * r;
        const Frame& box = cue.isFirsTime ? cue.StartCube : cue.MoveCube;
        // Three things must hold: the spot lies in the area allowed for this shot, the way back
        // from the ghost is free, and no ball lies under a probe lowered onto the ghost position.
        bool inside = VectorOperator::sphereInCube(F, r, box);
        bool behindFree = !world.SphereCast(G - dir * 0.04f * r, 0.99f * r, -dir, 2 * r, cue.wallAndBallMask);
        bool spotFree = !world.SphereCast(G + Vec3(0, 2 * r, 0), 1.1f * r, {0, -1, 0}, 4 * r, cue.ballMask);
        if (inside && behindFree && spotFree) {
            Log::Info("cueBallStartPosition {0}", cueBallStartPosition.x);
            cueBallStartPosition = F;
            targetBallController = &B;
            float d = glm::dot(dir, Normalized(G - F));
            CheckSetCueBallPivot(cue, Vec3(0, -d / 2, 0));
            holleDistance = glm::length(b - T);
            ballDistance = glm::length(F - G);
            allDistance = holleDistance + ballDistance;
            bestDirect = realHitAngle = d;
            targetPoint = G;
            haveBallTarget = true;
            return Weighing::Placed;
        }
    }
    Vec3 u = Normalized(G - cueBallStartPosition);
    float L = glm::length(cueBallStartPosition - G);
    // Stops just short of the ghost position, because there the cue ball is meant to touch the
    // target. The lower bound of 0 covers a cue ball already standing at that spot.
    auto blocked =
        world.SphereCast(cueBallStartPosition, 0.99f * r, u, std::max(L - 0.02f * r, 0.0f), cue.wallAndBallMask);
    if (!blocked) {
        float d = glm::dot(dir, u);
        // d is the cosine of the cut: 1 is straight, 0.5 a cut of 60 degrees. bestDirect lasts
        // over the pockets and starts at 0, so the straightest shot wins and cuts of 90 degrees or
        // more drop out.
        if (d > bestDirect) {
            targetBallController = &B;
            CheckSetCueBallPivot(cue, Vec3(0, -d / 2, 0));
            holleDistance = glm::length(b - T);
            ballDistance = L;
            allDistance = L + holleDistance;
            bestDirect = realHitAngle = d;
            targetPoint = G;
            haveBallTarget = true;
        }
    } else if (skill == 3 && !haveBallTarget) {
        // Tried as long as no direct shot has been found. One found later replaces the bank,
        // because it writes the same target fields.
        CheckAllWalls(cue, B, G, bestBank);
    }
    return Weighing::Weighed;
}

// Runs the computer's whole turn, from the search to the release. The table is held weakly, since
// it may vanish during the waits. Without pockets to aim at or a cue ball it gives up and clears
// shotIsStarted.
Routine LogicAI::WaitAndShotCue(CueController* cuePointer) {
    Weak<CueController> held(cuePointer);
    shotIsStarted = true;
    co_await Wait(0.5);
    if (!held)
        co_return;
    CueController& cue = *cuePointer;
    ForgetTarget();
    float bestDirect = 0, bestBank = 0;
    bool placed = false;
    if (!targetsAI || targetsAI->targets.empty() || !cue.ballController) {
        shotIsStarted = false;
        co_return;
    }
    GameManager* referee = cue.gameManager;
    int skill = gameRulesHandler ? gameRulesHandler->aiSkill : 1;
    float r = cue.ballRadius;
    lastSearchSeconds = 0;

    for (Vec3 T : targetsAI->targets) {
        auto started = std::chrono::steady_clock::now();
        Vec3 c = cue.ballController->GetObject().Position();
        for (BallController* B : cue.ballControllers) {
            if (B->isMain || B->ballIsOut || !Playable(cue, *B))
                continue;
            Weighing weighed = WeighBall(cue, *B, T, c, bestDirect, bestBank);
            if (weighed == Weighing::Placed) {
                placed = true;
                break;
            }
            if (weighed == Weighing::Blocked)
                continue;
            // The weakest computer aims at a point a fifth of a radius away from the right one, in
            // a random direction; the others aim exactly.
            Vec3 aim = targetPoint + (skill == 1 ? RandomOnSphere(0.2f * r) : Vec3(0));
            cueRotation = LookRotation(aim - cue.cuePivot->Position());
        }
        // The first shot ignores the target found and goes nearly straight ahead, with a random
        // turn of at most 0.675 degrees.
        if (referee && referee->isFirstShot) {
            bool straight = Chance().Range(0, 5) == 0;
            float yaw = Chance().Range(0.0f, 0.675f);
            if (straight)
                yaw = 0;
            cue.cuePivot->SetLocalRotation(glm::quat(glm::radians(Vec3(0.093f, yaw, 0))));
        } else {
            cue.cuePivot->SetRotation(cueRotation);
        }
        lastSearchSeconds = std::max(lastSearchSeconds,
                                     std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (placed)
            break;
        // Spreads the search over several frames; the table may be gone afterwards, hence the
        // test.
        co_await NextFrame();
        if (!held)
            co_return;
    }

    if (cue.cueFSMController && cue.cueFSMController->moveInTable && targetBallController) {
        BallController& cueBall = *cue.ballController;
        // Lifted, carried over and lowered with a physics step between the moves, so the cue ball
        // does not sweep through the balls on the cloth.
        cueBall.GetObject().SetPosition(cueBall.GetObject().Position() + Vec3(0, 3 * r, 0));
        co_await NextFixedStep();
        cueBall.GetObject().SetPosition(cueBallStartPosition + Vec3(0, 3 * r, 0));
        co_await NextFixedStep();
        cueBall.RessetPosition(cueBallStartPosition, true);
        cue.GetObject().SetPosition(cueBallStartPosition);
        co_await Wait(0.5);
        if (!held)
            co_return;
        // The pivot may stand elsewhere after the move, so the aim from the search is worked out
        // again from its new position.
        if (!(referee && referee->isFirstShot))
            cue.cuePivot->SetRotation(LookRotation(targetPoint - cue.cuePivot->Position()));
        co_await NextFixedStep();
    }
    // Longer ways and thinner cuts need more force. A distance of 20 with cosine 0.8 gives 0.5 /
    // 0.8 = 0.625, and after the first shot 0.85 of that, about 0.53. The floor of 0.3 keeps a
    // very thin cut from raising the force without limit.
    float power = std::clamp(allDistance / 40 / std::clamp(realHitAngle, 0.3f, 1.0f), 0.0f, 1.0f);
    if (!(referee && referee->isFirstShot))
        power *= 0.85f;
    co_await StretchCue(cuePointer, power);
    if (!held)
        co_return;
    // StretchCue leaves the force at 1, so the real value is set before the lines are drawn.
    // CheckShotCue then works it out again from the displacement, which ends at the same share.
    cue.cueForceValue = power;
    cue.OnDrawLinesAndSphere();
    cue.CheckShotCue();
    shotIsStarted = false;
}

// Draws the cue back evenly over about one second. With a step of 0.02 s the budget falls by
// 0.026, so 1.3 lasts about 50 steps, and the displacement grows from 0 to power times the
// maximum.
Routine LogicAI::StretchCue(CueController* cuePointer, float power) {
    Weak<CueController> held(cuePointer);
    float budget = 1.3f;
    cuePointer->cueDisplacement = 0;
    // Chosen once per stroke, up or down, so the spin does not flip from step to step while
    // CheckCueBallHit tests it.
    Vec3 spin = Chance().Range(0, 2) == 0 ? Vec3(0, 1, 0) : Vec3(0, -1, 0);
    while (budget > 0) {
        co_await NextFixedStep();
        if (!held)
            co_return;
        CueController& cue = *cuePointer;
        if (targetBallController)
            CheckCueBallHit(cue, spin);
        budget -= 1.3f * static_cast<float>(GetEngine().Time().FixedDelta());
        cue.cueDisplacement = std::clamp((1.3f - budget) / 1.3f, 0.0f, 1.0f) * cue.cueMaxDisplacement * power;
        cue.OnControlCue();
        cue.cueForceValue = 1;
    }
}

} // namespace Cuewright
