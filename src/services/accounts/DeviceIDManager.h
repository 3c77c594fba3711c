#pragma once
// The identifier a guest account is bound to. A device that reports a real hardware address gives its MD5, so the
// guest survives a reinstall; otherwise the platform's advertising identifier as it stands, and failing that the
// device's own id (DevicePort::DeviceId). The address a phone reports in place of its own, UnsupportMacAddress, is
// no address at all.
//
// A desktop reports neither address nor advertising identifier, so its guest is bound to the data folder's device
// id and a second data folder is a second device with a guest of its own.

#include "engine/Event.h"

#include <string>
#include <string_view>

namespace Vantoro {

class DeviceIDManager {
public:
    static constexpr std::string_view UnsupportMacAddress = "02:00:00:00:00:00";

    using DeviceIDHandler = Event<std::string>;
    static inline DeviceIDHandler deviceIDHandler;

    // Raises deviceIDHandler with the identifier, at once or when the platform answers; with an empty one when
    // there is no device.
    static void GetDeviceID();

    // The MD5 of the text's bytes, as 32 lowercase hexadecimal digits.
    static std::string calcMd5(std::string_view text);
};

} // namespace Vantoro
