#pragma once
// The device, as a desktop answers for a phone: XDG folders (or the player's own data folder), the browser for
// links, the screen the window is on, and a device id kept in the data folder, so that a second data folder is a
// second phone.

#include "engine/Device.h"

#include <string>

namespace Vantoro::Platform {

class DesktopDevice : public DevicePort {
public:
    DesktopDevice(std::string dataFolder, std::string cacheFolder);

    std::string DataFolder() override { return dataFolder; }
    std::string CacheFolder() override { return cacheFolder; }
    bool OpenUrl(const std::string& url) override;
    std::string AppVersion() override;
    std::string AbsoluteUrl() override;
    void Quit() override;
    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void KeepScreenAwake(bool) override {}
    int ScreenWidth() override;
    int ScreenHeight() override;
    float Dpi() override;
    std::string DeviceId() override;
    std::string AdvertisingId() override;
    // No hardware address and no advertising identifier for a guest: the machine's address is shared by every data
    // folder on it, and a guest stays bound to the data folder's own device id, as the guests made before were.
    std::string HardwareAddress() override { return {}; }
    bool RequestAdvertisingIdentifier(AdvertisingAnswer) override { return false; }
    bool RequestPermission(const std::string&) override { return true; }
    bool NetworkReachable() override { return networkReachable; }
    // From the kernel's list of network interfaces: a wireless one that is up makes it wifi, any other that is up
    // (the loopback aside) ethernet.
    std::string NetworkType() override;

    void SetNetworkReachable(bool reachable) { networkReachable = reachable; }
    int TargetFrameRate() const { return frameRate; }

private:
    std::string StoredId(const std::string& file);

    std::string dataFolder;
    std::string cacheFolder;
    int frameRate = 60;
    bool networkReachable = true;
};

} // namespace Vantoro::Platform
