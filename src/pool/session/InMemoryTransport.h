#pragma once
// Two or more tables on one machine, joined through a server that lives beside them: every message is queued and
// handed over when Pump runs, on the caller's thread, in the order sent, as a real connection would deliver them
// at the next frame.

#include "pool/session/PoolServer.h"

#include <deque>
#include <memory>

namespace Cuewright {

class InMemoryRelay {
public:
    class Link : public PoolTransport {
    public:
        void SendRPCToServer(const PeerMessage& message) override;
        int Number() const { return number; }

    private:
        friend class InMemoryRelay;
        InMemoryRelay* relay = nullptr;
        int number = 0;
        std::function<void(const PeerMessage&)> receiver;
    };

    explicit InMemoryRelay(std::uint64_t seed = 1);

    // A client joins: it is numbered at once and hears "SetMyNetworkPlayerClient" at the next pump.
    Link& Connect(std::function<void(const PeerMessage&)> receiver);
    void Disconnect(Link& link);
    // Delivers what is queued, and what that causes, up to a bound of rounds.
    void Pump(int rounds = 100);
    PoolServer& Server() { return server; }

private:
    struct Parcel {
        bool toServer = false;
        int player = 0; // the sender (to the server) or the addressee
        PeerMessage message;
    };
    std::deque<Parcel> queue;
    std::map<int, std::unique_ptr<Link>> links;
    PoolServer server;
};

} // namespace Cuewright
