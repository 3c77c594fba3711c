#pragma once
// The room service's transport, by platform, as the remote configuration gives it: 0 UDP, 1 TCP, 4 WebSocket, 5
// secure WebSocket. The desktop game speaks WebSocket whatever it says; the choice is kept for the record.

#include "engine/Record.h"

#include <cstdint>

namespace Vantoro::Pool {

struct MultiplayerProtocol {
    std::int32_t android = 0;
    std::int32_t iOS = 0;

    VANTORO_RECORD(MultiplayerProtocol, android, iOS)
};

// The mark of a message handler of the pool game; it carries nothing.
struct SomeRpc {};

} // namespace Vantoro::Pool
