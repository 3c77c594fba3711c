// The developer's connectivity panel, as the setting that turns it on shows it: each button fills its reading, and
// its close button hands the home screen back.

#include "PlayFixture.h"
#include "engine/Config.h"

namespace Vantoro {
namespace {

struct PanelSetting {
    PanelSetting() { Deployment().Override("diagnostics.connectivityPanel", "true"); }
    ~PanelSetting() { Deployment().Override("diagnostics.connectivityPanel", "false"); }
};

class ConnectivityPanelPlay : public PanelSetting, public Testing::PlayTest {
protected:
    ConnectivityPanelPlay() : PlayTest("Game") {}
    std::string Texts() { return Run("state")["texts"].Dump(); }
};

TEST_F(ConnectivityPanelPlay, EachButtonFillsItsReadingAndCloseGivesTheHomeScreenBack) {
    PlayOffline();
    Do("tap checkInternetButton");
    EXPECT_NE(Texts().find("\"False\""), std::string::npos) << "the driver's device starts offline";
    Do("network on");
    Do("wait 0.2");
    EXPECT_NE(Texts().find("Connected"), std::string::npos) << "the status message, as it came";
    Do("tap checkInternetButton");
    EXPECT_NE(Texts().find("\"True\""), std::string::npos);
    Do("tap networkTypeButton");
    std::string texts = Texts();
    EXPECT_TRUE(texts.find("\"WIFI\"") != std::string::npos || texts.find("\"CELLULAR\"") != std::string::npos)
        << texts;

    EXPECT_FALSE(Run("tap settingsButton")["ok"].GetBool().value_or(false)) << "the panel covers the home screen";
    Do("tap connectivityPanelClose");
    Do("tap settingsButton");
    Do("until 1 settingsScreenView");
}

} // namespace
} // namespace Vantoro
