// The window's start and its idle cost, measured in the same run:
//  - the game's first picture (the first frame that shows the splash, not the window's ground before it) against
//    the first frame of a bare Qt Quick window, each in a fresh process, started by turns nine times, medians
//    compared. Target: within 1.25 times the bare window. Then, for reading only, three first starts of each with
//    empty caches (no compiled QML, no drawn art).
//  - a still screen (the game scene's home view) is not redrawn: frames drawn over two idle seconds. Target: 0.
//  - the whole frame of a carrom match, drawing included, at 540 x 960: practice started from the home screen with
//    the computer in both seats, a minute of play from the break on, each frame the engine's frame and then the
//    window's draw and swap. Target: at most 16.7 ms (99th percentile). And the memory the window's game holds
//    then. Target: at most 250 MB.
//  - the start on the local services, from the splash's first frame until the home screen is usable (fully shown,
//    with no popup over it and the loader lowered: a lowered loader fades, letting presses through), on a fresh data
//    folder (a new guest) and again on the same folder (the account resumed), three times each, medians. The
//    splash's 2 s and the sign-in's 1 s are fixed waits; target: home usable at most 0.5 s after them.

#include "carrom/StrikerControls.h"
#include "engine/Config.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "platform/Platform.h"
#include "scenes/Scenes.h"
#include "screens/UiManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Vantoro;

namespace {

int Bare(QElapsedTimer& clock) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Bare.qml")));
    file.open(QIODevice::WriteOnly);
    file.write("import QtQuick\nRectangle { color: \"black\" }\n");
    file.close();
    // The renderer the game's carrom window uses.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickView view;
    view.setColor(Qt::black);
    view.setSource(QUrl::fromLocalFile(file.fileName()));
    view.resize(540, 960);
    bool reported = false;
    QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
        if (reported)
            return;
        reported = true;
        std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    view.show();
    return QCoreApplication::exec();
}

int Game(QElapsedTimer& clock, bool idle) {
    Scenes::DeclareSettings(Deployment());
    // With its sound, as the game starts.
    Platform::Options options;
    options.dataFolder = "/tmp/bench-window-" + std::to_string(QCoreApplication::applicationPid());
    Platform::Desktop desktop(options);
    Scenes::Register(desktop.GetEngine());
    desktop.GetEngine().Scenes().Load(idle ? Scenes::GAME : Scenes::SPLASH);
    // As the game starts: the first scene is built before the window first draws.
    desktop.Frame(0);
    QElapsedTimer frameClock;
    frameClock.start();
    QTimer frames;
    frames.setInterval(16);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        desktop.Frame(static_cast<double>(frameClock.nsecsElapsed()) / 1e9);
        frameClock.restart();
    });
    int drawn = 0;
    bool reported = false;
    QObject::connect(&desktop.Window(), &QQuickWindow::frameSwapped, [&] {
        ++drawn;
        // A frame before the scene's view is in the window would show the window's ground alone.
        if (!idle && !reported && desktop.GetEngine().Scenes().Active()) {
            reported = true;
            std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
    });
    if (idle) {
        // Let the scene settle, then count what is drawn while nothing happens.
        int settled = 0;
        QTimer::singleShot(2000, [&] {
            settled = drawn;
            drawn = 0;
        });
        QTimer::singleShot(4000, [&] {
            // Nothing was drawn at all: the window never showed, and the count would prove nothing.
            std::printf("%d\n", settled > 0 ? drawn : -1);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    frames.start();
    return QCoreApplication::exec();
}

// The resident memory of this process, in megabytes.
double ResidentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
}

// Prints the 99th percentile and the median of the match's frames, the 99th percentile of the engine's part of
// them, in milliseconds, and the memory in use on the home screen and at the end, in megabytes.
int Match() {
    Scenes::DeclareSettings(Deployment());
    Platform::Options options;
    options.sound = false;
    options.dataFolder = "/tmp/bench-window-match-" + std::to_string(QCoreApplication::applicationPid());
    Platform::Desktop desktop(options);
    // As a device without services starts: the sign-in says it is not connected, and the player plays offline.
    desktop.SetNetworkReachable(false);
    Engine& engine = desktop.GetEngine();
    Scenes::Register(engine);
    engine.Scenes().Load(Scenes::GAME);
    auto settle = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            desktop.Frame(1.0 / 60);
            desktop.RenderNow();
        }
    };
    settle(90);
    auto* hub = Carrom::GameManager::Instance;
    if (!hub || !hub->uiManager || !hub->gamePlayHandler) {
        std::printf("-1 -1 -1 -1 -1\n");
        return 1;
    }
    hub->uiManager->popup.Hide();
    hub->uiManager->PlayOfflineFromStart();
    settle(30);
    double home = ResidentMb();
    Carrom::StrikerControls::autoplay = true;
    hub->uiManager->StartGame(true);
    for (int i = 0; i < 60 * 15 && !hub->gamePlayHandler->HasGameStarted(); ++i)
        settle(1);
    std::vector<double> times, engineTimes;
    for (int i = 0; i < 60 * 60; ++i) {
        QElapsedTimer timer;
        timer.start();
        desktop.Frame(1.0 / 60);
        engineTimes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        // The window's own update request, handled now rather than at the platform's next tick.
        QCoreApplication::processEvents();
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&desktop.Window(), &update);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::sort(engineTimes.begin(), engineTimes.end());
    std::printf("%.2f %.2f %.2f %.1f %.1f\n", times[times.size() * 99 / 100], times[times.size() / 2],
                engineTimes[engineTimes.size() * 99 / 100], home, ResidentMb());
    return 0;
}

