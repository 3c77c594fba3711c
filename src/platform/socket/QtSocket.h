#pragma once
// Message sockets over Qt WebSockets. The socket lives on the main thread and its signals come with the Qt event
// loop; each is handed to the engine as a main-thread action, so the game hears it at the next frame's input step.

#include "engine/Socket.h"

#include <memory>

namespace Vantoro::Platform {

std::unique_ptr<SocketPort> CreateQtSockets();

} // namespace Vantoro::Platform
