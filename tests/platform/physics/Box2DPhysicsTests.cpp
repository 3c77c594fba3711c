#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "platform/physics/Box2DPhysics.h"
#include "support/CarromBoard2D.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace Vantoro {
namespace {

using namespace Testing;

// An engine with the 2D simulation behind it and one empty scene.
struct Rig {
    Rig() {
        engine.Scenes().Register({"Board", "", nullptr});
        engine.Scenes().Load("Board");
        engine.Frame(0);
        SetBoardRules(engine);
    }
    Scene& scene() { return *engine.Scenes().Active(); }
    PhysicsWorld2D& World() { return engine.Physics2D(); }
    // Fixed steps, the way the engine runs them.
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(FIXED_STEP);
    }

    std::unique_ptr<Physics2DPort> port = Platform::CreateBox2DPhysics();
    Engine engine{Ports{.physics2d = port.get()}};
};

// Writes down every contact and trigger its object hears, with the world's step count at the time.
class Journal : public Component {
public:
    explicit Journal(std::vector<std::string>& lines) : lines(lines) {}
    void OnCollisionEnter2D(const Collision2D& contact) override {
        Note("enter", contact.collider);
        enters.push_back(contact);
    }
    void OnCollisionStay2D(const Collision2D& contact) override { Note("stay", contact.collider); }
    void OnCollisionExit2D(const Collision2D& contact) override { Note("exit", contact.collider); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("trigger enter", &other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("trigger stay", &other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("trigger exit", &other); }

    std::vector<Collision2D> enters;
    // Where the object stood each time it heard something, and where its body was.
    std::vector<std::pair<Vec3, Vec2>> places;

private:
    void Note(const char* what, Collider2D* other) {
        lines.push_back(std::to_string(GetEngine().Physics2D().Steps()) + " " + GetObject().Name() + " " + what + " " +
                        other->GetObject().Name());
        if (auto* body = GetObject().GetComponent<Rigidbody2D>())
            places.emplace_back(GetObject().Position(), body->Position());
    }
    std::vector<std::string>& lines;
};

using Lines = std::vector<std::string>;

std::vector<float> PlayBreak() {
    Rig rig;
    Board board = BuildBoard(rig.engine, rig.scene());
    rig.engine.Frame(1.0 / 60);
    Strike(*board.striker, {0.05f, 1});
    for (int frame = 0; frame < 5 * 60; ++frame)
        rig.engine.Frame(1.0 / 60);
    std::vector<float> state;
    board.pieces.push_back(board.striker);
    for (auto* body : board.pieces) {
        Vec3 position = body->GetObject().Position();
        state.insert(state.end(), {position.x, position.y, body->GetObject().AngleZ(), body->Velocity().x});
    }
    return state;
}

TEST(Box2DPhysics, TheSameBreakTwiceEndsBitForBit) {
    std::vector<float> first = PlayBreak();
    std::vector<float> second = PlayBreak();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // And it was a break: the queen left the centre.
    EXPECT_GT(std::hypot(first[0], first[1]), 0.1f);
}

struct TunnelCase {
    const char* name;
    bool withCoin;
    bool continuous;
    // How far the striker may sink into the coin before they part: a discrete body, by up to one step's travel.
    float overlap;
};

const TunnelCase TUNNEL_CASES[] = {
    {"a cushion", false, false, 0},
    {"a coin, then the cushion behind it", true, false, 0.38f},
    {"a coin, the striker swept", true, true, 0.02f},
};

TEST(Box2DPhysics, AFullForceStrikerGoesThroughNeitherCushionNorCoin) {
    for (const auto& test : TUNNEL_CASES) {
        SCOPED_TRACE(test.name);
        Rig rig;
        BuildBoard(rig.engine, rig.scene()); // for its cushions: its pieces are put away
        for (auto* body : rig.scene().Find("Pieces")->GetComponentsInChildren<Rigidbody2D>())
            body->GetObject().SetActive(false);
        auto* striker = rig.scene().Find("Striker")->GetComponent<Rigidbody2D>();
        striker->GetObject().SetPosition({0, 0, 0});
        striker->SetContinuous(test.continuous);
        Rigidbody2D* coin = test.withCoin ? &AddPiece(rig.scene(), "Coin", {2, 0}) : nullptr;
        rig.Steps(1);
        Strike(*striker, {1, 0});
        float fastest = 0, closest = 10, furthest = -10;
        bool bounced = false;
        for (int i = 0; i < 300; ++i) {
            rig.Steps(1);
            float x = striker->GetObject().Position().x;
            furthest = std::max(furthest, x);
            fastest = std::max(fastest, glm::length(striker->Velocity()));
            bounced = bounced || striker->Velocity().x < 0;
            if (coin) {
                float coinX = coin->GetObject().Position().x;
                furthest = std::max(furthest, coinX);
                closest = std::min(closest, coinX - x);
            }
        }
        // The step's drag takes its share off at once.
        EXPECT_NEAR(fastest, FULL_FORCE * FIXED_STEP / STRIKER_MASS / (1 + DRAG * FIXED_STEP), 1e-3);
        if (coin) {
            EXPECT_LT(furthest, CUSHION_FACE - COIN_RADIUS + 0.01f);
            EXPECT_GT(closest, COIN_RADIUS + STRIKER_RADIUS - test.overlap);
        } else {
            EXPECT_LT(furthest, CUSHION_FACE - STRIKER_RADIUS + 0.01f);
            EXPECT_TRUE(bounced);
        }
    }
}

struct BounceCase {
    const char* name;
    float speed;
    bool againstCoin;
    float strikerMass; // 0: a coin strikes
    // The striking piece's and the struck coin's speeds along x after the contact.
    float after, struckAfter;
};

constexpr float M1 = STRIKER_MASS, M2 = COIN_MASS, E = PIECE_BOUNCE;
const BounceCase BOUNCE_CASES[] = {
    {"a coin off a cushion, at the cushions' 0.9", 5, false, 0, -5 * CUSHION_BOUNCE, 0},
    {"a coin off a coin, at the pieces' 0.9", 5, true, 0, 5 * (1 - E) / 2, 5 * (1 + E) / 2},
    {"the striker off a coin", 5, true, M1, 5 * (M1 - E * M2) / (M1 + M2), 5 * (1 + E) * M1 / (M1 + M2)},
    {"a coin closing slower than the threshold does not bounce", 0.08f, false, 0, 0, 0},
};

TEST(Box2DPhysics, BouncinessIsThePairsSmallerOneAboveTheThreshold) {
    for (const auto& test : BOUNCE_CASES) {
        SCOPED_TRACE(test.name);
        Rig rig;
        float middle = CUSHION_FACE + CUSHION_THICKNESS / 2;
        AddCushion(rig.scene(), "Right", {middle, 0}, {CUSHION_THICKNESS, 10});
        float radius = test.strikerMass ? STRIKER_RADIUS : COIN_RADIUS;
        float mass = test.strikerMass ? test.strikerMass : COIN_MASS;
        // Close to what it strikes, so that it strikes once in the time measured.
        float start = test.againstCoin ? 0 : CUSHION_FACE - radius - std::max(test.speed * 0.05f, 0.002f);
        Rigidbody2D& mover = AddPiece(rig.scene(), "Mover", {start, 0}, radius, mass, false);
        Rigidbody2D* struck = test.againstCoin ? &AddPiece(rig.scene(), "Struck", {radius + COIN_RADIUS + 0.1f, 0},
                                                           COIN_RADIUS, COIN_MASS, false)
                                               : nullptr;
        mover.SetVelocity({test.speed, 0});
        rig.Steps(20);
        EXPECT_NEAR(mover.Velocity().x, test.after, 0.01f);
        if (struck) {
            EXPECT_NEAR(struck->Velocity().x, test.struckAfter, 0.01f);
        }
    }
}

TEST(Box2DPhysics, AForceActsThroughTheNextStepAndWakesItsBody) {
    Rig rig;
    Rigidbody2D& striker = AddPiece(rig.scene(), "Striker", {0, 0}, STRIKER_RADIUS, STRIKER_MASS, false);
    rig.Steps(80);
    ASSERT_FALSE(striker.IsAwake());

    striker.AddForce({FULL_FORCE, 0});
    EXPECT_TRUE(striker.IsAwake());
    EXPECT_EQ(striker.Velocity(), Vec2(0));
    rig.Steps(1);
    EXPECT_NEAR(striker.Velocity().x, 38, 1e-4);
    rig.Steps(1);
    EXPECT_NEAR(striker.Velocity().x, 38, 1e-4); // it ended with its step

    striker.AddForce({0, 32}, ForceMode2D::Impulse);
    EXPECT_NEAR(striker.Velocity().y, 10, 1e-4);
}

TEST(Box2DPhysics, ObjectsAndBodiesFollowEachOther) {
    Rig rig;
    std::vector<std::string> lines;
    Board board = BuildBoard(rig.engine, rig.scene(), 30);
    Rigidbody2D& coin = *board.pieces[1];
    coin.GetObject().AddComponent<Journal>(lines);
    rig.Steps(1);
    // The pattern turned with its parent, and the bodies went with it.
    Vec3 placed = coin.GetObject().Position();
    EXPECT_NEAR(coin.Position().x, placed.x, 1e-6);
    EXPECT_NEAR(coin.Position().y, placed.y, 1e-6);
    EXPECT_NEAR(std::atan2(placed.y, placed.x), glm::radians(30.0f), 1e-5);

    // A coin put in a pocket by its transform takes its body there, and the pocket hears of it after the next step.
    rig.Steps(100);
    ASSERT_FALSE(coin.IsAwake());
    lines.clear();
    coin.GetObject().SetPosition({POCKET, POCKET, 0.1f});
    rig.Steps(1);
    EXPECT_NEAR(coin.Position().x, POCKET, 1e-5);
    EXPECT_NEAR(coin.Position().y, POCKET, 1e-5);
    EXPECT_EQ(lines.at(0), std::to_string(rig.World().Steps()) + " WhiteCoin00 trigger enter Holes1");

    // A moving body writes its object's place and angle after each step, leaving the object's depth alone.
    coin.SetVelocity({-2, 0});
    coin.SetAngularVelocity(90);
    rig.Steps(10);
    Vec3 moved = coin.GetObject().Position();
    EXPECT_NEAR(moved.x, coin.Position().x, 1e-5);
    EXPECT_NEAR(moved.y, coin.Position().y, 1e-5);
    EXPECT_FLOAT_EQ(moved.z, 0.1f);
    EXPECT_NEAR(coin.GetObject().AngleZ(), coin.Rotation(), 1e-3);
    EXPECT_GT(coin.GetObject().AngleZ(), 1);

    // A kinematic body slides where it is moved and pushes what is in its way.
    Rigidbody2D& pusher = AddPiece(rig.scene(), "Pusher", {-2, -2}, COIN_RADIUS, COIN_MASS, false);
    pusher.SetBodyType(BodyType2D::Kinematic);
    Rigidbody2D& pushed = AddPiece(rig.scene(), "Pushed", {-1.4f, -2}, COIN_RADIUS, COIN_MASS, false);
    for (int i = 1; i <= 10; ++i) {
        pusher.MovePosition({-2 + 0.1f * i, -2});
        rig.Steps(1);
    }
    EXPECT_NEAR(pusher.GetObject().Position().x, -1, 1e-4);
    EXPECT_EQ(pusher.Velocity(), Vec2(0));
    EXPECT_GT(pushed.GetObject().Position().x, -1.4f);
}

TEST(Box2DPhysics, EventsComeAfterTheStepEnterThenStayThenExit) {
    Rig rig;
    Lines lines;
    auto strip = [&](const std::string& name, float left, float right, float y) {
        Object& object = rig.scene().CreateObject(name);
        object.SetPosition({(left + right) / 2, y, 0});
        auto& collider = object.AddComponent<BoxCollider2D>();
        collider.SetSize({right - left, 4});
        collider.SetTrigger(true);
    };
    strip("Left", -2, 0, 0);
    strip("Right", 1, 3, 10);
    // Each step moves a coin by 0.05. The leaver's last edge leaves the left box in the step that the arriver's
    // first edge enters the right one.
    Rigidbody2D& leaver = AddPiece(rig.scene(), "Leaver", {COIN_RADIUS - 0.03f, 0}, COIN_RADIUS, COIN_MASS, false);
    Rigidbody2D& arriver =
        AddPiece(rig.scene(), "Arriver", {1 - COIN_RADIUS - 0.03f, 10}, COIN_RADIUS, COIN_MASS, false);
    leaver.GetObject().AddComponent<Journal>(lines);
    auto& heard = arriver.GetObject().AddComponent<Journal>(lines);
    rig.Steps(1);
    EXPECT_EQ(lines, (Lines{"1 Leaver trigger enter Left", "1 Leaver trigger stay Left"}));
    leaver.SetVelocity({5, 0});
    arriver.SetVelocity({5, 0});
    lines.clear();
    rig.Steps(1);
    EXPECT_EQ(lines, (Lines{"2 Leaver trigger stay Left"}));
    lines.clear();
    rig.Steps(1);
    EXPECT_EQ(lines,
              (Lines{"3 Arriver trigger enter Right", "3 Arriver trigger stay Right", "3 Leaver trigger exit Left"}));
    for (auto& [object, body] : heard.places)
        EXPECT_EQ(Vec2(object.x, object.y), body);
}

TEST(Box2DPhysics, AContactIsToldToBothSidesWithTheSpeedTheyMetAt) {
    Rig rig;
    Lines lines;
    Rigidbody2D& coin = AddPiece(rig.scene(), "Coin", {-3, -5}, COIN_RADIUS, COIN_MASS, false);
    AddCushion(rig.scene(), "Cushion", {-1.5f, -5}, {1, 4});
    auto& coinHeard = coin.GetObject().AddComponent<Journal>(lines);
    auto& cushionHeard = rig.scene().Find("Cushion")->AddComponent<Journal>(lines);
    coin.SetVelocity({5, 0});
    std::uint64_t start = rig.World().Steps();
    rig.Steps(40);
    ASSERT_EQ(coinHeard.enters.size(), 1u);
    std::uint64_t touched = std::stoull(lines.at(0)) - start;
    auto at = [&](std::uint64_t step, const char* rest) { return std::to_string(start + step) + rest; };
    EXPECT_EQ(lines, (Lines{at(touched, " Coin enter Cushion"), at(touched, " Cushion enter Coin"),
                            at(touched, " Coin stay Cushion"), at(touched, " Cushion stay Coin"),
                            at(touched + 1, " Coin exit Cushion"), at(touched + 1, " Cushion exit Coin")}));
    const Collision2D& enter = coinHeard.enters[0];
    EXPECT_EQ(enter.ownCollider, coin.GetObject().GetComponent<Collider2D>());
    EXPECT_NEAR(enter.normal.x, -1, 1e-5);
    EXPECT_NEAR(enter.relativeVelocity.x, 5, 1e-4);
    ASSERT_GE(enter.pointCount, 1);
    EXPECT_NEAR(enter.points[0].x, -2, 0.01);
    EXPECT_NEAR(cushionHeard.enters.at(0).normal.x, 1, 1e-5);
    EXPECT_NEAR(cushionHeard.enters.at(0).relativeVelocity.x, -5, 1e-4);
    EXPECT_LT(coin.Velocity().x, 0);
}

TEST(Box2DPhysics, ASwitchedOffShapeIsQuietAndPicksUpWhereItLeftOff) {
    Rig rig;
    Lines lines;
    AddTrigger(rig.scene(), "Pocket", {POCKET, POCKET}, POCKET_RADIUS, POCKETS);
    Rigidbody2D& coin = AddPiece(rig.scene(), "Coin", {POCKET, POCKET});
    Collider2D& collider = *coin.GetObject().GetComponent<Collider2D>();
    coin.GetObject().AddComponent<Journal>(lines);
    rig.Steps(100); // asleep by now
    ASSERT_FALSE(coin.IsAwake());
    ASSERT_EQ(lines.back(), "100 Coin trigger stay Pocket");

    struct Switch {
        const char* name;
        std::function<void(bool)> set;
    };
    const Switch SWITCHES[] = {
        {"its collider", [&](bool on) { collider.SetEnabled(on); }},
        {"its object", [&](bool on) { coin.GetObject().SetActive(on); }},
        {"its body's simulation", [&](bool on) { coin.SetSimulated(on); }},
    };
    for (const auto& test : SWITCHES) {
        SCOPED_TRACE(test.name);
        lines.clear();
        test.set(false);
        rig.Steps(5);
        EXPECT_EQ(lines, Lines{});
        test.set(true);
        rig.Steps(1);
        EXPECT_EQ(lines, Lines{std::to_string(rig.World().Steps()) + " Coin trigger stay Pocket"});

        // Off around a query, as the computer player does: nothing happens at all.
        lines.clear();
        test.set(false);
        EXPECT_EQ(rig.World().OverlapPoint({POCKET, POCKET}, Layers::Bit(PIECES)), nullptr);
        test.set(true);
        rig.Steps(1);
        EXPECT_EQ(lines, Lines{std::to_string(rig.World().Steps()) + " Coin trigger stay Pocket"});
    }

    // Taken out of the pocket while off, it exits once it is back on.
    lines.clear();
    collider.SetEnabled(false);
    coin.GetObject().SetPosition({0, 0, 0.1f});
    rig.Steps(2);
    collider.SetEnabled(true);
    rig.Steps(1);
    EXPECT_EQ(lines, Lines{std::to_string(rig.World().Steps()) + " Coin trigger exit Pocket"});

    // The striker's collider is off while it is placed: a striker sent through a coin then leaves it be.
    Rigidbody2D& striker = AddPiece(rig.scene(), "Striker", {-2, 0}, STRIKER_RADIUS, STRIKER_MASS, false);
    Collider2D& own = *striker.GetObject().GetComponent<Collider2D>();
    own.SetEnabled(false);
    lines.clear();
    striker.SetVelocity({5, 0});
    rig.Steps(80);
    EXPECT_GT(striker.GetObject().Position().x, 1);
    EXPECT_EQ(coin.GetObject().Position(), Vec3(0, 0, 0.1f));
    EXPECT_EQ(lines, Lines{});
}

TEST(Box2DPhysics, PiecesMayGoInTheMiddleOfABreak) {
    Rig rig;
    Board board = BuildBoard(rig.engine, rig.scene());
    Lines lines;
    board.pieces[2]->GetObject().AddComponent<Journal>(lines);
    rig.Steps(1);
    Strike(*board.striker, {0, 1});
    rig.Steps(40);
    // A coin in the thick of it goes; the queen's body goes and leaves its collider as a fixed shape.
    Destroy(board.pieces[1]->GetObject());
    Object& queen = board.pieces[0]->GetObject();
    Destroy(*board.pieces[0]);
    lines.clear();
    rig.Steps(1);
    Vec3 held = queen.Position();
    ASSERT_NE(queen.GetComponent<Collider2D>(), nullptr);
    EXPECT_EQ(queen.GetComponent<Collider2D>()->AttachedRigidbody(), nullptr);
    EXPECT_EQ(rig.World().OverlapPoint({held.x, held.y}), queen.GetComponent<Collider2D>());
    rig.Steps(200);
    EXPECT_EQ(queen.Position(), held);
    for (auto& line : lines)
        EXPECT_EQ(line.find("WhiteCoin00"), std::string::npos) << line;

    // A new match on the same scene: the old pieces go with their pairs.
    for (auto* root : rig.scene().Roots())
        Destroy(*root);
    rig.Steps(1);
    Board again = BuildBoard(rig.engine, rig.scene());
    rig.Steps(1);
    Strike(*again.striker, {0, 1});
    rig.Steps(100);
    EXPECT_GT(glm::length(Vec2(again.pieces[0]->GetObject().Position())), 0.1f);
}

} // namespace
} // namespace Vantoro
