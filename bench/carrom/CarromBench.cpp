// A carrom match's costs without a window, each beside its target, from seeded matches against the computer with
// the computer in both seats on the real physics:
//   - game code and physics a frame during a break (99th percentile), from the break's shot to its turn end;
//   - the computer's shot search (its look at the board, the plan and the aim), at every turn of the matches;
//   - an undrawn match's speed: game seconds played a second of CPU;
//   - the memory after 1, 10 and 50 matches played one after another in one game, and its growth from 10 to 50.
// The whole frame, drawing included, is measured by bench_window in the game's own window.

#include "carrom/ai/AIController.h"
#include "carrom/ai/ComputerTurn.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "scenes/Scenes.h"
#include "support/CarromMatch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace Vantoro;
using namespace Vantoro::Carrom;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration spent) {
    return std::chrono::duration<double, std::milli>(spent).count();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

void Report(const char* what, double value, const char* target, bool met, const char* unit) {
    std::printf("%-62s %9.3f %-3s (target %s)%s\n", what, value, unit, target, met ? "" : "   MISSED");
    std::fflush(stdout);
}

// The resident memory of this process, in megabytes.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

struct Figures {
    std::vector<double> breakFrames;
    std::vector<double> searches;
    double gameSeconds = 0;
    double cpuSeconds = 0;
};

// The computer's search for the seat to play, on the board as it stands, timed; its draws come from a generator of
// its own, so the match itself is untouched.
double TimeSearch(Testing::CarromMatch& rig, std::uint64_t seed) {
    Object* striker = rig.board.striker->striker.Get();
    auto* computer = striker ? striker->GetComponent<AIController>() : nullptr;
    if (!computer)
        return -1;
    int seat = computer->aiIndex;
    computer->aiIndex = rig.match->currentTurnIndex;
    Generator chance(seed);
    auto start = Clock::now();
    AiBoard view = computer->LookAtBoard();
    Ai::ComputerTurnPlan plan = Ai::PlanTurn(view, computer->backShotTesters, chance);
    Ai::StrikerBody body{plan.destination.value_or(view.striker), 0, 3.2f};
    Ai::ShootDirection shot = Ai::GetShootDirection(body, plan.ShotInput(), computer->selectedDifficultyValues,
                                                    view.motion, view.queries, chance);
    double spent = Ms(Clock::now() - start);
    computer->aiIndex = seat;
    (void)shot;
    return spent;
}

// One match to its end, timing the frames of its break and every search on the way.
void Play(Testing::CarromMatch& rig, std::uint64_t seed, Figures& figures) {
    bool inBreak = false, broken = false;
    Subscription shot = rig.board.striker->onStrikerShoot.Add([&] {
        if (!broken)
            inBreak = true;
    });
    Subscription turnEnd = GamePlayHandler::onTurnEnd.Add([&] {
        if (inBreak)
            broken = true;
        inBreak = false;
    });
    auto started = Clock::now();
    if (!rig.Start(seed))
        return;
    Seconds begin = rig.Now();
    bool wasReady = false;
    while (rig.Running() && rig.Now() - begin < 3600) {
        auto start = Clock::now();
        rig.Step();
        if (inBreak)
            figures.breakFrames.push_back(Ms(Clock::now() - start));
        bool ready = rig.board.striker->StrikerReady() && !rig.match->IsGameInSimulation();
        if (ready && !wasReady)
            figures.searches.push_back(TimeSearch(rig, seed + figures.searches.size()));
        wasReady = ready;
    }
    figures.gameSeconds += rig.Now() - begin;
    figures.cpuSeconds += std::chrono::duration<double>(Clock::now() - started).count();
}

} // namespace

int main() {
    Log::SetEnabled(false);
    Scenes::DeclareSettings(Deployment());

    Figures figures;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Testing::CarromMatch rig;
        Play(rig, 500 + seed, figures);
    }
    std::printf("carrom, 20 matches, the computer in both seats, %zu frames of breaks, %zu searches:\n",
                figures.breakFrames.size(), figures.searches.size());
    double breakFrame = Percentile(figures.breakFrames, 0.99);
    Report("break: game code and physics, a frame (99th percentile)", breakFrame, "at most 1 ms", breakFrame <= 1,
           "ms");
    double search = Percentile(figures.searches, 0.99), worst = Percentile(figures.searches, 1);
    Report("computer's shot search (99th percentile)", search, "at most 2 ms", search <= 2, "ms");
    Report("computer's shot search (worst)", worst, "at most 2 ms", worst <= 2, "ms");
    double speed = figures.cpuSeconds > 0 ? figures.gameSeconds / figures.cpuSeconds : 0;
    Report("an undrawn match: game seconds a second of CPU", speed, "at least 100", speed >= 100, "x");

    // Fifty matches one after another in one game, each left at its end as the player leaves it.
    Testing::CarromMatch rig;
    Figures unused;
    double after[3] = {0, 0, 0};
    for (int match = 1; match <= 50; ++match) {
        Play(rig, 900 + static_cast<std::uint64_t>(match), unused);
        rig.Leave();
        if (match == 1)
            after[0] = ResidentMb();
        if (match == 10)
            after[1] = ResidentMb();
        if (match == 50)
            after[2] = ResidentMb();
    }
    Report("memory after 1 match", after[0], "at most 250 MB", after[0] <= 250, "MB");
    Report("memory after 10 matches", after[1], "at most 250 MB", after[1] <= 250, "MB");
    Report("memory after 50 matches", after[2], "at most 250 MB", after[2] <= 250, "MB");
    double growth = after[2] - after[1];
    Report("memory growth from match 10 to match 50", growth, "none, within 1 MB", growth <= 1, "MB");
    return 0;
}
