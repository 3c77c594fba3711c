/*
 * Answers the engine's questions about its device with fixed values, so a test sees the same
 * screen, version and identifiers on whatever machine runs it. The public fields script the rest,
 * and since each call reads them afresh, a test can change them between frames.
 */
#pragma once
// A device for tests without a window: its data and cache folders are the one given.

#include "engine/Device.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Vantoro::Testing {

class TestDevice : public DevicePort {
public:
    // The parameter has been moved from by the time the body runs, and it hides the field, so the
    // body must say this->folder.
    explicit TestDevice(std::string folder) : folder(std::move(folder)) {
        std::filesystem::create_directories(this->folder);
    }
    std::string DataFolder() override { return folder; }
    std::string CacheFolder() override { return folder; }
    bool OpenUrl(const std::string&) override { return false; }
    std::string AppVersion() override { return "1.0.0"; }
    void Quit() override {}
    void SetTargetFrameRate(int) override {}
    void KeepScreenAwake(bool) override {}
    int ScreenWidth() override { return 540; }
    int ScreenHeight() override { return 960; }
    float Dpi() override { return 96; }
    std::string DeviceId() override { return "test-device"; }
    std::string AdvertisingId() override { return "test-advertising"; }
    std::string HardwareAddress() override { return hardwareAddress; }
    // Answers at once with the scripted identifier, or refuses when there is none.
    bool RequestAdvertisingIdentifier(AdvertisingAnswer answer) override {
        // An unset answer refuses without calling back, while an empty string that was set still
        // counts as an answer.
        if (!advertisingAnswer)
            return false;
        // The callback runs before this method returns, so the caller must be ready for it by
        // then.
        answer(*advertisingAnswer, true, "");
        return true;
    }
    bool RequestPermission(const std::string&) override { return true; }
    bool NetworkReachable() override { return reachable; }
    std::string NetworkType() override { return networkType; }

    std::string folder;
    bool reachable = true;
    std::string networkType;
    std::string hardwareAddress;
    std::optional<std::string> advertisingAnswer;
};

} // namespace Vantoro::Testing
