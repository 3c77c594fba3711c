#include "scenes/PoolTable.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Render3D.h"
#include "pool/kit/MasterServerGUI.h"
#include "pool/session/GameManager.h"
#include "pool/session/Profile.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/shell/UIManager.h"
#include "pool/table/BallCheckers.h"
#include "pool/table/BallController.h"
#include "pool/table/BallInHandMark.h"
#include "pool/table/CueController.h"
#include "pool/table/CueControls.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/HolleController.h"
#include "pool/table/LogicAI.h"
#include "pool/table/ScriptedPlayer.h"
#include "pool/table/TablePhysics.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>
#include <tuple>

namespace Vantoro::Scenes {

using namespace Cuewright;
using namespace PoolValues;

namespace {

constexpr float R = BALL_RADIUS;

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
// A cue tip meets the ball at most half a radius above or below its middle, which spins it at up to 1.25 times
// its speed (5/2 times the offset's share of the radius): more follow or draw than that would have the ball speed
// up after the cue has left it.
constexpr float FOLLOW_AND_DRAW_LIMIT = 1.25f;
// How far inside its drawn mouth a pocket's catch begins, units.
constexpr float POCKET_LIP = 0.15f;
// The layer of the balls' reflections in the cloth, which only a camera looking across the table sees.
constexpr const char* REFLECTIONS_LAYER = "Reflections";

// The rack by ball number: rows from the apex along +x, and places across in ball widths. The black sits in
// the middle of the third row, a solid and a stripe in the back corners.
constexpr glm::vec2 RACK[16] = {
    {0, 0}, {0, 0},  {1, 1},  {2, 2},  {3, -1}, {3, 3},  {4, -4}, {4, 2},
    {2, 0}, {1, -1}, {2, -2}, {3, -3}, {3, 1},  {4, -2}, {4, 0},  {4, 4},
};

struct Builder {
    Scene& scene;
    PhysicsWorld3D& world;

