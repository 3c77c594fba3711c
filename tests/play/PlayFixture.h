#pragma once
// A driver over the real scenes in a fresh data folder, with helpers that fail the test on a refused command.

#include "Driver.h"
#include "Tappable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace Vantoro::Testing {

class PlayTest : public ::testing::Test {
protected:
    explicit PlayTest(std::string scene = "Splash") {
        folder =
            std::filesystem::temp_directory_path() / ("play-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Drive::Options options;
        options.scene = std::move(scene);
        options.dataFolder = folder.string();
        driver = std::make_unique<Drive::Driver>(options);
    }
    ~PlayTest() override {
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    Json Run(const std::string& command) { return driver->Execute(command); }

    void Do(const std::string& command) {
        Json answer = Run(command);
        ASSERT_TRUE(answer["ok"].GetBool().value_or(false)) << command << ": " << answer.Dump();
    }
    // A step of a play-through: the command, and then a screen that still offers a control to press.
    void Step(const std::string& command) {
        Do(command);
        std::string deadEnd = DeadEnd(*driver);
        ASSERT_TRUE(deadEnd.empty()) << "after " << command << ": " << deadEnd;
    }

    // Without services the start ends on "You are not connected to the internet.": Play Offline goes home.
    void PlayOffline() {
        Do("until 4 You are not connected to the internet.");
        Do("tap cancelButton");
        Do("until 1 homeView");
        // The prompt's fade ends.
        Do("wait 0.3");
    }

    std::filesystem::path folder;
    std::unique_ptr<Drive::Driver> driver;
};

} // namespace Vantoro::Testing
