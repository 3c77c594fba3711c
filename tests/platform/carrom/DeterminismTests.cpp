// One seeded match against the computer, the computer in both seats, played to its end on the real physics and
// pinned by a hash of where every piece and the striker came to rest. The same seed must give the same match on
// every run and every build; a change to the physics, the board's tuned values or the computer's play moves the
// pieces and breaks the pin. When that change is meant, the failure prints the new hash to pin.

#include "engine/Config.h"
#include "scenes/Scenes.h"
#include "support/BitHash.h"
#include "support/CarromMatch.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Vantoro::Testing {
namespace {

constexpr std::uint64_t SEED = 1;
constexpr std::uint64_t EXPECTED_HASH = 0xa1ae1dabf7257466;
// Game seconds: far longer than a match between two computers lasts.
constexpr Seconds MATCH_LIMIT = 3600;

TEST(CarromDeterminism, ASeededMatchEndsWithEveryPieceWhereItWasPinned) {
    static bool declared = false;
    if (!declared)
        Scenes::DeclareSettings(Deployment());
    declared = true;
    CarromMatch rig;
    int turns = 0;
    Subscription turnEnds = Carrom::GamePlayHandler::onTurnEnd.Add([&] { ++turns; });
    ASSERT_TRUE(rig.Start(SEED));
    Seconds end = rig.Now() + MATCH_LIMIT;
    while (rig.Running() && rig.Now() < end)
        rig.Step();
    ASSERT_TRUE(rig.match->resultDisplayed) << "the match did not end in " << MATCH_LIMIT << " s";

    BitHash hash;
    hash.Add(turns);
    hash.Add(rig.match->GameWonIndex());
    for (auto& seat : rig.match->playerInfo)
        hash.Add(seat.Score());
    for (auto* piece : rig.Pieces()) {
        Vec3 at = piece->GetObject().Position();
        hash.Add(piece->carromMen.id);
        hash.Add(at.x);
        hash.Add(at.y);
    }
    Vec3 striker = rig.Striker()->GetObject().Position();
    hash.Add(striker.x);
    hash.Add(striker.y);

    EXPECT_EQ(hash.value, EXPECTED_HASH) << "seed " << SEED << " played " << turns << " turns and ended on "
                                         << hash.Text();
}

} // namespace
} // namespace Vantoro::Testing