    Object& Box(Object& parent, const std::string& name, Vec3 centre, Vec3 half, const std::string& layer, float bounce,
                float friction, const std::string& mesh = "", Material3D look = {}) {
        Object& object = parent.AddChild(name);
        object.SetPosition(centre);
        object.SetLayer(world.Layer(layer));
        BodyDesc desc;
        desc.shape = BodyShape::Box;
        desc.position = centre;
        desc.halfExtents = half;
        desc.layer = world.Layer(layer);
        desc.bounce = bounce;
        desc.friction = friction;
        world.Create(desc);
        if (!mesh.empty()) {
            auto& renderer = object.AddComponent<MeshRenderer3D>();
            renderer.mesh = mesh;
            renderer.meshScale = half * 2.0f;
            renderer.material = look;
        }
        return object;
    }
};

Material3D Look(const char* shader, std::uint32_t colour, const std::string& texture = "") {
    Material3D m;
    m.shader = shader;
    m.color = Color::Rgb(colour);
    m.texture = texture;
    return m;
}

// A tunnelling guard inside a cushion; forward points from the cushion to the cloth.
void Guard(Object& cushion, CueController& cue, Vec3 centre, Vec3 size, Vec3 forward) {
    auto& guard = cushion.AddComponent<BallCheckers>();
    guard.cueController = &cue;
    guard.box.position = centre;
    guard.box.rotation = LookRotation(forward);
    // Edge lengths along the box's own right, up and forward axes.
    float across = std::abs(forward.x) > 0.5f ? size.z : size.x;
    float depth = std::abs(forward.x) > 0.5f ? size.x : size.z;
    guard.box.lossyScale = guard.box.localScale = {across, size.y, depth};
}

// The pockets' jaws: from the end of a cushion's nose its face runs back into the rail at an angle, leaning
// towards the pocket, so the mouth narrows to a throat. Corner jaws lean 52 degrees from square (a jaw angle of
// 142 degrees), middle ones 13.5 (103.5 degrees), as on a real table; over the cushion's depth of one unit that
// takes the back of the cushion on towards the pocket by these lengths.
constexpr float CUSHION_DEPTH = 1;
constexpr float CORNER_JAW = 1.28f, MIDDLE_JAW = 0.24f;
// How thick a jaw's own body is behind its face.
constexpr float JAW_THICKNESS = 0.6f;

// One cushion: the ends of its nose on the cushion line, the way to the cloth from it, and whether each end is at
// a corner pocket.
struct Cushion {
    Vec3 from, to;
    Vec3 cloth;
    bool cornerFrom, cornerTo;
};

void BuildCushion(Builder& b, Object& table, CueController& cue, const Cushion& c) {
    Vec3 along = glm::normalize(c.to - c.from);
    float nose = glm::distance(c.from, c.to);
    Vec3 back = -c.cloth * CUSHION_DEPTH;
    // The body between the two ends of the nose, a box, with its tunnelling guard.
    Vec3 centre = (c.from + c.to) * 0.5f + back * 0.5f + Vec3(0, 0.5f, 0);
    Vec3 half = glm::abs(along * (nose / 2) + c.cloth * (CUSHION_DEPTH / 2)) + Vec3(0, 0.5f, 0);
    Object& object = b.Box(table, "Cushion", centre, half, "Wall", CUSHION_BOUNCE, CUSHION_FRICTION);
    Guard(object, cue, centre, half * 2.0f, c.cloth);
    // Each jaw: a thin box whose face runs from the end of the nose back to the end of the cushion's back.
    float cutFrom = c.cornerFrom ? CORNER_JAW : MIDDLE_JAW, cutTo = c.cornerTo ? CORNER_JAW : MIDDLE_JAW;
    for (auto [end, outward, cut] : {std::tuple{c.from, -along, cutFrom}, std::tuple{c.to, along, cutTo}}) {
        Vec3 rear = end + outward * cut + back;
        Vec3 face = rear - end;
        float length = glm::length(face);
        Vec3 inside = glm::normalize(Vec3(-face.z, 0, face.x));
        if (glm::dot(inside, -outward) < 0)
            inside = -inside;
        BodyDesc jaw;
        jaw.shape = BodyShape::Box;
        jaw.position = (end + rear) * 0.5f + inside * (JAW_THICKNESS / 2) + Vec3(0, 0.5f, 0);
        jaw.rotation = glm::angleAxis(std::atan2(-face.z, face.x), Vec3(0, 1, 0));
        jaw.halfExtents = {length / 2, 0.5f, JAW_THICKNESS / 2};
        jaw.layer = b.world.Layer("Wall");
        jaw.bounce = CUSHION_BOUNCE;
        jaw.friction = CUSHION_FRICTION;
        b.world.Create(jaw);
    }
    // Drawn as one piece, its nose towards the cloth: the mesh's cuts are shares of the back's length.
    float length = nose + cutFrom + cutTo;
    Object& look = table.AddChild("CushionLook");
    look.SetPosition((c.from - along * cutFrom + c.to + along * cutTo) * 0.5f + back * 0.5f + Vec3(0, 0.5f, 0));
    look.SetRotation(LookRotation(c.cloth));
    bool fromOnLeft = glm::dot(look.Rotation() * Vec3(1, 0, 0), along) > 0;
    auto share = [&](float cut) { return std::to_string(static_cast<int>(std::lround(cut / length * 1000))); };
    auto& renderer = look.AddComponent<MeshRenderer3D>();
    renderer.mesh = "cushion:" + share(fromOnLeft ? cutFrom : cutTo) + ":" + share(fromOnLeft ? cutTo : cutFrom);
    renderer.meshScale = {length, 1, CUSHION_DEPTH};
    renderer.material = Look("cushion", 0x0E6B3A);
}

void BuildCushions(Builder& b, Object& table, CueController& cue) {
    float corner = MOUTH / std::sqrt(2.0f); // the nose ends back from each corner
    float middle = MOUTH / 2;               // half the middle mouth
    for (float side : {-1.0f, 1.0f}) {
        for (float end : {-1.0f, 1.0f})
            BuildCushion(b, table, cue,
                         {{end * middle, 0, side * HALF_WIDTH},
                          {end * (HALF_LENGTH - corner), 0, side * HALF_WIDTH},
                          {0, 0, -side},
                          false,
                          true});
        BuildCushion(b, table, cue,
                     {{side * HALF_LENGTH, 0, -(HALF_WIDTH - corner)},
                      {side * HALF_LENGTH, 0, HALF_WIDTH - corner},
                      {-side, 0, 0},
                      true,
                      true});
    }
    // What keeps balls in whatever happens: tall walls round the frame and a lid, none of them drawn.
    for (float side : {-1.0f, 1.0f}) {
        b.Box(table, "Fence", {side * (HALF_LENGTH + 2.5f), 2, 0}, {0.5f, 2.5f, HALF_WIDTH + 3}, "Wall", 0.5f, 0);
        b.Box(table, "Fence", {0, 2, side * (HALF_WIDTH + 2.5f)}, {HALF_LENGTH + 3, 2.5f, 0.5f}, "Wall", 0.5f, 0);
    }
    b.Box(table, "Lid", {0, 3.5f, 0}, {HALF_LENGTH + 3, 0.5f, HALF_WIDTH + 3}, "Wall", 0.3f, 0);
}

Object& Visual(Object& parent, const std::string& name, Vec3 centre, Vec3 size, const std::string& mesh,
               Material3D look) {
    Object& object = parent.AddChild(name);
    object.SetPosition(centre);
    auto& renderer = object.AddComponent<MeshRenderer3D>();
    renderer.mesh = mesh;
    renderer.meshScale = size;
    renderer.material = look;
    return object;
}

// The wooden frame round the cushions, cut away at the pockets, with its diamonds; drawn only, the fences hold.
void BuildRails(Object& table) {
    Material3D wood = Look("wood", 0x8A4A22);
    constexpr float inner = 1, width = 1.7f, height = 1.1f;
    float longFrom = MOUTH / 2 + 0.2f, longTo = HALF_LENGTH - 0.7f;
    for (float side : {-1.0f, 1.0f}) {
        for (float end : {-1.0f, 1.0f})
            Visual(table, "Rail", {end * (longFrom + longTo) / 2, height / 2, side * (HALF_WIDTH + inner + width / 2)},
                   {longTo - longFrom, height, width}, "rail", wood);
        Visual(table, "Rail", {side * (HALF_LENGTH + inner + width / 2), height / 2, 0},
               {width, height, 2 * (HALF_WIDTH - 0.7f)}, "rail", wood);
        // The corners behind the corner pockets: two strips meeting round each pocket's back, clear of its hole.
        float outerX = HALF_LENGTH + inner + width, outerZ = HALF_WIDTH + inner + width;
        for (float end : {-1.0f, 1.0f}) {
            Visual(table, "RailCorner", {side * (longTo + outerX) / 2, height / 2, end * (outerZ - 0.8f)},
                   {outerX - longTo, height, 1.6f}, "rail", wood);
            Visual(table, "RailCorner", {side * (outerX - 0.8f), height / 2, end * (HALF_WIDTH - 0.7f + outerZ) / 2},
                   {1.6f, height, outerZ - (HALF_WIDTH - 0.7f)}, "rail", wood);
        }
        // The middle pockets' backs.
        Visual(table, "RailMiddle", {0, height / 2, side * (HALF_WIDTH + inner + width / 2 + 0.45f)},
               {2 * longFrom, height, width - 0.9f}, "rail", wood);
    }
    Material3D ivory = Look("unlit", 0xF3E6C8);
    for (float side : {-1.0f, 1.0f}) {
        for (float x : {-10.5f, -7.0f, -3.5f, 3.5f, 7.0f, 10.5f})
            Visual(table, "Diamond", {x, height + 0.003f, side * (HALF_WIDTH + inner + width / 2)}, {0.28f, 1, 0.28f},
                   "quad", ivory)
                .SetRotation(glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0)));
        for (float z : {-3.5f, 0.0f, 3.5f})
            Visual(table, "Diamond", {side * (HALF_LENGTH + inner + width / 2), height + 0.003f, z}, {0.28f, 1, 0.28f},
                   "quad", ivory)
                .SetRotation(glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0)));
    }
    // The ground round the table, so the view never ends in nothing.
    Visual(table, "Floor", {0, -2.5f, 0}, {140, 0.2f, 90}, "box", Look("lit", 0x2A1712));
}

