/*
 * Tries the sources in a fixed order, hardware address, advertising identifier, device id, and
 * hands the outcome to listeners through the shared event. Listeners must subscribe before
 * GetDeviceID, since it can raise before it returns.
 */
#include "services/accounts/DeviceIDManager.h"

#include "engine/Codec.h"
#include "engine/Device.h"
#include "engine/Engine.h"

namespace Vantoro {

namespace {

void Raise(const std::string& id) {
    DeviceIDManager::deviceIDHandler.Raise(id);
}

} // namespace

std::string DeviceIDManager::calcMd5(std::string_view text) {
    return Codec::Md5Hex(text);
}

void DeviceIDManager::GetDeviceID() {
    DevicePort* device = Engine::Exists() ? Engine::Get().GetPorts().device : nullptr;
    if (!device) {
        Raise({});
        return;
    }
    std::string address = device->HardwareAddress();
    if (!address.empty() && address != UnsupportMacAddress) {
        Raise(calcMd5(address));
        return;
    }
    // The callback keeps the bare `device` pointer, so the port must still exist when the answer
    // comes.
    bool asked =
        device->RequestAdvertisingIdentifier([device](const std::string& identifier, bool, const std::string&) {
            Raise(identifier.empty() ? device->DeviceId() : identifier);
        });
    if (!asked)
        Raise(device->DeviceId());
}

} // namespace Vantoro
