#include "services/accounts/DeviceIDManager.h"

#include "engine/Device.h"
#include "engine/Engine.h"

namespace Vantoro {

void DeviceIDManager::GetDeviceID() {
    DevicePort* device = Engine::Exists() ? Engine::Get().GetPorts().device : nullptr;
    deviceIDHandler.Raise(device ? device->DeviceId() : std::string());
}

} // namespace Vantoro
