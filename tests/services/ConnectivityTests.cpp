/*
 * Plays the device's reachability to the watcher and the checker: a test sets what the device
 * says, steps the engine and compares what the listeners were told. The first watcher made is the
 * shared instance, and the checker's static flag follows the text that instance reports. A later
 * watcher still raises its own reports.
 */
#include "AccountsFixture.h"

namespace Vantoro {
namespace {

using Testing::AccountsTest;

TEST_F(AccountsTest, ConnectivityReportsOnlyChangesFromTheStateItStartedIn) {
    device.reachable = false;
    auto& first = engine.Scenes().Active()->CreateObject("Watcher").AddComponent<InternetReachability>();
    engine.Scenes().Active()->CreateObject("Checker").AddComponent<InternetCheker>();
    Step(2);
    ASSERT_EQ(InternetReachability::Instance(), &first);
    EXPECT_EQ(first.GetObject().Name(), "InternetReachability");

    auto& second = engine.Scenes().Active()->CreateObject("Second").AddComponent<InternetReachability>();
    Step(2);
    EXPECT_EQ(InternetReachability::Instance(), &first) << "a second one does not replace the first";

    std::vector<std::string> reports, secondReports;
    kept += first.OnConnectionStatusUpdate.Add([&](std::string status) { reports.push_back(status); });
    kept += second.OnConnectionStatusUpdate.Add([&](std::string status) { secondReports.push_back(status); });
    std::vector<bool> flags;
    kept += InternetCheker::onInternetCheckStatusChange.Add([&](bool connected) { flags.push_back(connected); });
    Step(5);
    EXPECT_TRUE(reports.empty()) << "the starting state is no report";
    // The second true repeats the state, so four settings give three reports: up, down, up.
    for (bool reachable : {true, true, false, true}) {
        device.reachable = reachable;
        Step(3);
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"Connected", "Disconnected", "Connected"}));
    EXPECT_EQ(secondReports, reports) << "but it listens";
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(first.IsConnected());

    // The flag was true from the last report, so the lower-case text really turns it off; this
    // match is by exact case, unlike that of the network type.
    first.ConnectionStatusUpdate("connected");
    EXPECT_FALSE(InternetCheker::isConnected) << "only \"Connected\" is connected";
    EXPECT_EQ(first.GetNetworkType(), NetworkType::CELLULAR) << "on no network";
}

TEST_F(AccountsTest, TheNetworkTypeIsTheDevicesOwnInAnyLetterCase) {
    auto& watcher = engine.Scenes().Active()->CreateObject("Watcher").AddComponent<InternetReachability>();
    Step();
    struct Case {
        const char* named;
        NetworkType type;
    };
    for (Case c : {Case{"wifi", NetworkType::WIFI},
                   {"WiFi", NetworkType::WIFI},
                   {"ethernet", NetworkType::CELLULAR},
                   {"", NetworkType::CELLULAR}}) {
        // Only wifi, in whatever case, gives WIFI; ethernet and an empty name fall to CELLULAR,
        // while GetConnectionType hands the device's text back unchanged.
        device.networkType = c.named;
        EXPECT_EQ(watcher.GetNetworkType(), c.type) << c.named;
        EXPECT_EQ(watcher.GetConnectionType(), c.named);
    }
}

} // namespace
} // namespace Vantoro
