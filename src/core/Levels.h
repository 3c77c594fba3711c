#pragma once
// The level rule: a player's level from the experience the services keep, where each level starts, and how full
// the experience bar is. Plain functions, the same for every screen that shows a level (the home bar, the HUD, the
// profile, the opponent's card, the friend rows, the leaderboard).

namespace Vantoro::Carrom {

// Experience 0 (or less) is level 1.
int GetPlayerLevelFromExp(int exp);
// The experience at which a level starts; 0 below level 1, and at most the largest int.
int GetMaxExperienceFromLevel(int lvl);
// The experience bar: 0 at the start of a level. Its divisor is where the next level starts, so it reaches
// 2 / (level + 1) just before it, the whole bar only at level 1.
float GetExperienceBarValue(int exp);

} // namespace Vantoro::Carrom
