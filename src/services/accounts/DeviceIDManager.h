#pragma once
// The identifier a guest account is bound to: the device's own id, which belongs to the app's data folder
// (DevicePort::DeviceId), so a second data folder is a second device with a guest of its own.

#include "engine/Event.h"

#include <string>

namespace Vantoro {

class DeviceIDManager {
public:
    using DeviceIDHandler = Event<std::string>;
    static inline DeviceIDHandler deviceIDHandler;

    // Raises deviceIDHandler with the identifier at once; with an empty one when there is no device.
    static void GetDeviceID();
};

} // namespace Vantoro
