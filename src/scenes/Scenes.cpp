#include "scenes/Scenes.h"

#include "scenes/AccountsScene.h"
#include "scenes/MetaScene.h"
#include "scenes/SceneBuilders.h"

namespace Vantoro::Scenes {

void DeclareSettings(Config& config) {
    using Kind = Config::Kind;
    // The local services stand in for the operators' back end; ./play passes their address on the command line.
    config.Declare("services", Kind::Text, "");
    // The window of the carrom app, in window pixels (the design size is 540 x 960).
    config.Declare("window.width", Kind::Number, "540");
    config.Declare("window.height", Kind::Number, "960");
    // Where the window opens, in screen pixels from the top left; -1 leaves it to the window system.
    config.Declare("window.x", Kind::Number, "-1");
    config.Declare("window.y", Kind::Number, "-1");
    // The pool table's window: landscape, at its design size of 960 x 640.
    config.Declare("pool.window.width", Kind::Number, "960");
    config.Declare("pool.window.height", Kind::Number, "640");
    // The pool back end's base address for its accounts; empty means the services' address. Only an https
    // address or this machine is taken: the sign-in sends a password.
    config.Declare("pool.apiBaseUrl", Kind::Text, "");
    // Developer diagnostics stay on during a match when true.
    config.Declare("log.duringMatch", Kind::Flag, "false");
    // Developers: the computer's searches, its shots and a ray sweeping round the striker are drawn on the board.
    config.Declare("carrom.computerLines", Kind::Flag, "false");
    // The developer's connectivity panel shows over the home screen at the start when true.
    config.Declare("diagnostics.connectivityPanel", Kind::Flag, "false");
    // Hindi is shown in the Chanakya encoding, with a font of that encoding that cannot be shipped with the game:
    // the path of a TrueType or OpenType file of your own. Without one, Hindi cannot be chosen.
    config.Declare("localization.chanakyaFont", Kind::Text, "");
    DeclareAccountSettings(config);
    // A load-test copy's text, which the launcher gives with --load-test: the address prefix, the copy's number,
    // tournaments or not, leaving matches or not, after how many minutes ("lt,4,False,True,3").
    config.Declare("loadTest.copy", Kind::Text, "");
    // The load-test copies' accounts: the domain of their addresses and the password they all share (six digits).
    config.Declare("loadTest.emailDomain", Kind::Text, "loadtest.carrom.example");
    config.Declare("loadTest.password", Kind::Text, "205731");
    // The pages the settings screen opens: the prize terms (behind the privacy and the terms button alike) and the
    // list of the publisher's other games. Only http and https addresses are opened.
    config.Declare("links.prizeTerms", Kind::Text, "https://carrom.vantoro.example/prize-terms");
    config.Declare("links.moreGames", Kind::Text, "https://carrom.vantoro.example/games");
    // What the share sheet offers beside the screenshot.
    config.Declare("share.text", Kind::Text, "Come and play carrom with me!");
    DeclareMetaSettings(config);
}

const std::vector<std::string>& BuildOrder() {
    static const std::vector<std::string> order = {SPLASH, GAME, POOL, POOL_START, POOL_LOADER};
    return order;
}

void Register(Engine& engine) {
    engine.Scenes().Register({SPLASH, "Splash.qml", BuildSplash});
    engine.Scenes().Register({GAME, "Game.qml", BuildGame});
    engine.Scenes().Register({POOL, "pool/Pool.qml", BuildPool});
    engine.Scenes().Register({POOL_START, "pool/PoolLoader.qml", BuildPoolStart});
    engine.Scenes().Register({POOL_LOADER, "pool/PoolLoader.qml", BuildPoolLoader});
}

} // namespace Vantoro::Scenes