void BuildPockets(Object& table, CueController& cue, TargetsAI& targets, TablePhysics& physics) {
    struct Spot {
        Vec3 centre;
        Vec3 half;
        Vec3 aim;
        Vec3 run; // the rail's direction under the table
    };
    float reach = MOUTH / std::sqrt(2.0f) / 2;
    const Spot spots[] = {
        {{-HALF_LENGTH - 0.3f, R, -HALF_WIDTH - 0.3f},
         {0.85f, 0.5f, 0.85f},
         {-HALF_LENGTH + reach, R, -HALF_WIDTH + reach},
         {1, 0, 0}},
        {{0, R, -HALF_WIDTH - 0.45f}, {MOUTH / 2, 0.5f, 0.5f}, {0, R, -HALF_WIDTH + 0.1f}, {1, 0, 0}},
        {{HALF_LENGTH + 0.3f, R, -HALF_WIDTH - 0.3f},
         {0.85f, 0.5f, 0.85f},
         {HALF_LENGTH - reach, R, -HALF_WIDTH + reach},
         {-1, 0, 0}},
        {{-HALF_LENGTH - 0.3f, R, HALF_WIDTH + 0.3f},
         {0.85f, 0.5f, 0.85f},
         {-HALF_LENGTH + reach, R, HALF_WIDTH - reach},
         {1, 0, 0}},
        {{0, R, HALF_WIDTH + 0.45f}, {MOUTH / 2, 0.5f, 0.5f}, {0, R, HALF_WIDTH - 0.1f}, {1, 0, 0}},
        {{HALF_LENGTH + 0.3f, R, HALF_WIDTH + 0.3f},
         {0.85f, 0.5f, 0.85f},
         {HALF_LENGTH - reach, R, HALF_WIDTH - reach},
         {-1, 0, 0}},
    };
    int id = 1;
    for (auto& spot : spots) {
        Object& object = table.AddChild("Pocket_" + std::to_string(id));
        object.SetPosition(spot.centre);
        auto& pocket = object.AddComponent<HolleController>();
        pocket.id = id++;
        pocket.cueController = &cue;
        pocket.physics = &physics;
        object.AddComponent<AudioSource>().clip = AudioClip{"sounds/pocket.wav"};
        // A ball is taken once it is past the cushion line into the mouth, not as it runs along the cushion by it.
        pocket.mouthHalfSize = spot.half - Vec3(POCKET_LIP, 0, POCKET_LIP);
        // Down under the mouth, then along under the rail: room for every ball of the rack.
        Vec3 below = Vec3(spot.centre.x, -1.2f, spot.centre.z);
        pocket.nodes = {spot.centre, below, below + spot.run * 11.0f};
        // The hole, on the cloth under the mouth.
        bool corner = spot.half.x > 0.8f;
        Vec3 hole = corner ? Vec3(spot.centre.x - 0.05f * glm::sign(spot.centre.x), 0.006f,
                                  spot.centre.z - 0.05f * glm::sign(spot.centre.z))
                           : Vec3(0, 0.006f, spot.centre.z + 0.05f * glm::sign(spot.centre.z));
        Visual(table, "PocketHole", hole, Vec3(corner ? 1.55f : 1.4f), "pocket", Look("pocket", 0x050505));
        // The leather drop round the hole, from the mouth back to the rail, where the cloth would show between
        // the jaws and the wood.
        float sx = glm::sign(spot.centre.x), sz = glm::sign(spot.centre.z);
        Vec3 from = corner ? Vec3(sx * 13.5f, 0, sz * 6.5f) : Vec3(-0.95f, 0, sz * 7.2f);
        Vec3 to = corner ? Vec3(sx * 15.7f, 0, sz * 8.7f) : Vec3(0.95f, 0, sz * 8.95f);
        Vec3 size = glm::abs(to - from);
        Visual(table, "PocketDrop", (from + to) * 0.5f + Vec3(0, 0.004f, 0), {size.x, 1, size.z}, "quad",
               Look("lit", 0x24160f));
        targets.targets.push_back(spot.aim);
    }
}

