/*
 * Answers the engine's questions about the machine through Qt, the kernel's interface list and
 * small files in the data folder. The constructor makes both folders before anything is stored in
 * them, and the two id methods share StoredId, each with its own file.
 */
#include "platform/device/DesktopDevice.h"

#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/Text.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include <filesystem>

#ifndef VANTORO_VERSION
#define VANTORO_VERSION "0.0.0"
#endif

namespace Vantoro::Platform {

DesktopDevice::DesktopDevice(std::string data, std::string cache)
    : dataFolder(std::move(data)), cacheFolder(std::move(cache)) {
    Files::MakeFolders(dataFolder);
    Files::MakeFolders(cacheFolder);
}

// The scheme is compared in lower case, but the address is opened as it was given. Any other
// scheme, such as file, is refused before it reaches the desktop.
bool DesktopDevice::OpenUrl(const std::string& url) {
    std::string lower = ToLower(url);
    if (!StartsWith(lower, "http://") && !StartsWith(lower, "https://"))
        return false;
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

std::string DesktopDevice::AppVersion() {
    return VANTORO_VERSION;
}

std::string DesktopDevice::AbsoluteUrl() {
    return QUrl::fromLocalFile(QCoreApplication::applicationFilePath()).toString(QUrl::FullyEncoded).toStdString();
}

// Empty when no interface counts as up or the folder cannot be opened. SetNetworkReachable has no
// effect on this answer.
std::string DesktopDevice::NetworkType() {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string type;
    for (const fs::directory_entry& link : fs::directory_iterator("/sys/class/net", error)) {
        std::string name = link.path().filename().string();
        auto state = Files::Read((link.path() / "operstate").string(), 64);
        if (name == "lo" || !state || Trim(*state) != "up")
            continue;
        if (fs::exists(link.path() / "wireless", error))
            return "wifi";
        // Remembered rather than returned, since a wireless interface may come later in the
        // listing and takes precedence.
        type = "ethernet";
    }
    return type;
}

void DesktopDevice::Quit() {
    QCoreApplication::quit();
}

int DesktopDevice::ScreenWidth() {
    auto* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().width() : 0;
}

int DesktopDevice::ScreenHeight() {
    auto* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().height() : 0;
}

float DesktopDevice::Dpi() {
    auto* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<float>(screen->logicalDotsPerInch()) : 96.0f;
}

// The first call makes the id and later ones read it back, so it lasts as long as its file.
std::string DesktopDevice::StoredId(const std::string& file) {
    std::string path = (std::filesystem::path(dataFolder) / file).string();
    if (auto stored = Files::Read(path, 256); stored && !stored->empty())
        return Trim(*stored);
    auto bytes = SecureRandomBytes(16);
    std::string id;
    static constexpr char HEX[] = "0123456789abcdef";
    for (auto byte : bytes) {
        // Each byte gives two digits, high half first: 175 is 10 and 15, written "af", so 16 bytes
        // make 32 characters.
        id += HEX[byte >> 4];
        id += HEX[byte & 15];
    }
    Files::WriteAtomically(path, id, true);
    return id;
}

std::string DesktopDevice::DeviceId() {
    return StoredId("device-id");
}
std::string DesktopDevice::AdvertisingId() {
    return StoredId("advertising-id");
}

} // namespace Vantoro::Platform
