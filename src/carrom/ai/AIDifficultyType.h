#pragma once
// How well the computer opponent aims. Every match on one phone sets the offline flag before the striker is made,
// and the computer opponent then plays HARD whatever the match controller holds.

namespace Vantoro::Carrom {

enum class AIDifficultyType { EASY = 0, MEDIUM = 1, HARD = 2 };

} // namespace Vantoro::Carrom
