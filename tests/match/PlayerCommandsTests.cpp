/*
 * Checks that the player's commands reach the place that carries them out: chat goes to a box on
 * this phone and to the room as one event, a shot to the striker and a mode to the hub. The chat
 * test plays both phones with one controller by switching the local seat between sending and
 * receiving.
 */
#include "core/Constants.h"
#include "match/MatchFixture.h"

namespace Vantoro::Testing {
namespace {

TEST_F(MatchTest, ChatShowsOnTheSendersSeatFirstAndOnTheSameSeatOnTheOtherPhone) {
    struct Case {
        int mySeat;
        bool text;
        int index;
        ChatBoxLocation location;
        const char* shown;
    };
    const Case CASES[] = {
        {0, false, 4, ChatBoxLocation::HUD, "e"},
        {1, true, 12, ChatBoxLocation::HUD, "Good game!"},
        {1, true, 3, ChatBoxLocation::TOURNAMENT_WIN_SCREEN, "Thanks"},
    };
    // Chat is heard from the seated opponent.
    StartMatch(false);
    for (const Case& c : CASES) {
        const std::string bubble = c.text ? "chatText" : "chatEmoji";
        controller->SetMyIndex(c.mySeat);
        // Emptied so that the count of one event covers this case alone.
        room.raised.clear();
        if (c.text)
            hub->localPlayer->ShowChatText(c.index, c.location);
        else
            hub->localPlayer->ShowChatEmoji(c.index, c.location);
        // Box 0 belongs to the local player whatever the seat, so a sender at seat 1 also shows up
        // in box 0.
        EXPECT_EQ(Text(bubble + "0"), c.shown) << "the local player is drawn first";
        auto sent = room.Sent(Constants::INGAME_CHAT_EVENT_CODE);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].receivers, ReceiverGroup::Others);
        EXPECT_EQ(sent[0].content, (RoomContent{c.index, c.text, static_cast<int>(c.location)}));

        // The other phone, from its own seat, shows it in the sender's box.
        controller->SetMyIndex(1 - c.mySeat);
        // With the seat switched, the sender is the opponent, so the same event must fill box 1.
        room.Receive(sent[0].code, sent[0].content);
        EXPECT_EQ(Text(bubble + "1"), c.shown);
    }
}

TEST_F(MatchTest, TheShotAndTheModeGoWhereTheyAreCarriedOut) {
    hub->localPlayer->Shoot({0.5f, -3.1f, 0}, {10, 6}, 0);
    // The whole log is compared, so the shot may cause this one call and no other.
    EXPECT_EQ(log.calls, std::vector<std::string>{"striker.Shoot 0 10"});
    hub->localPlayer->UpdateCurrentGameMode(GameMode::TOURNAMENT);
    EXPECT_EQ(hub->currentGameMode, GameMode::TOURNAMENT);
}

} // namespace
} // namespace Vantoro::Testing
