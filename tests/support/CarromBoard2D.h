#pragma once
// A carrom board in the 2D world, laid out with the values the carrom scene starts from: four thick cushions with
// their inner faces at ±4.2, the pockets' triggers at (±3.85, ±3.85) in three sets (the coins', the computer's and
// the striker's smaller ones), a thin trigger along the far baseline, the queen with eighteen coins packed about
// the centre under a turned parent, and the striker on the near baseline. Pieces slow down at the board's constant
// deceleration, as the game's sliding friction does, and by its drag, and stop below 0.05. The tests and the
// benchmark share it.

#include "engine/Engine.h"
#include "engine/Physics2D.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace Vantoro::Testing {

constexpr float CUSHION_FACE = 4.2f;
constexpr float CUSHION_THICKNESS = 1;
constexpr float COIN_RADIUS = 0.2541f;
constexpr float STRIKER_RADIUS = 0.333f;
constexpr float COIN_MASS = 1.5f;
constexpr float STRIKER_MASS = 3.2f;
constexpr float FULL_FORCE = 12160;
constexpr float BASELINE = 3.102f;
constexpr float POCKET = 3.85f;
constexpr float POCKET_RADIUS = 0.15f;
constexpr float STRIKER_POCKET_RADIUS = 0.05f;
constexpr float PIECE_BOUNCE = 0.9f;
constexpr float CUSHION_BOUNCE = 0.9f;
constexpr float DECELERATION = 0.8f * 9.81f;
constexpr float DRAG = 0.5f;
constexpr Seconds FIXED_STEP = 0.01;

enum BoardLayer {
    PIECES = 8,
    STRIKER = 9,
    CUSHIONS = 10,
    POCKETS = 11,
    STRIKER_POCKETS = 12,
    AI_POCKETS = 13,
    WALKER = 14
};

// A constant deceleration against the motion, and a dead stop once slow.
class Sliding : public Component {
public:
    void FixedUpdate() override {
        auto* body = GetObject().GetComponent<Rigidbody2D>();
        if (!body || !body->IsAwake())
            return;
        Vec2 velocity = body->Velocity();
        float speed = glm::length(velocity);
        if (speed > 0.05f) {
            body->AddForce(-velocity / speed * DECELERATION * body->Mass());
        } else {
            body->SetVelocity({0, 0});
            body->SetAngularVelocity(0);
        }
    }
};

inline Rigidbody2D& AddPiece(Object& object, float radius, float mass, bool sliding = true) {
    auto& body = object.AddComponent<Rigidbody2D>();
    body.SetMass(mass);
    if (sliding)
        body.SetLinearDrag(DRAG);
    auto& collider = object.AddComponent<CircleCollider2D>();
    collider.SetRadius(radius);
    collider.SetMaterial({0, PIECE_BOUNCE});
    if (sliding)
        object.AddComponent<Sliding>();
    return body;
}

inline Rigidbody2D& AddPiece(Scene& scene, const std::string& name, Vec2 at, float radius = COIN_RADIUS,
                             float mass = COIN_MASS, bool sliding = true) {
    Object& object = scene.CreateObject(name);
    object.SetLayer(radius == STRIKER_RADIUS ? STRIKER : PIECES);
    object.SetPosition({at.x, at.y, 0.1f});
    return AddPiece(object, radius, mass, sliding);
}

inline BoxCollider2D& AddCushion(Scene& scene, const std::string& name, Vec2 centre, Vec2 size) {
    Object& object = scene.CreateObject(name);
    object.SetLayer(CUSHIONS);
    object.SetPosition({centre.x, centre.y, 0});
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetMaterial({0, CUSHION_BOUNCE});
    return box;
}

inline CircleCollider2D& AddTrigger(Scene& scene, const std::string& name, Vec2 at, float radius, int layer) {
    Object& object = scene.CreateObject(name);
    object.SetLayer(layer);
    object.SetPosition({at.x, at.y, 0});
    auto& circle = object.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(true);
    return circle;
}

