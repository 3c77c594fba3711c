/*
 * Drives the local player's commands on a match fixture and checks where each one ends up: a chat
 * bubble on the screens plus an event to the room, a shot in the call log, a mode in the hub. One
 * fixture plays both phones of a chat, by sending from one seat and then receiving the same event
 * from the other.
 */
#include "carrom/MatchFixture.h"
#include "core/Constants.h"

namespace Vantoro::Testing {
namespace {

TEST_F(MatchTest, ChatShowsOnTheSendersSeatFirstAndOnTheSameSeatOnTheOtherPhone) {
    struct Case {
        int mySeat;
        bool text;
        int index;
        ChatBoxLocation location;
    };
    const Case CASES[] = {
        {0, false, 4, ChatBoxLocation::HUD},
        {1, true, 12, ChatBoxLocation::HUD},
        {1, true, 3, ChatBoxLocation::TOURNAMENT_WIN_SCREEN},
    };
    for (const Case& c : CASES) {
        controller->SetMyIndex(c.mySeat);
        // Both records would pile up across the cases; the counts of one and two below hold only
        // from an empty start.
        room.raised.clear();
        screens->bubbles.clear();
        if (c.text)
            hub->localPlayer->ShowChatText(c.index, c.location);
        else
            hub->localPlayer->ShowChatEmoji(c.index, c.location);
        ASSERT_EQ(screens->bubbles.size(), 1u);
        EXPECT_EQ(screens->bubbles[0].playerIndex, c.mySeat);
        EXPECT_EQ(screens->bubbles[0].isText, c.text);
        auto sent = room.Sent(Constants::INGAME_CHAT_EVENT_CODE);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].receivers, ReceiverGroup::Others);
        EXPECT_EQ(sent[0].content, (RoomContent{c.index, c.text, static_cast<int>(c.location)}));

        // What the other phone does with it, from its own seat.
        controller->SetMyIndex(1 - c.mySeat);
        // With mySeat 1 the receiver sits at 0, and the second bubble must still carry seat 1.
        room.Receive(sent[0].code, sent[0].content);
        ASSERT_EQ(screens->bubbles.size(), 2u);
        EXPECT_EQ(screens->bubbles[1].playerIndex, c.mySeat) << "the bubble is the sender's seat as this phone sees it";
        EXPECT_EQ(screens->bubbles[1].index, c.index);
        EXPECT_EQ(screens->bubbles[1].location, c.location);
    }
}

TEST_F(MatchTest, TheShotAndTheModeGoWhereTheyAreCarriedOut) {
    hub->localPlayer->Shoot({0.5f, -3.1f, 0}, {10, 6}, 0);
    EXPECT_EQ(log.calls, std::vector<std::string>{"striker.Shoot 0 10"});
    hub->localPlayer->UpdateCurrentGameMode(GameMode::TOURNAMENT);
    EXPECT_EQ(hub->currentGameMode, GameMode::TOURNAMENT);
}

} // namespace
} // namespace Vantoro::Testing
