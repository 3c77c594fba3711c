#pragma once
// The room service's connection callbacks as the app keeps them: whether this phone is connected to the service and
// to its master server, each with the event that reports a change. The room callbacks raise them; the hub listens.

#include "engine/Event.h"
#include "engine/Object.h"

namespace Vantoro::NetworkManagement {

class PunCallbacks : public Component {
public:
    static inline bool isConnectedToPhoton = false;
    static inline bool isConnectedToPhotonMasterServer = false;
    static inline Event<bool> onConnectedToPhoton;
    static inline Event<bool> onConnectedToMaster;

    static bool IsConnectedAndReady() { return isConnectedToPhoton && isConnectedToPhotonMasterServer; }
};

} // namespace Vantoro::NetworkManagement
