// The carrom game. Options:
//   --scene NAME       the first scene (Pool opens the pool table)
//   --data-dir DIR     the player's data folder (a second folder is a second player)
//   --services URL     the local services' address; without it the game starts offline
//   --set KEY=VALUE    overrides one line of settings.conf
//   --load-test TEXT   a load-test copy's text, given by the launcher (see match/test/AutomatedTester.h)

#include "engine/Config.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "scenes/Scenes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace Vantoro;

namespace {

struct Arguments {
    std::string scene = Scenes::SPLASH;
    std::string dataFolder;
    std::vector<std::string> overrides;
    bool valid = true;
};

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        bool hasValue = i + 1 < argc;
        if (option == "--scene" && hasValue)
            arguments.scene = argv[++i];
        else if (option == "--data-dir" && hasValue)
            arguments.dataFolder = argv[++i];
        else if (option == "--services" && hasValue)
            arguments.overrides.push_back(std::string("services=") + argv[++i]);
        else if (option == "--load-test" && hasValue)
            arguments.overrides.push_back(std::string("loadTest.copy=") + argv[++i]);
        else if (option == "--set" && hasValue)
            arguments.overrides.push_back(argv[++i]);
        else {
            std::fprintf(stderr, "carrom: unknown option %s\n", option.c_str());
            arguments.valid = false;
        }
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments = Parse(argc, argv);
    if (!arguments.valid)
        return 2;
    if (!Platform::DisplayAvailable()) {
        std::fprintf(stderr, "carrom needs a display: set DISPLAY (or run it under xvfb-run)\n");
        return 1;
    }
    Platform::StartReadingFonts();
    // One render thread less: the engine, the widget tree and the drawing share the main thread, as on a phone.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);

    Config& config = Deployment();
    Scenes::DeclareSettings(config);
    std::string root = Platform::FindDataRoot();
    auto errors = config.Load((std::filesystem::path(root) / "settings.conf").string());
    for (auto& item : arguments.overrides) {
        std::size_t equals = item.find('=');
        std::string error;
        if (equals == std::string::npos || !config.Override(item.substr(0, equals), item.substr(equals + 1), &error))
            errors.push_back(error.empty() ? "\"" + item + "\" is not KEY=VALUE" : error);
    }
    for (auto& error : errors)
        std::fprintf(stderr, "carrom: %s\n", error.c_str());
    if (!errors.empty())
        return 2;

    Platform::Options options;
    options.dataRoot = root;
    options.dataFolder = arguments.dataFolder;
    options.windowWidth = static_cast<int>(config.Number("window.width"));
    options.windowHeight = static_cast<int>(config.Number("window.height"));
    options.windowX = static_cast<int>(config.Number("window.x"));
    options.windowY = static_cast<int>(config.Number("window.y"));
    if (arguments.scene == Scenes::POOL) {
        options.openGl = true;
        options.windowWidth = static_cast<int>(config.Number("pool.window.width"));
        options.windowHeight = static_cast<int>(config.Number("pool.window.height"));
    }
    Platform::Desktop desktop(options);
    // Without services the game plays as a device without a network.
    if (config.Text("services").empty())
        desktop.SetNetworkReachable(false);
    Engine& engine = desktop.GetEngine();
    Scenes::Register(engine);
    if (!engine.Scenes().Has(arguments.scene)) {
        std::fprintf(stderr, "carrom: there is no scene %s\n", arguments.scene.c_str());
        return 2;
    }
    engine.Scenes().Load(arguments.scene);

    // The game's clock follows the wall clock; the timer only asks for frames at about the display's rate.
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    auto frame = [&] {
        double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        clock.restart();
        try {
            desktop.Frame(elapsed);
        } catch (const SceneBuildError& error) {
            std::fprintf(stderr, "carrom: %s\n", error.message.c_str());
            status = 3;
            app.quit();
        }
    };
    // The first scene is built before the window draws at all: the first picture is the scene's, not the bare
    // ground a timer's period before it.
    frame();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setInterval(16);
    QObject::connect(&frames, &QTimer::timeout, frame);
    frames.start();
    int result = status ? 0 : app.exec();
    engine.Shutdown();
    return status ? status : result;
}
