/*
 * Three scene components that share no state with each other. The spectator panel passes its typed
 * address on and starts a wait, and the text routine adds characters and breaks lines by measured
 * width. The motion component moves its object in Update, and LateUpdate then places two other
 * objects from that position and tilt.
 */
#include "match/test/TestPanels.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "match/GameManager.h"
#include "match/MultiplayerManager.h"
#include "screens/UiManager.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Vantoro::Carrom::Test {

void SpectatorTest::Start() {
    GetObject().SetActive(showPanel);
    if (serverIp_input)
        serverIp_input.SetText(tempIp);
}

void SpectatorTest::Spectate() {
    auto* hub = GameManager::Instance;
    if (hub)
        hub->userType = UserType::SPECTATOR;
    if (hub && hub->uiManager)
        hub->uiManager->ToggleLoading(true, false, "Joining as spectator...");
    MultiplayerManager::SetServerIP(serverIp_input ? serverIp_input.Text() : std::string());
    auto port = ParseInt(serverPort_input ? serverPort_input.Text() : std::string());
    if (!port)
        return;
    // Stops the wait of an earlier press, so that two quick presses leave one routine running.
    connectToServer.Stop();
    connectToServer = StartRoutine(ConnectToServer(static_cast<int>(*port)));
}

Routine SpectatorTest::ConnectToServer(int) {
    co_await Wait(CONNECT_WAIT);
    Log::Info("Connect To server GameManager after {0} seconds", CONNECT_WAIT);
}

} // namespace Vantoro::Carrom::Test

namespace Vantoro::Carrom {

void TestScript::StartIt() {
    StartRoutine(SetSizeForTest());
}

// When the label is too wide, the last two words move down together. With "aa bb c" typed,
// lastWord is " bb" and newWord " c", so five characters are cut and "aa" stays above " bb c".
Routine TestScript::SetSizeForTest() {
    std::string newWord, lastWord;
    for (char c : TestString) {
        if (c == ' ') {
            lastWord = newWord;
            newWord.clear();
        }
        // The blank is added after the clear, so each word but the first carries its leading blank
        // and the cut length counts it.
        newWord += c;
        if (Test1)
            Test1.SetText(Test1.Text() + c);
        co_await NextFrame();
        if (Test1 && Test1.Bounds().width > MAX_WIDTH) {
            std::string text = Test1.Text();
            // The smaller value keeps the resize below from wrapping under zero.
            std::size_t cut = std::min(text.size(), newWord.size() + lastWord.size());
            text.resize(text.size() - cut);
            Test1.SetText(text + "\n" + lastWord + newWord);
            newWord.clear();
            lastWord.clear();
            co_await NextFrame();
        }
    }
}

void AutoController::Wake() {
    tr = &GetObject();
}

// A triangle wave: 0 s gives 15, 10 s gives 0, 20 s gives -15, and at 30 s p folds back to 10,
// which gives 0 again.
float AutoController::PitchAt(Seconds time) {
    double p = std::fmod(time, 40.0);
    if (p > 20)
        p = 40 - p;
    return static_cast<float>((10 - p) * 1.5);
}

void AutoController::Update() {
    float turn = glm::radians(speed * static_cast<float>(Time().Delta()));
    Quat about = glm::angleAxis(turn, Vec3(0, 1, 0));
    // Rotating the position as well as the heading carries the object in a circle around the
    // world's origin; at 1 degree a second a round takes 360 s.
    tr->SetPosition(about * tr->Position());
    // The heading is read off the forward direction, which turns the whole way round; the Euler angles of the
    // rotation fold the yaw back at a quarter turn once the pitch is not zero.
    Vec3 forward = about * tr->Rotation() * Vec3(0, 0, 1);
    float yaw = std::atan2(forward.x, forward.z);
    float pitch = glm::radians(PitchAt(Time().Now()));
    tr->SetRotation(glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0)));
}

void AutoController::LateUpdate() {
    if (Object* rig = camRig.Get())
        rig->SetPosition(tr->Position());
    Object* ground = smog.Get();
    if (!ground || !world)
        return;
    // The ray starts 2 above the second object and follows this object's own down direction, so it
    // leans with the pitch. Only the height is taken from the hit, and a miss leaves it unchanged.
    hit = world->RayCast(ground->Position() + Vec3(0, 2, 0), -tr->Up(), 100, groundMask);
    if (hit) {
        Vec3 at = ground->Position();
        at.y = hit->point.y;
        ground->SetPosition(at);
    }
}

} // namespace Vantoro::Carrom
