/*
 * Plays the computer's turn as a routine on the striker's object, started by TakeTurn. Turn looks
 * at the board, plans, pauses and slides the striker, then hands over to TakeAimAndShoot, which
 * looks again and shoots from where the striker now stands. The two share the member plan, whose
 * points lie on the board as the searches see it, so OnBoard turns them back for seat 0 before
 * they reach the striker. The match can move on during a pause, so StillMyTurn is asked again
 * before the turn goes on. The remaining code sets the difficulty and draws the developers' lines.
 */
#include "carrom/ai/AIController.h"

#include "carrom/CarromBoard.h"
#include "carrom/CarromMenHandler.h"
#include "carrom/CarromMenPlacement.h"
#include "carrom/StrikerControls.h"
#include "carrom/StrikerHandler.h"
#include "carrom/ai/PhysicsQueries.h"
#include "carrom/ai/TurnedBoard.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Render.h"
#include "engine/Text.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Vantoro::Carrom {

namespace {

// Seconds: how long the computer thinks, slides and aims.
constexpr float THINK_MIN = 0.1f, THINK_MAX = 1.0f;
constexpr float SLIDE_TIME = 0.35f;
// Longer than the slide itself: of the 1.5 s, 0.35 go to the movement and the rest pass before the
// aim begins.
constexpr Seconds SLIDE_WAIT = 1.5;
constexpr float AIM_MIN = 0.5f, AIM_MAX = 1.4f;
// The steps in which the arrow grows on the other phone, and the states of an aim sample while the arrow is pulled
// and when it is let go.
constexpr int AIM_STEPS = 4;
constexpr int AIM_DRAGGING = 1, AIM_RELEASED = 2;
// The state of a striker sample once the striker is placed.
constexpr int STRIKER_PLACED = 2;
constexpr float RADIANS_TO_DEGREES = 57.29578f;
constexpr float HALF_TURN = 3.14159265f;

// The diagnostic lines: board units thick, drawn above the pieces and the arrow, and their colours.
constexpr float LINE_THICKNESS = 0.04f;
constexpr int LINE_ORDER = 7;
constexpr Seconds SEARCH_LINE_TIME = 2;
const Color CLEAR_LINE = Color::Rgb(0xff3cf0);
const Color RAY_CLEAR = Color::Rgb(0x3cff5a);
const Color RAY_BLOCKED = Color::Rgb(0xff3030);
const Color SHOT_LINE = Color::Rgb(0xffee30);

// A drawn line goes when its time is up.
class LineLifetime : public Component {
public:
    // Left at 0, the line would go at its first update, so DrawLine sets the end time as it adds
    // the component.
    Seconds until = 0;
    void Update() override {
        if (Time().Now() >= until)
            Destroy(GetObject());
    }
};

// The sprite is centred between the ends, turned and stretched. From (0, 0) to (3, 4) it lies at
// (1.5, 2), turned about 53 degrees and 5 long.
void PlaceLine(Object& line, glm::vec2 from, glm::vec2 to) {
    glm::vec2 middle = (from + to) / 2.0f;
    line.SetPosition({middle.x, middle.y, 0});
    line.SetAngleZ(std::atan2(to.y - from.y, to.x - from.x) * RADIANS_TO_DEGREES);
    if (auto* sprite = line.GetComponent<SpriteRenderer>())
        sprite->size = {glm::distance(from, to), LINE_THICKNESS};
}

} // namespace

void AIController::Start() {
    Log::Info("AI Controller : {0}", GetObject().Name());
    // Without a board the match counts as offline, which gives HARD.
    bool offline = !board || board->Match().IsOffline();
    AssignDifficulty(DifficultyFor(offline, board ? board->Match().AIDifficulty() : AIDifficultyType::HARD));
    if (board && board->drawComputerLines)
        StartRoutine(KeepShootingXRay());
}

// The ray's object is a child of the board, not of the striker, so it would stay behind if it were
// not destroyed here.
void AIController::OnDestroy() {
    if (Object* line = xRay.Get())
        Destroy(*line);
}

void AIController::DrawLine(glm::vec2 from, glm::vec2 to, Color color, Seconds duration) const {
    if (!board || !board->drawComputerLines)
        return;
    Object& line = board->GetObject().AddChild("ComputerLine");
    auto& sprite = line.AddComponent<SpriteRenderer>();
    sprite.image = "carrom/ai_line.svg";
    sprite.color = color;
    sprite.order = LINE_ORDER;
    PlaceLine(line, from, to);
    line.AddComponent<LineLifetime>().until = GetEngine().Time().Now() + duration;
}

