#pragma once
// The pool table: its geometry, its balls, its cue, its referee and its computer player, built into a scene. The
// pool scene builds it over its view; the soak, the benchmarks and the tests build it alone.

#include "engine/Physics3D.h"
#include "engine/Scene.h"

namespace Cuewright {
class Button3D;
class CircularSlider;
class EnumMessenger;
class GameMenu;
class MenuTouch;
class ProfileMessenger;
class Slider3D;
class CueController;
class GameManager;
class LogicAI;
class ScriptedPlayer;
class ServerController;
class TablePhysics;
} // namespace Cuewright

namespace Vantoro::Pool {
class GameManager;
class GameRulesHandler;
class UIManager;
} // namespace Vantoro::Pool

namespace Vantoro::Scenes {

struct PoolTable {
    Pool::GameManager* shell = nullptr;
    Pool::GameRulesHandler* rules = nullptr;
    Pool::UIManager* ui = nullptr;
    Cuewright::TablePhysics* physics = nullptr;
    Cuewright::CueController* cue = nullptr;
    Cuewright::GameManager* referee = nullptr;
    Cuewright::ServerController* relay = nullptr;
    Cuewright::LogicAI* computer = nullptr;
    // The scripted player that takes the local player's turns when asked to (the soak, the driver's autoplay).
    Cuewright::LogicAI* autoplay = nullptr;
    Cuewright::LogicAI* secondAutoplay = nullptr;
    Cuewright::ScriptedPlayer* scripted = nullptr;
    Object* table = nullptr;
};

namespace PoolValues {

// Table units. The ball's radius sets the scale: a real ball is 57 mm across, so one unit is about 8 cm.
constexpr float BALL_RADIUS = 0.35f;
// The cushion lines: the playing area is 28 by 14, the 2:1 of a real table.
constexpr float HALF_LENGTH = 14;
constexpr float HALF_WIDTH = 7;
// Pocket mouths, from cushion end to cushion end: a little over two balls, so a ball can be cut in.
constexpr float MOUTH = 1.5f;
// The cue ball's spot and the rack's apex, halfway between the middle and each end.
constexpr float HEAD_SPOT = -7;
constexpr float FOOT_SPOT = 7;
// The gap between racked balls: the rack is tight but the balls do not start in contact.
constexpr float RACK_GAP = 0.005f;
// The placement boxes are this tall, in units, so the lifted, held cue ball stays inside them.
constexpr float PLACEMENT_HEIGHT = 4;
// The cue's elevation, degrees: it starts at its lowest, which must stay below 1.2 times the minimum for the
// scripted first contact to apply.
constexpr float ELEVATION_MIN = 5, ELEVATION_MAX = 45;

} // namespace PoolValues

// The table's world-space controls, drawn by their own camera over the table: the 2D/3D toggle, the 3D view's
// ring, the elevation, and the chat phrases with the bubbles they feed.
struct PoolControls {
    Cuewright::MenuTouch* menu = nullptr;
    Cuewright::Button3D* cameraToggle = nullptr;
    Cuewright::CircularSlider* orbit = nullptr;
    Cuewright::Slider3D* elevation = nullptr;
    Cuewright::EnumMessenger* chat = nullptr;
    Cuewright::ProfileMessenger* bubbles = nullptr;
    Object* root = nullptr;
};
PoolControls BuildPoolControls(Scene& scene, PoolTable& table, Cuewright::GameMenu& gameMenu);

// The pool game's accounts: a REST client, the connectivity monitor and the pool sign-in manager, whose requests
// go to the pool back end (the setting pool.apiBaseUrl, by default the services' own address), answered by the
// screens' controller.
void AddPoolAccounts(Scene& scene, Pool::UIManager& ui);

// Builds the table into the scene. The world comes from the platform's 3D physics.
PoolTable BuildPoolTable(Scene& scene, std::unique_ptr<PhysicsWorld3D> world);
// Hands the shell the table's objects once everything is wired; a new rack asked for by Play again starts here.
void StartPoolTable(PoolTable& table);

} // namespace Vantoro::Scenes