BallController& BuildBall(Builder& b, Object& parent, Object& reflections, int id, TablePhysics& physics) {
    Object& object = parent.AddChild("Ball_" + std::to_string(id));
    auto& body = object.AddComponent<BodyInitializer>();
    body.physics = &physics;
    body.bodyMass = BALL_MASS;
    body.description.shape = BodyShape::Sphere;
    body.description.radius = R;
    body.description.layer = b.world.Layer(id == 0 ? "MainBall" : "Ball");
    body.description.bounce = BALL_BOUNCE;
    body.description.drag = AIR_DRAG;
    body.description.angularDrag = AIR_ANGULAR_DRAG;
    body.description.friction = BALL_FRICTION;
    body.description.tag = BALL_TAG + static_cast<std::uint64_t>(id);
    auto& ball = object.AddComponent<BallController>();
    ball.id = id;
    // A ball's click, louder the harder the contact.
    object.AddComponent<AudioSource>().clip = AudioClip{"sounds/coin_hit.wav"};
    auto& look = object.AddComponent<MeshRenderer3D>();
    look.mesh = "sphere";
    look.meshScale = Vec3(2 * R);
    look.material = Look("ball", 0xFFFFFF, "ball:" + std::to_string(id));
    look.material.gloss = 0.9f;
    // Its reflection in the polished cloth: faint, and gone within two radii below the surface.
    Object& mirrored = reflections.AddChild("Reflaction_" + std::to_string(id));
    auto& image = mirrored.AddComponent<MeshRenderer3D>();
    image.mesh = "sphere";
    image.meshScale = Vec3(2 * R, -2 * R, 2 * R);
    image.material = Look("reflection", 0xFFFFFF, "ball:" + std::to_string(id));
    image.material.color.a = 0.32f;
    image.material.gloss = 2 * R;
    mirrored.SetLayer(b.world.Layer(REFLECTIONS_LAYER));
    ball.ballReflaction = &mirrored;
    return ball;
}

