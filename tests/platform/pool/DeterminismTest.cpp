// One seeded rack, the computer against the scripted player, played to its end on the real physics and pinned by a
// hash of where every ball came to rest. The same seed must give the same rack on every run and every build; a
// change to the physics, the table's tuned values or either player's play moves the balls and breaks the pin. When
// that change is meant, the failure prints the new hash to pin.

#include "platform/pool/TableRig.h"
#include "pool/table/BallController.h"
#include "support/BitHash.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Vantoro::Testing {
namespace {

constexpr std::uint64_t SEED = 11;
constexpr std::uint64_t EXPECTED_HASH = 0xf6adf575d31a7e81;
// Game seconds: far longer than a rack between the two lasts.
constexpr double RACK_LIMIT = 1800;

TEST(PoolDeterminism, ASeededRackEndsWithEveryBallWhereItWasPinned) {
    TableRig rig(SEED);
    rig.table.scripted->SetEnabled(true);
    rig.table.shell->PlayGameWithAI();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.table.referee->settled; }, RACK_LIMIT));

    BitHash hash;
    hash.Add(rig.Cue().shots);
    hash.Add(rig.table.referee->isWinner);
    for (auto* ball : rig.Cue().startBallControllers) {
        Vec3 at = ball->GetObject().Position();
        hash.Add(ball->id);
        hash.Add(ball->ballIsOut);
        hash.Add(at.x);
        hash.Add(at.y);
        hash.Add(at.z);
    }
    EXPECT_EQ(hash.value, EXPECTED_HASH) << "seed " << SEED << " took " << rig.Cue().shots << " shots and ended on "
                                         << hash.Text();
}

} // namespace
} // namespace Vantoro::Testing
