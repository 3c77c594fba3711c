#pragma once
// What the game asks of the device: its folders, links, the app's version and quitting, the screen, identifiers
// and permissions. The desktop platform answers for a phone.

#include <functional>
#include <string>

namespace Vantoro {

class DevicePort {
public:
    virtual ~DevicePort() = default;

    // The app's private data folder and its cache folder; both exist.
    virtual std::string DataFolder() = 0;
    virtual std::string CacheFolder() = 0;
    // Opens an http or https address in the user's browser; other schemes are refused (false).
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual std::string AppVersion() = 0;
    // The app's own address: its file:// link on a desktop. Empty when the platform gives none.
    virtual std::string AbsoluteUrl() { return {}; }
    virtual void Quit() = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    virtual float Dpi() = 0;
    // Stable for this data folder.
    virtual std::string DeviceId() = 0;
    virtual std::string AdvertisingId() = 0;
    // The hardware address of the device's wireless network, as six pairs of hexadecimal digits joined by colons;
    // empty when the device reports none.
    virtual std::string HardwareAddress() { return {}; }
    // Asks for the advertising identifier the platform lends a guest account. False when the platform refuses, and
    // the answer never comes; otherwise the answer comes once, at once or later: the identifier (empty when there is
    // none), whether tracking is allowed, and an error text.
    using AdvertisingAnswer = std::function<void(std::string identifier, bool trackingEnabled, std::string error)>;
    virtual bool RequestAdvertisingIdentifier(AdvertisingAnswer) { return false; }
    // Asks for a runtime permission; the answer is whether it is granted.
    virtual bool RequestPermission(const std::string& permission) = 0;
    // Whether any network is reachable (the machine has a route out, or the services are on this machine).
    virtual bool NetworkReachable() = 0;
    // The kind of network the device is on, as the device names it: "wifi" for a wireless one, "ethernet" for a
    // wire; empty when it is on none or can't tell.
    virtual std::string NetworkType() { return {}; }
};

} // namespace Vantoro