// A curve through the points, straight between them.
AnimationCurve Straight(const std::vector<glm::vec2>& points) {
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto slope = [&](std::size_t a, std::size_t b) {
            return (points[b].y - points[a].y) / (points[b].x - points[a].x);
        };
        float in = i > 0 ? slope(i - 1, i) : 0, out = i + 1 < points.size() ? slope(i, i + 1) : 0;
        keys.push_back({points[i].x, points[i].y, in, out});
    }
    return AnimationCurve(keys);
}

// The high score is a player's best level, 0 to 10, from the best balance the player has reached: a balance of
// 500 (every new player's) is level 0 and the first win, 520, is level 1; each level after takes more (600, 800,
// 1200 ...) up to the ten of the largest balance, a million. The curve's time is the balance's share of a million.
constexpr int HIGH_SCORE_TOP = 10;
const std::vector<glm::vec2> HIGH_SCORE_STEPS = {
    {0, 0},         {0.00051f, 0.1f}, {0.0006f, 0.2f}, {0.0008f, 0.3f}, {0.0012f, 0.4f}, {0.002f, 0.5f},
    {0.005f, 0.6f}, {0.01f, 0.7f},    {0.05f, 0.8f},   {0.2f, 0.9f},    {1, 1},
};

LineRenderer3D& Line(Object& parent, const std::string& name, std::uint32_t colour, float width) {
    auto& line = parent.AddChild(name).AddComponent<LineRenderer3D>();
    line.color = Color::Rgb(colour, 0.9f);
    line.width = width;
    return line;
}

} // namespace

