/*
 * Checks the demo motion, the spectator panel and a practice started without a search. The motion
 * tests compare angles with values worked out by hand; the other two drive the match fixture and
 * read what the hub and the controller hold afterwards. The spectator test also listens to the
 * log, since a wait that never began leaves its trace only there.
 */
#include "match/MatchFixture.h"
#include "match/test/TestPanels.h"

namespace Vantoro::Testing {
namespace {

// The pitch falls 30 degrees in 20 seconds and climbs back in the next 20, 1.5 degrees a second.
// At 45 seconds the second round is 5 seconds old: 15 - 7.5 = 7.5.
TEST(AutoController, RocksBetweenFifteenAndMinusFifteenDegreesOverFortySeconds) {
    struct Case {
        Seconds time;
        float pitch;
    };
    for (Case at : {Case{0, 15}, {10, 0}, {20, -15}, {30, 0}, {40, 15}, {45, 7.5f}}) {
        SCOPED_TRACE(at.time);
        EXPECT_FLOAT_EQ(AutoController::PitchAt(at.time), at.pitch);
    }
}

TEST_F(MatchTest, TheDemoMotionKeepsTurningPastAQuarterTurn) {
    Object& rig = scene().CreateObject("Rig");
    rig.SetPosition(Vec3(0, 0, 5));
    auto& motion = rig.AddComponent<AutoController>();
    motion.speed = 30;
    Step();
    // Nine seconds at 30 degrees a second: 270 degrees about the vertical, well past the quarter turn.
    StepFor(9);
    // The rig starts at angle 0, straight along z. After 270 degrees atan2 reports -90, the same
    // direction.
    Vec3 forward = rig.Rotation() * Vec3(0, 0, 1);
    float heading = glm::degrees(std::atan2(forward.x, forward.z));
    float around = glm::degrees(std::atan2(rig.Position().x, rig.Position().z));
    // The remainder folds the difference into -180 to 180, so 359 degrees apart counts as 1.
    EXPECT_NEAR(std::remainder(heading - around, 360.0f), 0, 2)
        << "the heading turns with the position, not stuck at 90 degrees";
    EXPECT_NEAR(around, -90, 3) << "270 degrees round from the start";
}

struct Lines {
    std::vector<std::string> lines;
    // The log takes a plain function and a pointer, so the object travels through self.
    static void Keep(Log::Level, std::string_view message, void* self) {
        static_cast<Lines*>(self)->lines.emplace_back(message);
    }
};

TEST_F(MatchTest, ASpectatorJoinWithAPortThatIsNoNumberStartsNoWait) {
    Object& panel = scene().CreateObject("SpectatorPanel");
    auto& test = panel.AddComponent<Carrom::Test::SpectatorTest>();
    test.serverIp_input = Node<InputField>("ip");
    test.serverPort_input = Node<InputField>("port");
    test.showPanel = true;
    test.tempIp = "10.0.0.7";
    Step();
    test.serverPort_input.SetText("abc");
    Lines log;
    Log::SetSink(&Lines::Keep, &log);
    test.Spectate();
    StepFor(4);
    // The sink points at the local log, so it must be removed before the test returns.
    Log::SetSink(nullptr, nullptr);
    EXPECT_EQ(hub->userType, UserType::SPECTATOR);
    EXPECT_EQ(MultiplayerManager::serverIp, "10.0.0.7");
    EXPECT_TRUE(std::none_of(log.lines.begin(), log.lines.end(),
                             [](auto& line) { return line.find("Connect To server") != std::string::npos; }));
    hub->userType = UserType::PLAYER;
}

TEST_F(MatchTest, APracticeStartedAtOnceSeatsThePlayerFirstWithAName) {
    // With no name stored, the seat must fall back to "Player 1".
    Player::PlayerData().playerName.clear();
    controller->StartOfflineGame();
    ASSERT_EQ(controller->playerInfo.size(), 2u);
    EXPECT_EQ(controller->playerInfo[0].playerData.localName, "Player 1");
    EXPECT_TRUE(controller->playerInfo[1].playerData.isAI);
    EXPECT_FALSE(controller->playerInfo[1].playerData.localName.empty());
    EXPECT_TRUE(controller->PracticeWithAI());
    EXPECT_TRUE(controller->hasGameStarted);
    EXPECT_EQ(controller->GetCurrentIndex(), 0);
}

} // namespace
} // namespace Vantoro::Testing