QString RunText(const QString& program, const QString& mode) {
    QProcess child;
    child.start(program, {mode});
    child.waitForFinished(300000);
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

// Prints the seconds from the splash's first frame until the home screen is usable, or -1 after 30 s.
int Home(const QString& dataFolder, const QString& services) {
    Scenes::DeclareSettings(Deployment());
    Deployment().Override("services", services.toStdString());
    Platform::Options options;
    options.sound = false;
    options.dataFolder = dataFolder.toStdString();
    Platform::Desktop desktop(options);
    Engine& engine = desktop.GetEngine();
    Scenes::Register(engine);
    engine.Scenes().Load(Scenes::SPLASH);
    QElapsedTimer frameClock, sinceSplash;
    frameClock.start();
    bool splashDrawn = false;
    QObject::connect(&desktop.Window(), &QQuickWindow::frameSwapped, [&] {
        if (!splashDrawn)
            sinceSplash.start();
        splashDrawn = true;
    });
    QTimer frames;
    frames.setInterval(16);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        // As the game's window does: the time a frame takes counts in the next one.
        double elapsed = static_cast<double>(frameClock.nsecsElapsed()) / 1e9;
        frameClock.restart();
        desktop.Frame(elapsed);
        if (!splashDrawn)
            return;
        Carrom::GameManager* hub = Carrom::GameManager::Instance;
        Carrom::UiManager* screens = hub ? hub->uiManager : nullptr;
        // A lowered loader only fades, and lets presses through to the home screen.
        auto loader = screens ? screens->loaderScreen.State() : ViewState::Visible;
        bool usable = screens && screens->mainScreenUI.mainScreenView.IsVisible() &&
                      (loader == ViewState::Hidden || loader == ViewState::Hiding) &&
                      !screens->popup.popupObj.IsActiveView();
        double seconds = static_cast<double>(sinceSplash.nsecsElapsed()) / 1e9;
        if (usable || seconds > 30) {
            std::printf("%.3f\n", usable ? seconds : -1.0);
            std::fflush(stdout);
            frames.stop();
            QCoreApplication::exit(0);
        }
    });
    frames.start();
    return QCoreApplication::exec();
}

// The local services on a free port, in a folder of their own, for as long as the object lives.
class Services {
public:
    explicit Services(const QString& folder) {
        QString program = QCoreApplication::applicationDirPath() + "/services";
        process.start(program, {"--port", "0", "--data-dir", folder});
        if (process.waitForReadyRead(10000)) {
            QString line = QString::fromUtf8(process.readLine()).trimmed();
            int at = line.indexOf("http://");
            if (at >= 0)
                url = line.mid(at);
        }
    }
    ~Services() {
        process.terminate();
        process.waitForFinished(5000);
    }
    QString url;

private:
    QProcess process;
};

double Run(const QString& program, const QStringList& arguments, const QString& cacheFolder = {}) {
    QProcess child;
    if (!cacheFolder.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheFolder);
        child.setProcessEnvironment(environment);
    }
    child.start(program, arguments);
    child.waitForFinished(60000);
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed().toDouble();
}

