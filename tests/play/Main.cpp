// The whole-game tests run the real window offscreen (or in the display, when there is one), one Qt application a
// test program.

#include "engine/Config.h"
#include "scenes/Scenes.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    Vantoro::Scenes::DeclareSettings(Vantoro::Deployment());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
