// How well the computer opponent plays, over whole seeded matches against itself on the real physics (the computer
// in both seats), each figure beside its target:
//   - of the turns that offer a clear straight shot (the line from the pocket through the coin meets the baseline),
//     the share on which the coin it played fell;
//   - of its bank shots, the share that pot their coin, and the share that touch no piece at all;
//   - the longest run of shots in a row that pocket nothing;
//   - the shots whose pieces still moved when the shooter's wait for the board to rest gave up, and the fastest piece
//     at any turn end.
// A shot's coin is the one its plan names: the straight target, or the bank shot's coin.
//
//     bench_computer [MATCHES] [FIRST_SEED]

#include "carrom/ai/AIController.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "scenes/Scenes.h"
#include "support/CarromMatch.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Vantoro;
using namespace Vantoro::Carrom;

namespace {

// Board units: a piece that moved less than this in a shot was not touched.
constexpr float UNTOUCHED = 0.01f;

struct Tally {
    int shots = 0, potted = 0, touchedNothing = 0;

    double Share(int count) const { return shots > 0 ? static_cast<double>(count) / shots : 0; }
};

struct Figures {
    Tally straight, bank;
    int longestEmpty = 0;
    int shots = 0, settleLimits = 0;
    float fastestAtTurnEnd = 0;
};

// The shot under way: what its plan played for, and where every piece lay when it was taken.
struct Shot {
    bool playing = false;
    bool bank = false;
    bool straight = false;
    int coin = -1;
    bool coinFell = false;
    std::vector<Vec3> before;
    Seconds at = 0;
};

std::vector<Vec3> Places(const Testing::CarromMatch& rig) {
    std::vector<Vec3> places;
    for (auto* piece : rig.Pieces())
        places.push_back(piece->GetObject().Position());
    return places;
}

bool TouchedNothing(const Testing::CarromMatch& rig, const std::vector<Vec3>& before) {
    std::vector<Vec3> after = Places(rig);
    if (after.size() != before.size())
        return false;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (glm::distance(Vec2(after[i]), Vec2(before[i])) > UNTOUCHED)
            return false;
    return true;
}

void Play(std::uint64_t seed, Figures& figures) {
    Testing::CarromMatch rig;
    Shot shot;
    int emptyShots = 0;
    Subscription taken = rig.board.striker->onStrikerShoot.Add([&] {
        shot = {};
        shot.at = rig.Now();
        ++figures.shots;
        Object* striker = rig.board.striker->striker.Get();
        auto* computer = striker ? striker->GetComponent<AIController>() : nullptr;
        auto input = computer ? computer->plan.ShotInput() : std::nullopt;
        if (!input)
            return;
        shot.playing = true;
        shot.bank = computer->plan.choosingBackShot;
        shot.straight = computer->plan.puckToPocket && computer->plan.puckToPocket->hitType == HitType::WALKER;
        shot.coin = input->carromMen.id;
        shot.before = Places(rig);
        figures.longestEmpty = std::max(figures.longestEmpty, ++emptyShots);
    });
    Subscription fell = CarromMenHandler::onPocket.Add([&](CarromMenHandler& piece) {
        emptyShots = 0;
        if (piece.carromMen.id == shot.coin)
            shot.coinFell = true;
    });
    Subscription ended = GamePlayHandler::onTurnEnd.Add([&] {
        for (auto* piece : rig.Pieces())
            if (auto* body = piece->Body(); body && body->Simulated() && !piece->isDisabled)
                figures.fastestAtTurnEnd = std::max(figures.fastestAtTurnEnd, glm::length(body->Velocity()));
        // The wait gives up at its limit, then waits half a second more before the turn ends.
        Seconds settle = GamePlayHandler::SETTLE_LIMIT + GamePlayHandler::SETTLE_AFTER_REST;
        if (shot.at > 0 && rig.Now() - shot.at >= settle - 0.05)
            ++figures.settleLimits;
        if (!shot.playing)
            return;
        for (Tally* tally : {shot.straight ? &figures.straight : nullptr, shot.bank ? &figures.bank : nullptr})
            if (tally) {
                ++tally->shots;
                tally->potted += shot.coinFell;
                tally->touchedNothing += TouchedNothing(rig, shot.before);
            }
        shot = {};
    });
    if (!rig.Start(seed))
        return;
    Seconds begin = rig.Now();
    while (rig.Running() && rig.Now() - begin < 3600)
        rig.Step();
}

void Report(const char* what, double value, const char* target, bool met, const char* unit) {
    std::printf("%-62s %9.3f %-3s (target %s)%s\n", what, value, unit, target, met ? "" : "   MISSED");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    int matches = argc > 1 ? std::atoi(argv[1]) : 100;
    std::uint64_t first = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 700;
    Log::SetEnabled(false);
    Scenes::DeclareSettings(Deployment());

    Figures figures;
    for (int match = 0; match < matches; ++match)
        Play(first + static_cast<std::uint64_t>(match), figures);
    std::printf("carrom's computer, %d matches against itself: %d turns with a clear straight shot, %d bank shots\n",
                matches, figures.straight.shots, figures.bank.shots);
    double straight = figures.straight.Share(figures.straight.potted);
    Report("clear straight shots potted", straight * 100, "at least 80 %", straight >= 0.8, "%");
    double bank = figures.bank.Share(figures.bank.potted);
    Report("bank shots that pot their coin", bank * 100, "at least 40 %", bank >= 0.4, "%");
    double missed = figures.bank.Share(figures.bank.touchedNothing);
    Report("bank shots that touch no piece", missed * 100, "at most 10 %", missed <= 0.1, "%");
    Report("the longest run of shots that pot nothing", figures.longestEmpty, "at most 40", figures.longestEmpty <= 40,
           "");
    double limits = figures.shots > 0 ? 100.0 * figures.settleLimits / figures.shots : 0;
    Report("shots still moving when the wait for rest gave up", limits, "at most 1 %", limits <= 1, "%");
    Report("the fastest piece at a turn end", figures.fastestAtTurnEnd, "0, all at rest", figures.fastestAtTurnEnd == 0,
           "u/s");
    return 0;
}