Routine AIController::KeepShootingXRay() {
    Seconds start = Time().Now();
    while (true) {
        float phi = std::fmod(static_cast<float>(Time().Now() - start) / 2, 2 * HALF_TURN);
        // The two sines are one radian apart and so never both zero: the vector has a direction in
        // every frame, though its length changes.
        ShootXRay({std::sin(phi), std::sin(phi - 1)});
        co_await NextFrame();
    }
}

void AIController::ShootXRay(glm::vec2 coordinate) {
    if (!board || !board->drawComputerLines || !strikerControls || coordinate == glm::vec2(0.0f))
        return;
    // Made on the first call and only moved on later ones, unlike the timed lines, which are new
    // objects each time.
    if (!xRay) {
        Object& line = board->GetObject().AddChild("ComputerXRay");
        auto& sprite = line.AddComponent<SpriteRenderer>();
        sprite.image = "carrom/ai_line.svg";
        sprite.color = CLEAR_LINE;
        sprite.order = LINE_ORDER;
        xRay = line;
    }
    Vec3 at = GetObject().Position();
    glm::vec2 from{at.x, at.y};
    glm::vec2 along = Ai::Unit(coordinate);
    BoardQueries queries = EngineBoardQueries(GetEngine().Physics2D(), *board, *strikerControls);
    auto hit = queries.circleCast({.origin = from,
                                   .radius = Constants::STRIKER_RADIUS,
                                   .direction = along,
                                   .distance = maxRayDistance,
                                   .layers = Layer::CARROM_MEN | Layer::CARROM_BOARD});
    // With nothing in the way the ray is drawn at its full length, 12 by default.
    glm::vec2 to = hit ? hit->point : from + along * maxRayDistance;
    PlaceLine(*xRay.Get(), from, to);
}

void AIController::AssignDifficulty(AIDifficultyType diff) {
    difficulty = diff;
    // Reads the controller's own rows, not the shared constants, so values changed on this
    // component count. The enum's value is the row: HARD is 2, the third.
    selectedDifficultyValues = difficultyValues[static_cast<std::size_t>(diff)];
    Log::Info("<color=white>AI DIFFICULTY:</color> {0}", selectedDifficultyValues.name);
}

void AIController::TakeTurn() {
    Log::Info("<color=lime>AI TAKE TURN CALLED</color>");
    // An earlier turn still waiting is stopped first, or two routines would move the same striker
    // and overwrite the same plan.
    StopRoutine(turnRoutine);
    turnRoutine = StartRoutine(Turn());
}

AiBoard AIController::LookAtBoard() const {
    AiBoard view;
    if (!board || !strikerControls)
        return view;
    // Stops at the shorter of the two lists; a pocket whose object is gone leaves its entry at the
    // default.
    for (std::size_t i = 0; i < view.aiPockets.size() && i < board->aiPockets.size(); ++i)
        if (Object* pocket = board->aiPockets[i].Get())
            view.aiPockets[i] = {pocket->Position().x, pocket->Position().y};
    // Seat 1's baseline is the default one mirrored through the centre. For seat 0 the whole view
    // is turned round further down, so both seats are first described as they lie on the real
    // board.
    float side = aiIndex == 1 ? -1.0f : 1.0f;
    view.aiSliderWorldPos = {0.0f, side * Constants::STRIKER_DEFAULT_LOCAL_POSITION.y};
    Vec3 at = GetObject().Position();
    view.striker = {at.x, at.y};
    view.aiColor = AiColor();
    std::vector<Puck> total;
    if (carromMenPlacement)
        if (Object* parent = carromMenPlacement->carromMenParent.Get())
            for (auto& child : parent->Children())
                if (auto* piece = child->GetComponent<CarromMenHandler>(); piece && child->ActiveInHierarchy())
                    total.push_back(PuckOf(*piece));
    DebugMessage(Format("AI COLOR : {0}", view.aiColor));
    DebugMessage(Format("AI: Total pucks found : {0}", total.size()));
    view.myPucks = Ai::GetMyPucks(total, view.aiColor, followColorRule);
    view.maxRayDistance = maxRayDistance;
    view.strikerRadiusOffset = strikerRadiusOffset;
    view.motion = board->motion;
    view.queries = EngineBoardQueries(GetEngine().Physics2D(), *board, *strikerControls);
    // The searches plan from seat 1's side of the board; seat 0 plans on the board turned round.
    AiBoard seen = aiIndex == 0 ? Ai::TurnedRound(std::move(view)) : std::move(view);
    // The hooks are set after the view is turned, so they receive points as the searches see them.
    // They hold this controller's pointer, so the view must not outlive it.
    if (useDebugMode && Log::Enabled())
        seen.queries.note = [this](const std::string& line) { DebugMessage(line); };
    if (board->drawComputerLines)
        seen.queries.drawLine = [this](glm::vec2 from, glm::vec2 to, CastLine kind) {
            Color color = kind == CastLine::ClearLine  ? CLEAR_LINE
                          : kind == CastLine::RayClear ? RAY_CLEAR
                                                       : RAY_BLOCKED;
            // Planned points go back to the real board before drawing; otherwise seat 0's lines
            // would appear on the opposite side.
            DrawLine(OnBoard(from), OnBoard(to), color, SEARCH_LINE_TIME);
        };
    return seen;
}

