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
// The table's measures against a real one: a ball is 57.15 mm across, so one unit is 81.6 mm, and gravity, which
// the cloth's friction scales, is 9.81 m/s² = 120 units/s² (the physics world keeps its own, lighter gravity for
// balls in the air and in the pockets; on the cloth only the figures below act).
constexpr float UNIT_METRES = 0.05715f / (2 * BALL_RADIUS);
constexpr float GRAVITY = 9.81f / UNIT_METRES;
// Cloth on ball, from measurements on match cloth: sliding friction 0.2, so a ball struck at its centre slides
// for 12v²/49μg (a gentle 8.5 units/s shot picks up its roll within 0.7 units, two radii) and then rolls; rolling
// resistance 0.015, the slow end of cloths (0.005 to 0.015), a steady 1.8 units/s² (a ball rolling at 1 m/s runs
// on about 3.4 m, a table length and a half); spin about the vertical, side spin, wears off at 10 radians/s², a
// few seconds for a strong one.
constexpr float CLOTH_SLIDING_FRICTION = 0.2f, ROLLING_RESISTANCE = 0.015f, SPIN_DECELERATION = 10;
// Restitution, and friction for the physics world's contacts; a pair's are the product of both. Two balls part
// with 0.92 of their closing speed (phenolic balls, 0.92 to 0.98) and barely rub: a pair's friction of 0.01 throws
// a cut ball by well under a degree, where real balls' 0.06 would throw it by two or three, more than the drawn
// line allows. A cushion gives back 0.67 of a ball's speed (rubber cushions, 0.6 to 0.85) and does not grip: its
// face meets a ball at the ball's middle, where the grip of a rolling ball would lift it over the cushion. With
// these a full break from the head string pots two balls on average (of forty seeded breaks, 0 to 5), a
// half-power one one, and a soft one rarely. The cloth takes no part in the world's contacts but holding the balls
// up: its friction is the model above.
constexpr float BALL_BOUNCE = 0.96f, BALL_FRICTION = 0.1f;
constexpr float CUSHION_BOUNCE = 0.7f, CUSHION_FRICTION = 0;
constexpr float CLOTH_BOUNCE = 0, CLOTH_FRICTION = 0;
// Air slows a ball by far less than the cloth: none, so a rolling ball's slowing is steady.
constexpr float AIR_DRAG = 0, AIR_ANGULAR_DRAG = 0;
constexpr float BALL_MASS = 1;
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
