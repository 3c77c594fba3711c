#pragma once
// Developer panels and demo motions. They take no part in a match and nothing in the game calls them; a scene may
// hold them, and their public steps are for buttons wired with it.

#include "engine/Object.h"
#include "engine/Physics3D.h"
#include "engine/Widgets.h"

#include <optional>
#include <string>

namespace Vantoro::Carrom::Test {

// Joins a typed game server as a spectator; after a wait it only logs.
class SpectatorTest : public Component {
public:
    static constexpr Seconds CONNECT_WAIT = 3;

    bool showPanel = false;
    InputField serverIp_input;
    InputField serverPort_input;
    // Put into the address field at start.
    std::string tempIp;

    void Start() override;
    void Spectate();

private:
    Routine ConnectToServer(int port);

    RoutineHandle connectToServer;
};

} // namespace Vantoro::Carrom::Test

namespace Vantoro::Carrom {

// Types a text into a label a character a frame, breaking the line before the word that makes it too wide.
class TestScript : public Component {
public:
    static constexpr float MAX_WIDTH = 185;

    Label Test1;
    std::string TestString;

    void StartIt();

private:
    Routine SetSizeForTest();
};

// Turns its object slowly about the world's vertical axis while rocking its pitch between 15 and -15 degrees over
// 40 s, keeps a camera rig on it and a second object on the ground below it.
class AutoController : public Component {
public:
    // Degrees a second.
    float speed = 1;
    Weak<Object> camRig;
    Weak<Object> smog;
    // The world the ground lies in, and the layers that count as ground.
    PhysicsWorld3D* world = nullptr;
    std::uint32_t groundMask = ~0u;

    void Wake() override;
    void Update() override;
    void LateUpdate() override;
    // The pitch at a game time, degrees.
    static float PitchAt(Seconds time);

private:
    Object* tr = nullptr;
    std::optional<CastHit> hit;
};

// Placeholders of a scene: their start and per-frame steps do nothing.
class CarromGameManager : public Component {};
class TestCompression : public Component {};

} // namespace Vantoro::Carrom
