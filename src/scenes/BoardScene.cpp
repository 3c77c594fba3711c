#include "scenes/BoardScene.h"

#include "carrom/CarromBoard.h"
#include "carrom/CarromMenHandler.h"
#include "carrom/CarromMenPlacement.h"
#include "carrom/CoinCollisionAudio.h"
#include "carrom/CoinTumble.h"
#include "carrom/Friction2D.h"
#include "carrom/PocketDetector.h"
#include "carrom/StrikerControls.h"
#include "carrom/StrikerHandler.h"
#include "carrom/TransformSync.h"
#include "carrom/ai/AIController.h"
#include "core/Constants.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "match/GameBoardLink.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "screens/ScreensBoardLink.h"
#include "screens/UiManager.h"

#include <algorithm>
#include <string>

namespace Vantoro::Scenes {

using namespace Carrom;

namespace {

// Seconds. The board's physics steps a hundred times a second. A full-force striker (38 units/s) then moves 0.38 a
// step; it is swept against everything it meets, and the pockets catch only pieces slower than that (12 units/s a
// coin, 6 the striker), which move a third of a pocket's mouth a step.
constexpr Seconds FIXED_STEP = 0.01;

// Board units. The cushions' inner faces; the striker has to fit between a baseline and the cushion behind it.
constexpr float CUSHION_FACE = 4.2f;
// Board units. Thick cushions, so that nothing that reaches them in one step can pass them.
constexpr float CUSHION_THICKNESS = 1;

// Mass units. The striker is about twice a coin, so that it drives a coin on and rolls on after it.
constexpr float STRIKER_MASS = 3.2f;
constexpr float PIECE_MASS = 1.5f;
// Bounciness: pieces keep 0.9 of their closing speed off each other and off the cushions, and pairs closing slower
// than 0.1 units/s do not bounce, so that resting pieces stay put. A livelier cushion than a real one's, because the
// pieces slide on a board this small for only a couple of seconds.
constexpr float PIECE_BOUNCE = 0.9f;
constexpr float CUSHION_BOUNCE = 0.9f;
constexpr float RESTITUTION_THRESHOLD = 0.1f;
// How the pieces slow: a sliding friction of 0.8 (a steady 0.8 × 9.81 = 7.85 units/s²) and a drag of 0.5 a second,
// which takes most off the fastest pieces. Together they stop a full shot, and the coins it sends off faster than
// itself, within 2.3 s, inside the shooter's 2.8 s wait for the board to rest.
constexpr float FRICTION = 0.8f;
constexpr float DRAG = 0.5f;
// The force of a full pull through one step of 0.01 s: 38 units/s for mass 3.2. A full shot runs about 3.5 lengths
// of the board (29 units straight up and down between the cushions), as on a real board; since the force goes with
// the square of the pull, half a pull is a quarter of it, 9.5 units/s, which still runs 4 units, past the centre from
// the baseline, and the shortest armed pull nudges the striker 0.8.
constexpr float FULL_FORCE = 12160;
// Board units: a pull this long is a full-strength shot; it is a quarter of the design screen's height (240 of its
// 960 pixels, over a board drawn 50 pixels to the unit). At a tenth of it or less nothing is shot.
constexpr float MAX_SLING = 4.8f;
constexpr float DEAD_ZONE = 0.1f;
// Board units: the striker's touch target, larger than the striker so that a fingertip (about 44 design pixels)
// finds it wherever it lands on the striker's picture.
constexpr float STRIKER_TOUCH_RADIUS = 0.5f;

// Board units. The pockets' centres, and their triggers: a coin drops once its centre is within 0.15 + 0.2541 of a
// pocket's centre, just inside the pocket's drawn rim (0.36); the striker, which is larger, only well inside it.
constexpr float POCKET = 3.85f;
constexpr float POCKET_RADIUS = 0.15f;
constexpr float STRIKER_POCKET_RADIUS = 0.05f;

// The start pattern: six coins in the first of two rings, a hair more than a coin's diameter (0.5082) apart, so
// that the pieces start close but untouched and a break spreads them evenly.
constexpr int FIRST_RING = 6;
constexpr int RINGS = 2;
constexpr float RING_SPACING = 0.52f;

// Board units. The computer's baseline strip: where the striker's centre can stand on the computer's baseline. Its
// searches take the point where a line meets the strip for the striker's place, so a longer strip would plan shots
// from places the striker cannot reach.
constexpr float WALKER_HALF_LENGTH = Constants::STRIKER_X_EXTENT;
constexpr float WALKER_THICKNESS = 0.02f;

// Board units: the camera shows a little more than the board's ten, so the frame's edge never touches the screen's.
constexpr float BOARD_VIEW_HALF_HEIGHT = 5.4f;
// Board units: the board's side, and its shadow's side and drop (the art's own proportions).
constexpr float BOARD_SIDE = 10;
constexpr float BOARD_SHADOW_SIDE = 12;
constexpr float BOARD_SHADOW_DROP = 0.1f;
// A piece's shadow is 1.35 times its size, a quarter of its radius right and a third of it down: the light comes
// from the top left, as in all the art.
constexpr float SHADOW_SCALE = 1.35f;
constexpr float SHADOW_RIGHT = 0.25f;
constexpr float SHADOW_DOWN = 0.33f;
// The halo under a waiting striker is twice its radius.
constexpr float HALO_SCALE = 2;
// Board units: the aim arrow's length at size 1 (a full pull is 1.512) and its thickness.
constexpr float ARROW_LENGTH = 1.6f;
constexpr float ARROW_THICKNESS = 0.42f;

// Drawing order, bottom up.
constexpr int ORDER_BOARD_SHADOW = -1;
constexpr int ORDER_BOARD = 0;
constexpr int ORDER_IN_POCKET = 1;
constexpr int ORDER_SHADOW = 2;
constexpr int ORDER_HALO = 3;
constexpr int ORDER_PIECE = 4;
constexpr int ORDER_STRIKER = 5;
constexpr int ORDER_ARROW = 6;

// A piece in a pocket is seen in the pocket's shade.
const Color IN_POCKET = Color::Rgb(0x8a7a70);
const Color INVALID_HALO = Color::Rgb(0xe8261e, 0.9f);
const Color AIM_RING = Color::Rgb(0xffd65a, 0.75f);

// The layers, by number. The pockets' numbers are those the striker's pocketing reads to pick a list.
enum BoardLayer {
    CARROM_MEN = 8,
    STRIKER = 9,
    CARROM_BOARD = 10,
    POCKETS = 11,
    STRIKER_POCKETS = 12,
    AI_POCKETS = 13,
    AI_WALKER = 14
};

const BoardLayers LAYERS{.carromMen = CARROM_MEN,
                         .striker = STRIKER,
                         .carromBoard = CARROM_BOARD,
                         .pockets = POCKETS,
                         .strikerPockets = STRIKER_POCKETS,
                         .aiPockets = AI_POCKETS,
                         .aiWalker = AI_WALKER};

// The four corners, in the order of every pocket list and of the computer's quadrants.
const Vec2 CORNERS[] = {{-POCKET, POCKET}, {POCKET, POCKET}, {POCKET, -POCKET}, {-POCKET, -POCKET}};

const AudioClip COIN_HIT{"sounds/coin_hit.wav"};
const AudioClip STRIKER_HIT{"sounds/striker_hit.wav"};
const AudioClip WALL_HIT{"sounds/coin_wall.wav"};
const AudioClip POCKET_DROP{"sounds/pocket.wav"};
const AudioClip QUEEN_DROP{"sounds/queen_pocket.wav"};

constexpr int PUCK_DESIGNS = 6;

SpriteRenderer& AddSprite(Object& parent, const std::string& name, const std::string& image, Vec2 size, int order,
                          Color color = {}) {
    auto& sprite = parent.AddChild(name).AddComponent<SpriteRenderer>();
    sprite.image = image;
    sprite.size = size;
    sprite.order = order;
    sprite.color = color;
    return sprite;
}

// A piece's face with its shadow below it, and the copy of the face shown in a pocket.
struct PieceLook {
    Object* sprite = nullptr;
    SpriteRenderer* face = nullptr;
    SpriteRenderer* onPot = nullptr;
    Object* shadow = nullptr;
    Vec2 shadowOffset{0};
};

PieceLook AddLook(Object& piece, const std::string& image, float radius, int order) {
    PieceLook look;
    float side = 2 * radius;
    look.sprite = &piece.AddChild("Sprite");
    look.shadow = &AddSprite(*look.sprite, "Shadow", "carrom/shadow.svg", {side * SHADOW_SCALE, side * SHADOW_SCALE},
                             ORDER_SHADOW)
                       .GetObject();
    look.face = &AddSprite(*look.sprite, "Face", image, {side, side}, order);
    look.onPot = &AddSprite(piece, "OnPot", image, {side, side}, ORDER_IN_POCKET, IN_POCKET);
    look.onPot->SetEnabled(false);
    look.shadowOffset = {SHADOW_RIGHT * radius, -SHADOW_DOWN * radius};
    return look;
}

Rigidbody2D& AddBody(Object& object, float radius, float mass) {
    auto& body = object.AddComponent<Rigidbody2D>();
    body.SetMass(mass);
    auto& collider = object.AddComponent<CircleCollider2D>();
    collider.SetRadius(radius);
    collider.SetMaterial({0, PIECE_BOUNCE});
    body.SetLinearDrag(DRAG);
    // The board's only friction.
    object.AddComponent<Friction2D>().frictionCoeff = FRICTION;
    object.AddComponent<CoinTumble>();
    object.AddComponent<TransformSync>();
    object.AddComponent<AudioSource>();
    return body;
}

CarromMenHandler& MakePiece(CarromBoard& board, Object& parent, const std::string& name, CarromMenColor color) {
    Object& piece = parent.AddChild(name);
    piece.SetTag(std::string(Constants::CARROM_MAN_TAG));
    piece.SetLayer(CARROM_MEN);
    AddBody(piece, Constants::PUCK_RADIUS, PIECE_MASS);
    auto& audio = piece.AddComponent<CoinCollisionAudio>();
    audio.audioClips = {COIN_HIT, STRIKER_HIT, WALL_HIT};
    std::string image = color == CarromMenColor::RED ? "carrom/pucks/queen.svg" : board.PuckPicture(0, color);
    PieceLook look = AddLook(piece, image, Constants::PUCK_RADIUS, ORDER_PIECE);
    auto& handler = piece.AddComponent<CarromMenHandler>();
    handler.board = &board;
    handler.sprite = look.sprite;
    handler.puckSpriteRenderer = look.face;
    handler.puckOnPot = look.onPot;
    handler.shadowTransform = look.shadow;
    handler.shadowOffset = look.shadowOffset;
    return handler;
}

StrikerHandler& MakeStriker(CarromBoard& board, UiManager* screens, StrikerControls& controls,
                            CarromMenPlacement& placement, Object& parent) {
    Object& striker = parent.AddChild("Striker");
    striker.SetTag(std::string(Constants::STRIKER_TAG));
    striker.SetLayer(STRIKER);
    auto& body = AddBody(striker, Constants::STRIKER_RADIUS, STRIKER_MASS);
    // Swept against the coins too, so that a full-force striker meets a coin where they touch instead of sinking a
    // step's travel into it, which would bend every oblique hit.
    body.SetContinuous(true);
    auto& touch = striker.AddComponent<CircleCollider2D>();
    touch.SetRadius(STRIKER_TOUCH_RADIUS);
    touch.SetQueryOnly(true);
    auto& audio = striker.AddComponent<CoinCollisionAudio>();
    audio.audioClips = {STRIKER_HIT, STRIKER_HIT, WALL_HIT};

    float halo = 2 * Constants::STRIKER_RADIUS * HALO_SCALE;
    auto& valid = AddSprite(striker, "Halo", "carrom/striker_glow.svg", {halo, halo}, ORDER_HALO);
    auto& invalid =
        AddSprite(striker, "HaloInvalid", "carrom/striker_glow.svg", {halo, halo}, ORDER_HALO, INVALID_HALO);
    invalid.GetObject().SetActive(false);
    PieceLook look = AddLook(striker, "carrom/strikers/striker_0.svg", Constants::STRIKER_RADIUS, ORDER_STRIKER);

    auto& handler = striker.AddComponent<StrikerHandler>();
    handler.board = &board;
    handler.strikerValidHalo = valid.GetObject();
    handler.strikerNotValidHalo = invalid.GetObject();
    handler.sprites = look.sprite;
    handler.strikerSpriteRenderer = look.face;
    handler.strikerOnPot = look.onPot;
    handler.shadowTransform = look.shadow;
    handler.shadowOffset = look.shadowOffset;

    auto& computer = striker.AddComponent<AIController>();
    computer.board = &board;
    computer.strikerControls = &controls;
    computer.carromMenPlacement = &placement;
    // The halo takes the glow colour of the table the match is played on.
    if (screens)
        screens->hUDScreenUI.strikerGlow = &valid;
    return handler;
}

void AddCushions(Object& board) {
    float span = 2 * (CUSHION_FACE + CUSHION_THICKNESS);
    float middle = CUSHION_FACE + CUSHION_THICKNESS / 2;
    const struct {
        std::string_view name;
        Vec2 centre, size;
    } CUSHIONS[] = {
        {Constants::CARROM_WALL_RIGHT, {middle, 0}, {CUSHION_THICKNESS, span}},
        {Constants::CARROM_WALL_LEFT, {-middle, 0}, {CUSHION_THICKNESS, span}},
        {Constants::CARROM_WALL_TOP, {0, middle}, {span, CUSHION_THICKNESS}},
        {Constants::CARROM_WALL_BOTTOM, {0, -middle}, {span, CUSHION_THICKNESS}},
    };
    Object& walls = board.AddChild("Cushions");
    for (const auto& cushion : CUSHIONS) {
        Object& wall = walls.AddChild(std::string(cushion.name));
        wall.SetTag(std::string(Constants::CARROMBOARD_WALLS_TAG));
        wall.SetLayer(CARROM_BOARD);
        wall.SetLocalPosition({cushion.centre.x, cushion.centre.y, 0});
        auto& box = wall.AddComponent<BoxCollider2D>();
        box.SetSize(cushion.size);
        box.SetMaterial({0, CUSHION_BOUNCE});
    }
}

std::vector<Weak<Object>> AddPockets(Object& board, const std::string& name, float radius, int layer, bool voiced) {
    std::vector<Weak<Object>> list;
    Object& set = board.AddChild(name);
    for (int i = 0; i < 4; ++i) {
        Object& pocket = set.AddChild(name + std::to_string(i));
        pocket.SetTag(std::string(Constants::POCKET_TAG));
        pocket.SetLayer(layer);
        pocket.SetLocalPosition({CORNERS[i].x, CORNERS[i].y, 0});
        auto& trigger = pocket.AddComponent<CircleCollider2D>();
        trigger.SetRadius(radius);
        trigger.SetTrigger(true);
        if (voiced) {
            pocket.AddComponent<AudioSource>().clip = POCKET_DROP;
            pocket.AddComponent<PocketDetector>().queenClip = QUEEN_DROP;
        }
        list.emplace_back(pocket);
    }
    return list;
}

void AddWalker(Object& board) {
    Object& walker = board.AddChild("AIWalker");
    walker.SetLayer(AI_WALKER);
    walker.SetLocalPosition({0, -Constants::STRIKER_DEFAULT_LOCAL_POSITION.y, 0});
    auto& strip = walker.AddComponent<BoxCollider2D>();
    strip.SetSize({2 * WALKER_HALF_LENGTH, WALKER_THICKNESS});
    strip.SetTrigger(true);
}

void AddArrow(Object& board, StrikerControls& controls) {
    Object& arrow = board.AddChild("DirectionArrow");
    auto& shaft = AddSprite(arrow, "Shaft", "carrom/aim_arrow.svg", {0, ARROW_THICKNESS}, ORDER_ARROW);
    float ring = 2 * Constants::STRIKER_RADIUS;
    auto& circle = AddSprite(arrow, "Ring", "carrom/striker_glow.svg", {ring, ring}, ORDER_HALO, AIM_RING);
    arrow.SetActive(false);
    controls.directionArrow = arrow;
    controls.arrowSprite = &shaft;
    controls.arrowSpriteCircle = &circle;
    controls.arrowLength = ARROW_LENGTH;
    controls.arrowThickness = ARROW_THICKNESS;
}

} // namespace

void SetBoardPhysics(Engine& engine) {
    Layers::Name(CARROM_MEN, std::string(Constants::CARROM_MEN_LAYER));
    Layers::Name(STRIKER, std::string(Constants::STRIKER_LAYER));
    Layers::Name(CARROM_BOARD, std::string(Constants::CARROM_BOARD_LAYER));
    Layers::Name(POCKETS, std::string(Constants::POCKET_MEN_LAYER));
    Layers::Name(STRIKER_POCKETS, "StrikerPockets");
    Layers::Name(AI_POCKETS, "AIPockets");
    Layers::Name(AI_WALKER, std::string(Constants::CARROM_AI_STRIKER_WALKER_LAYER));

    engine.Time().SetFixedDelta(FIXED_STEP);
    PhysicsWorld2D& world = engine.Physics2D();
    world.SetBounceCombine(Combine2D::Minimum);
    world.SetRestitutionThreshold(RESTITUTION_THRESHOLD);
    // The striker's pockets are for the striker, the coins' (both sets) for the coins.
    world.SetLayerCollision(CARROM_MEN, STRIKER_POCKETS, false);
    world.SetLayerCollision(STRIKER, POCKETS, false);
    world.SetLayerCollision(STRIKER, AI_POCKETS, false);
    // The strip is for the computer's queries only.
    for (int layer = 0; layer < LAYER_COUNT; ++layer)
        world.SetLayerCollision(AI_WALKER, layer, false);
}

BoardParts BuildBoard(Scene& scene, const BoardSetup& setup) {
    SetBoardPhysics(scene.GetEngine());
    BoardParts parts;

    Object& root = scene.CreateObject("CarromBoard");
    auto& board = root.AddComponent<CarromBoard>();
    board.match = setup.match;
    if (setup.screens) {
        auto& shown = root.AddComponent<ScreensBoardLink>();
        shown.screens = setup.screens;
        shown.effects = setup.effects;
        board.screens = &shown;
    }
    board.layers = LAYERS;
    board.drawComputerLines = setup.drawComputerLines;
    board.motion = {.deceleration = FRICTION * Constants::NORMAL_FORCE,
                    .drag = DRAG,
                    .cushionBounce = std::min(CUSHION_BOUNCE, PIECE_BOUNCE),
                    .transfer = (1 + PIECE_BOUNCE) * STRIKER_MASS / (STRIKER_MASS + PIECE_MASS),
                    .step = FIXED_STEP,
                    .fullForce = FULL_FORCE};
    for (int design = 0; design < PUCK_DESIGNS; ++design) {
        std::string stem = "carrom/pucks/puck_" + std::to_string(design);
        board.puckDesigns.push_back({stem + "_black.svg", stem + "_white.svg"});
    }
    parts.board = &board;

    auto& shadow = AddSprite(root, "BoardShadow", "carrom/boards/board_shadow.svg",
                             {BOARD_SHADOW_SIDE, BOARD_SHADOW_SIDE}, ORDER_BOARD_SHADOW);
    shadow.GetObject().SetLocalPosition({0, -BOARD_SHADOW_DROP, 0});
    auto& picture = root.AddComponent<SpriteRenderer>();
    picture.image = "carrom/boards/board_0.svg";
    picture.size = {BOARD_SIDE, BOARD_SIDE};
    picture.order = ORDER_BOARD;
    parts.picture = &picture;
    parts.shadow = &shadow;

    AddCushions(root);
    board.carromPockets = AddPockets(root, "Holes", POCKET_RADIUS, POCKETS, true);
    board.aiPockets = AddPockets(root, "HolesAI", POCKET_RADIUS, AI_POCKETS, false);
    board.carromStrikerPockets = AddPockets(root, "StrikerHoles", STRIKER_POCKET_RADIUS, STRIKER_POCKETS, true);
    AddWalker(root);

    Object& pieces = root.AddChild("CarromMen");
    auto& placement = root.AddComponent<CarromMenPlacement>();
    placement.board = &board;
    placement.carromMenParent = pieces;
    placement.firstLayerMenAmount = FIRST_RING;
    placement.maxLayers = RINGS;
    placement.centerRadius = RING_SPACING;
    placement.makePiece = [&board](Object& parent, const std::string& name, CarromMenColor color) -> CarromMenHandler& {
        return MakePiece(board, parent, name, color);
    };
    parts.placement = &placement;

    auto& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
    camera.surface = "boardSurface";
    camera.orthographicSize = BOARD_VIEW_HALF_HEIGHT;
    parts.camera = &camera;

    auto& controls = root.AddComponent<StrikerControls>();
    controls.board = &board;
    controls.strikerParent = root;
    controls.strikerSliders = setup.sliders;
    controls.mainCamera = &camera;
    controls.maxSlingDistance = MAX_SLING;
    controls.validSlingDistanceRatio = DEAD_ZONE;
    controls.strikerReleaseForceMultiplier = FULL_FORCE;
    controls.makeStriker = [&board, screens = setup.screens, &controls, &placement](Object& parent) -> StrikerHandler& {
        return MakeStriker(board, screens, controls, placement, parent);
    };
    AddArrow(root, controls);
    parts.striker = &controls;
    return parts;
}

void ConnectBoard(GameManager& hub, const BoardParts& parts) {
    auto& link = parts.board->GetObject().AddComponent<GameBoardLink>();
    link.hub = &hub;
    parts.board->match = &link;
    hub.carromPockets = parts.board->carromPockets;
    hub.carromStrikerPockets = parts.board->carromStrikerPockets;
    hub.aiPockets = parts.board->aiPockets;
    if (GamePlayHandler* controller = hub.gamePlayHandler) {
        controller->strikerControls = parts.striker;
        controller->carromMenPlacement = parts.placement;
        controller->carromMenParent = parts.placement->carromMenParent;
    }
}

} // namespace Vantoro::Scenes
