// The pool table's costs, each beside its target:
//   - game code and physics per frame during a break (99th percentile) and the whole break's CPU;
//   - the computer's search, per frame of its search, at every skill;
//   - the whole frame, drawing included, at 960 x 640 with either camera (needs a display: run under Xvfb).

#include "engine/Log.h"
#include "engine/Views.h"
#include "platform/Platform.h"
#include "platform/pool/TableRig.h"
#include "pool/shell/UIManager.h"
#include "pool/table/BallController.h"
#include "scenes/Scenes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace Vantoro;

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Report(const char* what, double value, double target, const char* unit) {
    std::printf("%-58s %8.2f %s   (target at most %.1f %s)%s\n", what, value, unit, target, unit,
                value <= target ? "" : "   MISSED");
    std::fflush(stdout);
}

void Break() {
    std::vector<double> frames;
    double total = 0;
    for (int rack = 0; rack < 5; ++rack) {
        Testing::TableRig rig(100 + rack);
        rig.table.shell->PlayTrainingMode();
        rig.Step(5);
        auto& cue = rig.Cue();
        cue.cuePivot->SetRotation(Cuewright::LookRotation(Vec3(7, 0.35f, 0.02f * rack) - cue.cuePivot->Position()));
        cue.cueDisplacement = cue.cueMaxDisplacement;
        cue.cueForceValue = 1;
        cue.OnDrawLinesAndSphere();
        cue.CheckShotCue();
        // The break's cost is its CPU time, so other work on the machine does not count against it.
        double breakTime = 0;
        for (int frame = 0; frame < 60 * 30 && !(cue.shots > 0 && cue.allIsSleeping && !cue.shotInPlay); ++frame) {
            auto start = Clock::now();
            double cpuStart = ThreadCpuMs();
            rig.Step();
            frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            breakTime += ThreadCpuMs() - cpuStart;
        }
        total = std::max(total, breakTime);
    }
    Report("break: game code and physics, a frame (99th percentile)", Percentile(frames, 0.99), 2, "ms");
    Report("break: the whole break's CPU, from the stroke to rest", total, 50, "ms");
}

void Search() {
    for (int skill = 1; skill <= 3; ++skill) {
        double worst = 0;
        for (int rack = 0; rack < 4; ++rack) {
            Testing::TableRig rig(200 + rack);
            rig.table.rules->aiSkill = skill;
            rig.table.autoplay->targetsAI = rig.table.computer->targetsAI;
            rig.table.scripted->SetEnabled(true);
            rig.table.shell->PlayGameWithAI();
            rig.StepUntil(
                [&] {
                    worst =
                        std::max({worst, rig.table.computer->lastSearchSeconds, rig.table.autoplay->lastSearchSeconds});
                    return rig.table.referee->settled;
                },
                900);
        }
        char what[80];
        std::snprintf(what, sizeof what, "computer's search at skill %d, a frame of it (worst)", skill);
        Report(what, worst * 1000, 8, "ms");
    }
}

void Frames(int argc, char** argv) {
    if (!Platform::DisplayAvailable()) {
        std::printf("the whole frame: no display, so not measured (run under xvfb-run)\n");
        return;
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    Config& config = Deployment();
    Scenes::DeclareSettings(config);
    Platform::Options options;
    options.dataRoot = Platform::FindDataRoot();
    options.dataFolder = "/tmp/vantoro-bench-pool";
    options.windowWidth = 960;
    options.windowHeight = 640;
    options.sound = false;
    options.openGl = true;
    Platform::Desktop desktop(options);
    Engine& engine = desktop.GetEngine();
    Scenes::Register(engine);
    engine.Scenes().Load(Scenes::POOL);
    for (int i = 0; i < 10; ++i) {
        desktop.Frame(1.0 / 60);
        desktop.RenderNow();
    }
    auto* shell = Pool::GameManager::Instance;
    if (!shell || !shell->cueController || !shell->GetUIManager()) {
        std::printf("the whole frame: the pool scene did not build\n");
        return;
    }
    // The start-up road first, to the sign-in or the offline prompt, and on as a guest, as a player does: the
    // table is timed under the match's own screen, not under a form that comes up while it is played.
    auto& views = engine.Views();
    for (int i = 0; i < 60 * 10 && !views.IsActiveView("loginView") && !views.IsActiveView("popup"); ++i) {
        desktop.Frame(1.0 / 60);
        QCoreApplication::processEvents();
    }
    shell->GetUIManager()->ShowHomeScreen();
    for (int i = 0; i < 60; ++i) {
        desktop.Frame(1.0 / 60);
        QCoreApplication::processEvents();
    }
    shell->PlayTrainingMode();
    int swaps = 0;
    QObject::connect(&desktop.Window(), &QQuickWindow::frameSwapped, [&swaps] { ++swaps; });
    for (bool threeD : {false, true}) {
        for (int i = 0; i < 10; ++i) {
            desktop.Frame(1.0 / 60);
            desktop.RenderNow();
        }
        shell->cueController->SetCamera(threeD);
        if (std::getenv("BENCH_EMPTY"))
            desktop.GetEngine().Views().Send("ShowLoginScreen");
        if (std::getenv("BENCH_NO_TABLE") || std::getenv("BENCH_EMPTY"))
            for (auto* camera : {shell->cueController->camera2D, shell->cueController->camera3D})
                camera->SetEnabled(false);
        std::vector<double> times;
        for (int i = 0; i < 240; ++i) {
            if (i == 20) {
                auto& cue = *shell->cueController;
                cue.cueDisplacement = cue.cueMaxDisplacement;
                cue.cueForceValue = 1;
                cue.OnDrawLinesAndSphere();
                cue.CheckShotCue();
            }
            // One frame as the game's loop has it: the engine's frame, then the window draws and swaps once. The
            // window's own update request draws when its platform timer is due; otherwise it is handled now.
            QElapsedTimer timer;
            timer.start();
            desktop.Frame(1.0 / 60);
            int before = swaps;
            QCoreApplication::processEvents();
            if (swaps == before) {
                QEvent update(QEvent::UpdateRequest);
                QCoreApplication::sendEvent(&desktop.Window(), &update);
            }
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        Report(threeD ? "the whole frame at 960 x 640, 3D camera (99th percentile)"
                      : "the whole frame at 960 x 640, top camera (99th percentile)",
               Percentile(times, 0.99), 16.7, "ms");
        // The median beside it: the software rasteriser shares the machine's cores, so a busy machine shows in the
        // slowest frames first.
        std::printf("%-58s %8.2f ms\n", "    the same, median", Percentile(times, 0.5));
    }
}

} // namespace

int main(int argc, char** argv) {
    Log::SetEnabled(false);
    Break();
    Search();
    Frames(argc, argv);
    return 0;
}
