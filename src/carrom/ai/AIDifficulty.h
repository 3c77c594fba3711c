#pragma once
// How well the computer aims. Each difficulty is an accuracy (1: no aiming error) and the sideways error in board
// units that an accuracy of 0 would give; the error of a direct shot is maxDeviationDistance × (1 - accuracy), to
// one side or the other at random. Bank shots have no error.
//
// Every match against the computer runs on one phone, and such a match is played offline, so the computer always
// plays at HARD; the other rows stay for a match that sets its difficulty itself.

#include <array>
#include <string_view>

namespace Vantoro::Carrom {

enum class AIDifficultyType { EASY = 0, MEDIUM = 1, HARD = 2 };

struct AIDifficultyAttributes {
    std::string_view name;
    float accuracy = 1;
    float maxDeviationDistance = 0;
};

// One row a difficulty, in the order of the type. A direct shot meets its coin off by 0.2 at EASY, most of a coin's
// radius (0.2541), by 0.1 at MEDIUM and by 0.03 at HARD, an eighth of a radius: enough to miss a thin cut, little
// enough to pot most clear straight shots.
inline constexpr std::array<AIDifficultyAttributes, 3> DIFFICULTY_VALUES = {{
    {"Easy", 0.5f, 0.4f},
    {"Medium", 0.75f, 0.4f},
    {"Hard", 0.925f, 0.4f},
}};

// The difficulty the computer plays a match at: HARD when the match is offline, else the match's own.
constexpr AIDifficultyType DifficultyFor(bool isOffline, AIDifficultyType matchDifficulty) {
    return isOffline ? AIDifficultyType::HARD : matchDifficulty;
}

constexpr const AIDifficultyAttributes& DifficultyValues(AIDifficultyType difficulty) {
    return DIFFICULTY_VALUES[static_cast<int>(difficulty)];
}

} // namespace Vantoro::Carrom