inline void SetBoardRules(Engine& engine) {
    engine.Time().SetFixedDelta(FIXED_STEP);
    PhysicsWorld2D& world = engine.Physics2D();
    world.SetBounceCombine(Combine2D::Minimum);
    world.SetRestitutionThreshold(0.1f);
    // The striker's pockets are for the striker, the coins' for the coins.
    world.SetLayerCollision(PIECES, STRIKER_POCKETS, false);
    world.SetLayerCollision(STRIKER, POCKETS, false);
    world.SetLayerCollision(STRIKER, AI_POCKETS, false);
}

struct Board {
    Rigidbody2D* striker = nullptr;
    std::vector<Rigidbody2D*> pieces; // the queen first
};

inline Board BuildBoard(Engine& engine, Scene& scene, float patternAngle = 30) {
    SetBoardRules(engine);
    float span = 2 * (CUSHION_FACE + CUSHION_THICKNESS);
    float middle = CUSHION_FACE + CUSHION_THICKNESS / 2;
    AddCushion(scene, "Right", {middle, 0}, {CUSHION_THICKNESS, span});
    AddCushion(scene, "Left", {-middle, 0}, {CUSHION_THICKNESS, span});
    AddCushion(scene, "Top", {0, middle}, {span, CUSHION_THICKNESS});
    AddCushion(scene, "Bot", {0, -middle}, {span, CUSHION_THICKNESS});
    const Vec2 corners[] = {{-POCKET, POCKET}, {POCKET, POCKET}, {POCKET, -POCKET}, {-POCKET, -POCKET}};
    for (int i = 0; i < 4; ++i) {
        std::string index = std::to_string(i);
        AddTrigger(scene, "Holes" + index, corners[i], POCKET_RADIUS, POCKETS);
        AddTrigger(scene, "HolesAI" + index, corners[i], POCKET_RADIUS, AI_POCKETS);
        AddTrigger(scene, "StrikerHoles" + index, corners[i], STRIKER_POCKET_RADIUS, STRIKER_POCKETS);
    }
    Object& walker = scene.CreateObject("Walker");
    walker.SetLayer(WALKER);
    walker.SetPosition({0, BASELINE, 0});
    auto& strip = walker.AddComponent<BoxCollider2D>();
    strip.SetSize({2 * CUSHION_FACE, 0.02f});
    strip.SetTrigger(true);

    Board board;
    Object& parent = scene.CreateObject("Pieces");
    auto piece = [&](const std::string& name, Vec2 at) {
        Object& object = parent.AddChild(name);
        object.SetLayer(PIECES);
        object.SetPosition({at.x, at.y, 0.1f});
        board.pieces.push_back(&AddPiece(object, COIN_RADIUS, COIN_MASS));
    };
    piece("Queen", {0, 0});
    const float ring = 2 * COIN_RADIUS;
    for (int j = 0; j < 2; ++j) {
        int count = 6 << j;
        for (int i = 0; i < count; ++i) {
            float angle = i * (6.2831855f / count);
            float radius = ring * (j + 1) * (j > 0 && i % 2 ? 0.8660254f : 1);
            piece((i % 2 ? "BlackCoin" : "WhiteCoin") + std::to_string(j) + std::to_string(i),
                  {radius * std::cos(angle), radius * std::sin(angle)});
        }
    }
    parent.SetLocalAngleZ(patternAngle);
    board.striker = &AddPiece(scene, "Striker", {0, -BASELINE}, STRIKER_RADIUS, STRIKER_MASS);
    // Swept, so that it meets a coin where they touch rather than up to a step's travel (0.17) inside it.
    board.striker->SetContinuous(true);
    return board;
}

// One full-force shot: the force acts through the next step.
inline void Strike(Rigidbody2D& striker, Vec2 direction, float force = FULL_FORCE) {
    striker.AddForce(glm::normalize(direction) * force);
}

} // namespace Vantoro::Testing