double Run(const QString& program, const QString& mode, const QString& cacheFolder = {}) {
    return Run(program, QStringList{mode}, cacheFolder);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QSG_RENDER_LOOP", "basic");
    QElapsedTimer clock;
    clock.start();
    QString mode = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    // As the game starts.
    if (mode == "--game")
        Platform::StartReadingFonts();
    QGuiApplication app(argc, argv);
    if (mode == "--bare")
        return Bare(clock);
    if (mode == "--game")
        return Game(clock, false);
    if (mode == "--idle")
        return Game(clock, true);
    if (mode == "--home" && argc > 3)
        return Home(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]));
    if (mode == "--match")
        return Match();

    QString self = QCoreApplication::applicationFilePath();
    // By turns, so that a busy moment of the machine falls on both.
    std::vector<double> bare, game;
    for (int i = 0; i < 9; ++i) {
        bare.push_back(Run(self, "--bare") / 1000);
        game.push_back(Run(self, "--game") / 1000);
    }
    double bareMs = Median(bare), gameMs = Median(game);
    double ratio = bareMs > 0 && gameMs > 0 ? gameMs / bareMs : -1;
    std::printf("first frame: game %.0f ms (the splash drawn), bare window %.0f ms, ratio %.2f (target: at most "
                "1.25)%s\n",
                gameMs, bareMs, ratio, ratio >= 0 && ratio <= 1.25 ? "" : "   MISSED");
    // A first start: no compiled QML and no drawn art, for either.
    std::vector<double> coldBare, coldGame;
    for (int i = 0; i < 3; ++i) {
        QTemporaryDir bareCache, gameCache;
        coldBare.push_back(Run(self, "--bare", bareCache.path()) / 1000);
        coldGame.push_back(Run(self, "--game", gameCache.path()) / 1000);
    }
    std::printf("  a first start, with empty caches: game %.0f ms, bare window %.0f ms\n", Median(coldGame),
                Median(coldBare));
    std::printf("still screen: %.0f frames drawn in 2 idle seconds (target: 0)\n", Run(self, "--idle"));
    QStringList match = RunText(self, "--match").split(' ');
    bool measured = match.size() == 5;
    double p99 = measured ? match[0].toDouble() : -1, median = measured ? match[1].toDouble() : -1;
    std::printf("carrom match, the whole frame at 540 x 960: 99th percentile %.2f ms, median %.2f ms (target: at most "
                "16.7 ms, 99th percentile)%s\n",
                p99, median, measured && p99 <= 16.7 ? "" : "   MISSED");
    std::printf("  of which the engine's frame before drawing: 99th percentile %.2f ms\n",
                measured ? match[2].toDouble() : -1);
    double home = measured ? match[3].toDouble() : -1, resident = measured ? match[4].toDouble() : -1;
    std::printf("carrom match in the window: %.1f MB resident on the home screen, %.1f MB after a minute of play "
                "(target: at most 250 MB; growth over 50 matches: bench_carrom)%s\n",
                home, resident, measured && resident <= 250 ? "" : "   MISSED");

    QTemporaryDir folder;
    Services services(folder.filePath("services"));
    if (services.url.isEmpty()) {
        std::printf(
            "home usable: not measured, the local services did not start (is build/services built?)   MISSED\n");
        return 0;
    }
    constexpr double FIXED_WAITS = 3.0;
    auto report = [&](const char* what, std::vector<double> seconds) {
        double typical = Median(std::move(seconds));
        if (typical < 0)
            std::printf("home usable, %s: never within 30 s (target: at most 500 ms after the fixed waits)   MISSED\n",
                        what);
        else
            std::printf("home usable, %s: %.2f s after the splash, %.0f ms after the fixed waits of %.0f s (target: "
                        "at most 500 ms)%s\n",
                        what, typical, (typical - FIXED_WAITS) * 1000, FIXED_WAITS,
                        typical - FIXED_WAITS <= 0.5 ? "" : "   MISSED");
    };
    std::vector<double> fresh, resumed;
    for (int i = 0; i < 3; ++i)
        fresh.push_back(Run(self, {"--home", folder.filePath("fresh" + QString::number(i)), services.url}));
    for (int i = 0; i < 3; ++i)
        resumed.push_back(Run(self, {"--home", folder.filePath("fresh0"), services.url}));
    report("a new guest", fresh);
    report("the account resumed", resumed);
    return 0;
}
