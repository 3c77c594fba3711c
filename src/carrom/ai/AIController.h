#pragma once
// The computer opponent's turn driver. It sits on the striker, so every match has a fresh one, and it plays the
// seat aiIndex of a match on one phone: when the striker's reset finds the computer's seat to play, TakeTurn looks
// at the board, plans the shot with the plain searches (ComputerTurn.h) over the engine's physics queries, thinks
// for a moment, slides the striker along its baseline, shows its aim and shoots through the striker's own
// operations, so the match sees the same shot as from a player.
//
// It plays seat 1 unless told otherwise; for seat 0 (the local player's seat when the computer plays it, see
// StrikerControls::autoplay) it plans on the board turned half round, as seat 1 would see it (TurnedBoard.h).
//
// A turn from the reset to the shot: 0.25 s before TakeTurn, 0.1 to 1 s of thought, 1.5 s for the slide (none
// when the target's spot is taken by a coin, and it aims from where it stands), 0.5 to 1.4 s of aim.
//
// A bank shot carries no aiming error, so on the same board it goes the same way again: when the board is as the
// seat's last bank shot found it, every piece within a small tolerance of where it lay (a striker that grazed a coin
// moves it a hair), that shot did nothing, and the computer plays its direct target instead. It does
// not shoot when it has no coin of its own left (the turn's timer ends the turn), nor when the turn has been taken from
// it meanwhile.
//
// For developers, with the board's drawComputerLines on, it draws on the board what it looks at: the bank-shot
// search's casts (the coin's line to its pocket in magenta, rays in green, or red where they meet a coin), each shot's
// line in yellow, and a magenta ray that sweeps round the striker to what a cast from it meets (KeepShootingXRay).

#include "carrom/ai/ComputerTurn.h"
#include "engine/Color.h"
#include "engine/Object.h"

#include <array>
#include <vector>

namespace Vantoro::Carrom {

class CarromBoard;
class CarromMenHandler;
class CarromMenPlacement;
class StrikerControls;

class AIController : public Component {
public:
    // Set with the striker.
    CarromBoard* board = nullptr;
    StrikerControls* strikerControls = nullptr;
    CarromMenPlacement* carromMenPlacement = nullptr;
    // Off: every coin on the board counts as the computer's own.
    bool followColorRule = true;
    int aiIndex = 1;
    float maxRayDistance = 12;
    float strikerRadiusOffset = 0.01f;
    std::vector<BackShotChecker> backShotTesters{BACK_SHOT_CHECKERS.begin(), BACK_SHOT_CHECKERS.end()};

    AIDifficultyType difficulty = AIDifficultyType::HARD;
    // One row a difficulty, in the order of the type; the scene's values.
    std::array<AIDifficultyAttributes, 3> difficultyValues = DIFFICULTY_VALUES;
    AIDifficultyAttributes selectedDifficultyValues = DifficultyValues(AIDifficultyType::HARD);
    // The turn's diagnostics go to the log.
    bool useDebugMode = true;
    // This turn's bank-shot search found a shot.
    bool isAnyBackShotAvailable = false;
    // This turn's plan, until the shot.
    Ai::ComputerTurnPlan plan;
    // How the last shot was played: a bank shot, or at which kind of target.
    std::optional<HitType> lastShot;
    // Seconds a drawn line of a shot stays, less one.
    float drawLineDuration = 1.5f;

    void Start() override;
    // The sweeping ray goes with the striker; the other lines go when their time is up.
    void OnDestroy() override;
    void TakeTurn();
    void AssignDifficulty(AIDifficultyType diff);
    void DebugMessage(const std::string& message) const;
    // The coins on the board, within the baseline's reach, that lie nearer the computer's baseline than the given one.
    std::vector<CarromMenHandler*> GetPucksBelowPuck(const Object& puckTransform) const;
    // The board as the computer sees it now.
    AiBoard LookAtBoard() const;
    CarromMenColor AiColor() const { return static_cast<CarromMenColor>(aiIndex); }

    // A line on the board for that long, when the board draws the computer's lines.
    void DrawLine(glm::vec2 from, glm::vec2 to, Color color, Seconds duration) const;
    // Every frame, a ray from the striker along (sin φ, sin(φ − 1)) with φ = t / 2: it sweeps round in about 12.6 s.
    Routine KeepShootingXRay();
    // The ray from the striker along the vector, to what a cast of the striker's disc meets.
    void ShootXRay(glm::vec2 coordinate);

private:
    Routine Turn();
    Routine TakeAimAndShoot();
    bool StillMyTurn() const;
    // Where the pieces on the board lie now.
    std::vector<glm::vec3> PiecePlaces() const;
    // A point or direction of the plan on the board itself.
    glm::vec2 OnBoard(glm::vec2 planned) const;

    // Where every piece lay, by seat, when that seat last played a bank shot.
    std::array<std::vector<glm::vec3>, 2> bankShotBoards;
    RoutineHandle turnRoutine;
    Weak<Object> xRay;
};

} // namespace Vantoro::Carrom