std::vector<glm::vec3> AIController::PiecePlaces() const {
    std::vector<glm::vec3> places;
    if (carromMenPlacement)
        if (Object* parent = carromMenPlacement->carromMenParent.Get())
            for (auto& child : parent->Children())
                if (auto* piece = child->GetComponent<CarromMenHandler>(); piece && !piece->isDisabled)
                    places.push_back(child->Position());
    return places;
}

// A half turn undoes itself, so the same operation that turned the board for seat 0 brings points
// and directions back: (2, 5) becomes (-2, -5).
glm::vec2 AIController::OnBoard(glm::vec2 planned) const {
    return aiIndex == 0 ? Ai::Turned(planned) : planned;
}

// All the conditions must hold at the same moment. The routines ask after waiting, since the turn
// may have ended or the striker may no longer be ready.
bool AIController::StillMyTurn() const {
    if (!board)
        return false;
    const BoardLink& match = board->Match();
    return match.HasGameStarted() && !match.ResultDisplayed() && match.CurrentTurnIndex() == aiIndex &&
           !match.IsGameInSimulation() && strikerControls && strikerControls->StrikerReady();
}

void AIController::DebugMessage(const std::string& message) const {
    if (useDebugMode)
        Log::Info("<color=blue>[AI Debug]: </color> {0}", message);
}

Routine AIController::Turn() {
    DebugMessage("AI: turn starts");
    AiBoard view = LookAtBoard();
    plan = Ai::PlanTurn(view, backShotTesters, Chance());
    isAnyBackShotAvailable = plan.IsAnyBackShotAvailable();
    // The seat is checked because it indexes bankShotBoards, which has two entries.
    if (plan.choosingBackShot && aiIndex >= 0 && aiIndex < 2) {
        std::vector<glm::vec3> pieces = PiecePlaces();
        auto& last = bankShotBoards[static_cast<std::size_t>(aiIndex)];
        // The remembered board is replaced only when it differs. While the pieces stay put, every
        // further bank-shot plan therefore turns into the direct one, not just the second.
        if (Ai::SameBoard(pieces, last))
            Ai::PlayDirect(plan, view);
        else
            last = std::move(pieces);
    }
    DebugMessage(Format("AI: MyPucks count : {0}, color : {1}, followColorRule : {2}", view.myPucks.size(),
                        view.aiColor, followColorRule));
    co_await Wait(Chance().Range(THINK_MIN, THINK_MAX));
    // A plan without a target ends the turn routine here, with the striker neither moved nor shot.
    if (!plan.puckToPocket || !StillMyTurn())
        co_return;
    // Without a destination there is no slide and no wait for one; the striker aims from where it
    // stands.
    if (plan.destination) {
        glm::vec2 destination = OnBoard(*plan.destination);
        DebugMessage(Format("World Pos to Jump : {0}", Ai::PointText(destination)));
        if (Object* parent = carromMenPlacement ? carromMenPlacement->carromMenParent.Get() : nullptr)
            if (Object* boardRoot = parent->Parent()) {
                // The local point serves the log only; the slide below works from the board
                // position.
                Vec3 local = boardRoot->InverseTransformPoint({destination, 0});
                DebugMessage(Format("Local Pos to Jump : {0}", Ai::PointText({local.x, local.y})));
            }
        // Only the x of the destination matters, because the striker slides along its baseline.
        strikerControls->MoveStriker(Ai::SliderValue(OnBoard(*plan.destination).x), aiIndex, false, SLIDE_TIME);
        co_await Wait(SLIDE_WAIT);
        // Online the other phone learns that the striker is placed, as from a finger let go of the slider: its
        // replay then turns to the aim.
        if (auto* handler = GetObject().GetComponent<StrikerHandler>(); handler && StillMyTurn())
            handler->SendPositionDetails(GetObject().Position(), STRIKER_PLACED, false, "");
    }
    co_await TakeAimAndShoot();
}

