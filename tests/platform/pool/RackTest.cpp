/*
 * Plays a whole rack between the computer and the scripted player on the real physics, checking
 * ball positions before each frame and the coins at the end.
 */
#include "platform/pool/TableRig.h"
#include "pool/table/BallController.h"

#include <gtest/gtest.h>

namespace Vantoro::Testing {
namespace {

using namespace Scenes::PoolValues;

// Every ball on the table lies on the cloth and inside the cushions; a potted one is on its rail.
int Strays(TableRig& rig) {
    int strays = 0;
    for (auto* ball : rig.Cue().startBallControllers) {
        if (!ball || ball->ballIsOut)
            continue;
        Vec3 p = ball->GetObject().Position();
        // Positions are ball centres; the height range catches a ball sunk through the cloth as
        // well as one thrown upwards.
        bool onTable =
            std::abs(p.x) <= HALF_LENGTH + 0.3f && std::abs(p.z) <= HALF_WIDTH + 0.3f && p.y > 0.2f && p.y < 3.5f;
        strays += onTable ? 0 : 1;
    }
    return strays;
}

TEST(PoolRack, TheComputerAndTheScriptedPlayerFinishARack) {
    TableRig rig(11);
    rig.table.scripted->SetEnabled(true);
    rig.table.shell->PlayGameWithAI();
    int strays = 0;
    bool over = rig.StepUntil(
        [&] {
            // Strays add up over the frames, so zero at the end means no check ever found one,
            // even briefly.
            strays += Strays(rig);
            return rig.table.referee->settled;
        },
        1800);
    ASSERT_TRUE(over) << "shots: " << rig.Cue().shots;
    EXPECT_EQ(strays, 0);
    EXPECT_GT(rig.Cue().shots, 3);
    auto* relay = rig.table.relay;
    EXPECT_EQ(relay->coins + relay->otherCoins, 1000) << "the stake moves from one to the other";
    EXPECT_TRUE(rig.table.ui->winningShown);
}

} // namespace
} // namespace Vantoro::Testing
