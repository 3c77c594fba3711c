#pragma once
// The computer's turn as a plan: look at the board, choose a target and perhaps a bank shot, and say where the
// striker slides before it aims. The turn driver then slides the striker (SliderValue), waits, aims from where the
// striker stands (GetShootDirection with the plan's ShotInput) and shoots, showing the arrow at ArrowSize.
//
// A bank shot, whenever the search finds one, is played in place of a direct target that is neither the queen nor a
// clear straight shot (the line from the pocket through the coin meets the baseline), even when it is for another
// coin. When the target's spot is taken by a coin, the striker stays where it is and aims from there.

#include "carrom/ai/BankShots.h"
#include "carrom/ai/ShootDirection.h"
#include "carrom/ai/TargetChoice.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Vantoro::Carrom::Ai {

// The computer's coins on the board: the queen and those of its colour, or every coin when the colour rule is off.
std::vector<Puck> GetMyPucks(const std::vector<Puck>& totalPucks, CarromMenColor aiColor, bool followColorRule);

struct ComputerTurnPlan {
    // The direct target; none when the computer has no coin of its own, and then it does not shoot.
    std::optional<PuckToPocketData> puckToPocket;
    // The bank shot drawn among those found.
    std::optional<BackShotPocketData> chosenBackShot;
    bool choosingBackShot = false;
    // Where the striker slides before it aims; none: it aims from where it stands.
    std::optional<glm::vec2> destination;

    bool IsAnyBackShotAvailable() const { return chosenBackShot.has_value(); }
    // What the aim is built from.
    std::optional<ShootDirectionData> ShotInput() const;
};

// Draws from chance: the bank shot when more than one was found, and the random target of a board with no
// candidate.
ComputerTurnPlan PlanTurn(const AiBoard& board, const std::vector<BackShotChecker>& backShotTesters, Generator& chance);

// The plan played at its direct target, whatever bank shot it found: from the target's spot, or from where the
// striker stands when a coin takes that spot.
void PlayDirect(ComputerTurnPlan& plan, const AiBoard& board);

// Board units: pieces this near where they lay have not moved, as far as a plan is concerned.
inline constexpr float SAME_PLACE = 0.05f;

// The same pieces, each within SAME_PLACE of where it lay.
bool SameBoard(const std::vector<glm::vec3>& now, const std::vector<glm::vec3>& before);

// The striker slider's value that slides the striker to the board x: the baseline's ends for anything beyond them.
float SliderValue(float boardX);

// The aim arrow's size for a force: its share of a full pull, times the longest arrow.
float ArrowSize(glm::vec2 force, float maxForce);

} // namespace Vantoro::Carrom::Ai
