#pragma once
// The carrom board of the game scene: its picture and shadow, the four cushions, the three sets of pocket
// triggers, the computer's baseline strip, the pieces' placement, the striker's controls with the aim arrow, and the
// camera that draws it all into the match screen's "boardSurface". Every tuned value of the board's physics and
// look is here, with its unit and its reason.

#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"

#include <array>

namespace Vantoro::Carrom {
class BoardLink;
class GameManager;
class CarromBoard;
class CarromMenPlacement;
class StrikerControls;
class UiManager;
class UIFxManager;
} // namespace Vantoro::Carrom

namespace Vantoro::Scenes {

struct BoardSetup {
    // The match the board is part of; none is the absence of a match.
    Carrom::BoardLink* match = nullptr;
    // The screens and their effects; none in a test without a window.
    Carrom::UiManager* screens = nullptr;
    Carrom::UIFxManager* effects = nullptr;
    // The local player's striker slider and the second seat's.
    std::array<Slider, 2> sliders;
    // Developers' diagnostics: the computer draws its casts and shots on the board.
    bool drawComputerLines = false;
};

struct BoardParts {
    Carrom::CarromBoard* board = nullptr;
    Carrom::CarromMenPlacement* placement = nullptr;
    Carrom::StrikerControls* striker = nullptr;
    Camera* camera = nullptr;
    SpriteRenderer* picture = nullptr;
    SpriteRenderer* shadow = nullptr;
};

// The board's world rules (the fixed step, the bounciness rule, which layers meet) and its layer names.
void SetBoardPhysics(Engine& engine);

BoardParts BuildBoard(Scene& scene, const BoardSetup& setup);

// Makes the board part of the scene's match: the match controller gets the board's striker controls, placement
// and pieces' parent, the hub its pocket lists, and the board the match (through a GameBoardLink on its root).
void ConnectBoard(Carrom::GameManager& hub, const BoardParts& parts);

} // namespace Vantoro::Scenes
