// Plays seeded racks of pool on the real physics, the computer against the scripted player, and checks what must
// hold in every one: the rack ends, no ball tunnels through a cushion, leaves the table or goes missing, and the
// stake moves from the loser to the winner with nothing made or lost.
//
//     pool_soak RACKS [FIRST_SEED]

#include "engine/Log.h"
#include "platform/pool/TableRig.h"
#include "pool/table/BallController.h"
#include "pool/table/HolleController.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace Vantoro;
using namespace Vantoro::Scenes::PoolValues;

namespace {

struct Rack {
    bool ended = false;
    int shots = 0;
    int strays = 0;
    int missing = 0;
    bool coinsAddUp = false;
    double gameSeconds = 0;
    double cpuSeconds = 0;
};

Rack Play(std::uint64_t seed) {
    Rack rack;
    Testing::TableRig rig(seed);
    rig.table.rules->aiSkill = 1 + static_cast<int>(seed % 3);
    rig.table.scripted->SetEnabled(true);
    auto* relay = rig.table.relay;
    auto started = std::chrono::steady_clock::now();
    rig.table.shell->PlayGameWithAI();
    int coinsBefore = relay->coins, otherBefore = relay->otherCoins;
    auto& cue = rig.Cue();
    rack.ended = rig.StepUntil(
        [&] {
            for (auto* ball : cue.startBallControllers) {
                if (ball->ballIsOut)
                    continue;
                Vec3 p = ball->GetObject().Position();
                bool held = ball->ballIsSelected;
                if (std::abs(p.x) > HALF_LENGTH + 0.05f || std::abs(p.z) > HALF_WIDTH + 0.05f || p.y < 0.25f ||
                    (p.y > 0.5f && !held && !ball->isMain))
                    ++rack.strays;
            }
            return rig.table.referee->settled;
        },
        3600);
    rack.cpuSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    rack.gameSeconds = rig.engine.Time().Now();
    rack.shots = cue.shots;
    // Every ball is on the table or lies on a rail behind a pocket.
    for (auto* ball : cue.startBallControllers) {
        bool live =
            std::find(cue.ballControllers.begin(), cue.ballControllers.end(), ball) != cue.ballControllers.end();
        if (!live && !ball->ballIsOut)
            ++rack.missing;
    }
    int prize = relay->prize;
    bool won = rig.table.referee->isWinner;
    auto clamp = [&](int coins) { return std::clamp(coins, relay->minCoins, relay->maxCoins); };
    rack.coinsAddUp = relay->coins == clamp(coinsBefore + (won ? prize : -prize)) &&
                      relay->otherCoins == clamp(otherBefore + (won ? -prize : prize));
    return rack;
}

} // namespace

int main(int argc, char** argv) {
    int racks = argc > 1 ? std::atoi(argv[1]) : 100;
    std::uint64_t first = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    Log::SetEnabled(false);
    int failures = 0, shots = 0;
    double worstCpu = 0;
    for (int i = 0; i < racks; ++i) {
        std::uint64_t seed = first + static_cast<std::uint64_t>(i);
        Rack rack = Play(seed);
        shots += rack.shots;
        worstCpu = std::max(worstCpu, rack.cpuSeconds);
        bool good = rack.ended && rack.strays == 0 && rack.missing == 0 && rack.coinsAddUp;
        if (!good) {
            ++failures;
            std::printf("rack %llu: ended %d, shots %d, strays %d, missing %d, coins add up %d, %.0f s of play\n",
                        static_cast<unsigned long long>(seed), rack.ended, rack.shots, rack.strays, rack.missing,
                        rack.coinsAddUp, rack.gameSeconds);
        }
    }
    std::printf("%d racks, %d shots, slowest rack %.2f s of CPU\n", racks, shots, worstCpu);
    std::printf("%d passed, %d failed\n", racks - failures, failures);
    return failures == 0 ? 0 : 1;
}