namespace {

// The shell outlives the scene; a fresh copy of the scene hands it its new objects.
Pool::GameManager& Shell(Scene& scene) {
    if (Pool::GameManager* shell = Pool::GameManager::Instance)
        return *shell;
    Object& shellObject = scene.CreateObject("PoolShell");
    auto& shell = shellObject.AddComponent<Pool::GameManager>();
    KeepAcrossScenes(shellObject);
    Pool::GameManager::Instance = &shell;
    return shell;
}

// The match's settings and screens, the relay with its messenger, and the computer players with the scripted one.
ServerMessenger& AddMatchAndPlayers(Scene& scene, PoolTable& result, Object& match) {
    result.rules = &match.AddComponent<Pool::GameRulesHandler>();
    result.ui = &match.AddComponent<Pool::UIManager>();

    Object& server = scene.CreateObject("Server");
    result.relay = &server.AddComponent<ServerController>();
    auto& messenger = server.AddComponent<ServerMessenger>();
    result.relay->serverMessenger = &messenger;
    result.computer = &server.AddComponent<LogicAI>();
    // The kit's lobby belongs to a networked start, which the pool table doesn't offer: it sleeps here, and the
    // shell's own mode starts name the sides.
    server.AddComponent<MasterServerGUI>().SetEnabled(false);
    auto& targets = server.AddComponent<TargetsAI>();
    result.computer->targetsAI = &targets;
    Object& autoplayObject = scene.CreateObject("Autoplay");
    result.autoplay = &autoplayObject.AddComponent<LogicAI>();
    result.autoplay->targetsAI = &targets;
    result.autoplay->playsForLocalPlayer = true;
    result.secondAutoplay = &autoplayObject.AddComponent<LogicAI>();
    result.secondAutoplay->targetsAI = &targets;
    result.scripted = &autoplayObject.AddComponent<ScriptedPlayer>();
    result.scripted->forLocalPlayer = result.autoplay;
    result.scripted->forSecondPlayer = result.secondAutoplay;
    result.scripted->SetEnabled(ScriptedPlayer::requested);
    return messenger;
}

// The cloth the balls roll on: an endless plane for the physics, a slab for the eye.
void AddCloth(Builder& b, Object& table) {
    BodyDesc cloth;
    cloth.shape = BodyShape::Plane;
    cloth.layer = b.world.Layer("Graund");
    cloth.bounce = CLOTH_BOUNCE;
    cloth.friction = CLOTH_FRICTION;
    b.world.Create(cloth);
    // The slab ends at the rails' outer edge, so no cloth shows round the wooden frame.
    Visual(table, "Cloth", {0, -0.5f, 0}, {2 * (HALF_LENGTH + 2.7f), 1, 2 * (HALF_WIDTH + 2.7f)}, "cloth",
           Look("cloth", 0x0B7A43));
    b.Box(table, "Canvas", {0, -0.05f, 0}, {HALF_LENGTH, 0.05f, HALF_WIDTH}, "Canvas", 0, 0);
    BuildRails(table);
}

// The rack, the cue with its cushions and pockets, and where the cue ball may be placed.
CueController& AddCueAndRack(Builder& b, Object& table, Object& cueObject, TablePhysics& physics, TargetsAI& targets) {
    Object& balls = table.AddChild("Balls");
    std::array<BallController*, 16> rack{};
    Object& reflections = table.AddChild("BallsReflaction");
    for (int id = 0; id < 16; ++id)
        rack[id] = &BuildBall(b, balls, reflections, id, physics);

    cueObject.AddComponent<AudioSource>().clip = AudioClip{"sounds/striker_hit.wav"};
    auto& cue = cueObject.AddComponent<CueController>();
    BuildCushions(b, table, cue);
    cue.ballRadius = R;
    cue.followAndDrawLimit = FOLLOW_AND_DRAW_LIMIT;
    cue.ballsDistance = RACK_GAP;
    cue.mainBallPoint = {HEAD_SPOT, R, 0};
    cue.firstBallPoint = {FOOT_SPOT, R, 0};
    cue.startBallControllers = rack;
    cue.physics = &physics;
    for (int id = 0; id < 16; ++id)
        cue.deltaPositions[id] = RACK[id];
    BuildPockets(table, cue, targets, physics);
    Object& centre = table.AddChild("CentrePoint");
    centre.SetPosition({0, R + 0.5f, 0});
    cue.centerPoint = &centre;
    // Before the break the cue ball stays behind the head string; later it may go anywhere on the cloth.
    cue.StartCube.position = {(-HALF_LENGTH + HEAD_SPOT) / 2, R, 0};
    cue.StartCube.lossyScale = cue.StartCube.localScale = {HEAD_SPOT + HALF_LENGTH, PLACEMENT_HEIGHT, 2 * HALF_WIDTH};
    cue.MoveCube.position = {0, R, 0};
    cue.MoveCube.lossyScale = cue.MoveCube.localScale = {2 * HALF_LENGTH, PLACEMENT_HEIGHT, 2 * HALF_WIDTH};
    return cue;
}

// The cue's pivot, elevation and stick, the ghost ball, the aim lines and the cue's state machine.
void AddCueLooks(Object& table, Object& cueObject, CueController& cue) {
    Object& pivot = cueObject.AddChild("CuePivot");
    cue.cuePivot = &pivot;
    Object& vertical = pivot.AddChild("VerticalControl");
    cue.verticalControl = &vertical;
    Object& stick = vertical.AddChild("CueStick");
    stick.SetLocalPosition({0, 0, -R});
    auto& stickLook = stick.AddComponent<MeshRenderer3D>();
    stickLook.mesh = "cue";
    stickLook.material = Look("wood", 0xC8955A);
    cue.cueRotation = &stick;

    Object& ghost = table.AddChild("GhostBall");
    auto& ghostLook = ghost.AddComponent<MeshRenderer3D>();
    ghostLook.mesh = "sphere";
    ghostLook.meshScale = Vec3(2 * R);
    ghostLook.material = Look("ghost", 0xFFFFFF);
    cue.collisionSphere = &ghost;
    cue.firstCollisionLine = &Line(table, "AimLine", 0xFFFFFF, 0.05f);
    // The ring that tells a ball in hand: gold, a little wider than the aim lines.
    auto& inHand = table.AddChild("BallInHand").AddComponent<BallInHandMark>();
    inHand.cueController = &cue;
    inHand.ring = &Line(table, "BallInHandRing", 0xF9C23C, 0.07f);
    cue.secondCollisionLine = &Line(table, "CueBallLine", 0xFFFFFF, 0.04f);
    cue.ballCollisionLine = &Line(table, "ObjectBallLine", 0xFFD54A, 0.05f);

    auto& fsm = cueObject.AddComponent<CueFSMController>();
    fsm.cueController = &cue;
    cue.cueFSMController = &fsm;
}

// The elevation, the power bar and the spin.
void AddCueControls(Object& table, CueController& cue) {
    Object& controls = table.AddChild("CueControls");
    auto& elevation = controls.AddComponent<CueForce>();
    elevation.disableIfNotTouchScreen = false;
    elevation.minValue = ELEVATION_MIN;
    elevation.maxValue = ELEVATION_MAX;
    elevation.cueForceValue = elevation.startValue = ELEVATION_MIN;
    elevation.cueController = &cue;
    cue.cueVerticalControll = &elevation;
    auto& power = controls.AddChild("PowerBar").AddComponent<CueForce>();
    power.minValue = 0;
    power.maxValue = 1;
    power.cueForceValue = power.startValue = 0;
    power.cueController = &cue;
    auto& spin = controls.AddComponent<BallPivotController>();
    spin.cueController = &cue;
    cue.cueBallPivot = &spin;
}

// The two views: straight down over the whole table, and behind the cue looking along the aim.
void AddCameras(Object& table, CueController& cue, PhysicsWorld3D& world) {
    // The top view frames the whole table, rails and pockets, between the power bar on the left (up to 84 px of
    // the 960) and the spin and camera column on the right (from 848 px): half the view's height is 14.3 units,
    // and the view sits 0.6 units to the right so the table centres on the space between.
    Object& top = table.AddChild("TopCamera");
    top.SetPosition({0.6f, 40, 0});
    top.SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0)));
    auto& topCamera = top.AddComponent<Camera3D>();
    topCamera.orthographic = true;
    topCamera.orthographicSize = 14.3f;
    // Straight down, each ball covers its own reflection whole: the top view does not draw them.
    topCamera.cullingMask = ~(1u << world.Layer(REFLECTIONS_LAYER));
    cue.camera2D = &topCamera;
    Object& orbit = cue.cuePivot->AddChild("CameraOrbit");
    auto& orbitControl = orbit.AddComponent<Camera3DController>();
    orbitControl.cueController = &cue;
    Object& rotator = orbit.AddChild("CameraPitch");
    rotator.SetLocalRotation(glm::angleAxis(glm::radians(orbitControl.rotation), Vec3(1, 0, 0)));
    orbitControl.rotator = &rotator;
    Object& eye = rotator.AddChild("Camera3D");
    eye.SetLocalPosition({0, 0, -21});
    auto& perspective = eye.AddComponent<Camera3D>();
    perspective.fieldOfView = 42;
    cue.camera3D = &perspective;
    cue.cameraCircularSlider = &orbit;
}