Routine AIController::TakeAimAndShoot() {
    if (!StillMyTurn())
        co_return;
    auto* body = GetObject().GetComponent<Rigidbody2D>();
    // Looks again because the slide has moved the striker since the plan was made; the force must
    // be worked out from its present place.
    AiBoard view = LookAtBoard();
    // The striker's frame on the board the plan was made on: turned round with it for seat 0.
    float angle = GetObject().AngleZ() / RADIANS_TO_DEGREES + (aiIndex == 0 ? HALF_TURN : 0.0f);
    // The view's position is already turned for seat 0, so the angle gets the same half turn. A
    // striker without a body counts as mass 1.
    Ai::StrikerBody striker{view.striker, angle, body ? body->Mass() : 1.0f};
    Ai::ShootDirection shot =
        Ai::GetShootDirection(striker, plan.ShotInput(), selectedDifficultyValues, view.motion, view.queries, Chance());
    // A force of zero means no shot was found. Leaving here also keeps a vector without direction
    // from the calls to Unit below.
    if (shot.force == glm::vec2(0.0f))
        co_return;
    // From here on the force and the arrow are in real board directions, as the striker's
    // operations and the drawn line need them.
    shot.force = OnBoard(shot.force);
    shot.arrowDirection = OnBoard(shot.arrowDirection);
    if (auto input = plan.ShotInput()) {
        Vec3 at = GetObject().Position();
        glm::vec2 from{at.x, at.y};
        float reach = glm::distance(OnBoard(input->carromMenPosition), from);
        // Drawn along the actual force but only as far as the target lies, so an aiming error
        // shows as a gap at the line's end. It stays 2.5 s with the default duration.
        DrawLine(from, from + Ai::Unit(shot.force) * reach, SHOT_LINE, drawLineDuration + 1);
    }
    Vec3 direction{Ai::Unit(shot.force), 0};
    strikerControls->ShowArrow(true);
    strikerControls->SetArrowDirection({Ai::Unit(shot.arrowDirection), 0}, shot.arrowSize, false);
    // Online the other phone sees the aim as it sees a finger's: an arrow pulled out in a few steps, then let go.
    float arrowSize = std::min(Ai::ArrowSize(shot.force, shot.maxForce), Constants::MAX_ARROW_DIRECTION_SIZE);
    Seconds aimTime = Chance().Range(AIM_MIN, AIM_MAX);
    // The aim lasts equally long either way. An arrow of size 2 with 1.2 s of aim goes out online
    // as 0.5, 1, 1.5 and 2, each held 0.3 s; on one phone it is a single step at full size.
    int steps = board && !board->Match().IsLocalGame() ? AIM_STEPS : 1;
    for (int step = 1; step <= steps; ++step) {
        strikerControls->MoveDirection(direction, arrowSize * static_cast<float>(step) / steps, AIM_DRAGGING);
        co_await Wait(aimTime / steps);
        if (!StillMyTurn())
            co_return;
    }
    // Size 0 marks the release and is sent before the shot, so the aim samples end before the
    // flight's begin.
    strikerControls->MoveDirection(direction, 0, AIM_RELEASED);
    strikerControls->Shoot(GetObject().Position(), shot.force, aiIndex, false);
    // Read before the plan is emptied below, which would lose the kind of shot.
    if (auto input = plan.ShotInput())
        lastShot = input->hitType;
    plan = {};
    Log::Info("Shot successfully taken");
}

std::vector<CarromMenHandler*> AIController::GetPucksBelowPuck(const Object& puckTransform) const {
    // The computer's baseline: the player's, mirrored through the centre for seat 1.
    float baseline =
        aiIndex == 1 ? -Constants::STRIKER_DEFAULT_LOCAL_POSITION.y : Constants::STRIKER_DEFAULT_LOCAL_POSITION.y;
    // Distances are measured from the baseline, whichever side a coin lies on. With a baseline at
    // y = -3 and the given coin at y = 1 the reach is 4: a coin at -1 is 2 away and counts, one at
    // 2 is 5 away and does not.
    float reach = std::abs(puckTransform.Position().y - baseline);
    std::vector<CarromMenHandler*> below;
    if (carromMenPlacement)
        for (auto& coin : carromMenPlacement->carromMenList) {
            // Entries whose coin is gone are skipped along with the disabled ones, before the
            // position is read.
            if (!coin || coin->isDisabled)
                continue;
            Vec3 at = coin->GetObject().Position();
            // The comparison is strict, so the given coin itself and others level with it are left
            // out.
            if (std::abs(at.y - baseline) < reach && at.x <= Constants::STRIKER_X_EXTENT)
                below.push_back(coin.Get());
        }
    DebugMessage(Format("Pucks below puck at {0} : {1}", puckTransform.Name(), below.size()));
    return below;
}

} // namespace Vantoro::Carrom