// The referee with both players' panels, and the screens' own two panels.
Cuewright::GameManager& AddReferee(Object& table, Object& match, PoolTable& result, CueController& cue) {
    Object& refereeObject = table.AddChild("Referee");
    auto& referee = refereeObject.AddComponent<Cuewright::GameManager>();
    result.referee = &referee;
    referee.cueController = &cue;
    referee.maxHighScore = HIGH_SCORE_TOP;
    referee.highScoreCurve = Straight(HIGH_SCORE_STEPS);
    referee.profileLeft = &refereeObject.AddChild("ProfileLeft").AddComponent<Profile>();
    referee.profileRight = &refereeObject.AddChild("ProfileRight").AddComponent<Profile>();
    result.ui->myProfile = &match.AddChild("MyProfileUI").AddComponent<Profile>();
    result.ui->otherProfile = &match.AddChild("OtherProfileUI").AddComponent<Profile>();
    return referee;
}

} // namespace

PoolTable BuildPoolTable(Scene& scene, std::unique_ptr<PhysicsWorld3D> worldOwner) {
    PoolTable result;
    PhysicsWorld3D& world = *worldOwner;
    Builder b{scene, world};
    result.shell = &Shell(scene);

    Object& physicsObject = scene.CreateObject("Physics");
    result.physics = &physicsObject.AddComponent<TablePhysics>(std::move(worldOwner));
    result.physics->ballRadius = R;
    result.physics->cloth = {CLOTH_SLIDING_FRICTION * GRAVITY, ROLLING_RESISTANCE * GRAVITY, SPIN_DECELERATION};

    Object& match = scene.CreateObject("Match");
    ServerMessenger& messenger = AddMatchAndPlayers(scene, result, match);

    // The table wakes when a mode starts.
    Object& table = scene.CreateObject("PoolTable");
    table.SetActive(false);
    result.table = &table;
    AddCloth(b, table);

    Object& cueObject = table.AddChild("Cue");
    // The cue's frame faces the rack, so the break's aim is straight ahead.
    cueObject.SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
    CueController& cue = AddCueAndRack(b, table, cueObject, *result.physics, *result.computer->targetsAI);
    result.cue = &cue;
    AddCueLooks(table, cueObject, cue);
    AddCueControls(table, cue);
    AddCameras(table, cue, world);
    result.referee = &AddReferee(table, match, result, cue);
    messenger.cueController = &cue;
    result.scripted->cueController = &cue;
    return result;
}

void StartPoolTable(PoolTable& table) {
    table.shell->Rebind(table.table, table.cue, table.ui, table.rules, table.relay);
}

} // namespace Vantoro::Scenes
