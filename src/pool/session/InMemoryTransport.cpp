/*
 * Joins clients and one PoolServer through a single queue. Sending, from either side, only appends
 * a parcel; Pump takes parcels out, gives them to the server or to a link's receiver, and so
 * drives all processing.
 */
#include "pool/session/InMemoryTransport.h"

namespace Cuewright {

void InMemoryRelay::Link::SendRPCToServer(const PeerMessage& message) {
    if (relay)
        relay->queue.push_back({true, number, message});
}

InMemoryRelay::InMemoryRelay(std::uint64_t seed)
    : server(
          [this](int player, const PeerMessage& message) {
              queue.push_back({false, player, message});
          },
          seed) {}

InMemoryRelay::Link& InMemoryRelay::Connect(std::function<void(const PeerMessage&)> receiver) {
    auto link = std::make_unique<Link>();
    link->relay = this;
    link->receiver = std::move(receiver);
    // This already queues the client's number message, but delivery waits for Pump, by which time
    // the link is in the map.
    link->number = server.Connect();
    Link& result = *link;
    links[result.number] = std::move(link);
    return result;
}

void InMemoryRelay::Disconnect(Link& link) {
    // Copied first, because the erase below destroys the link that the reference names.
    int number = link.number;
    server.DeletePlayer(number);
    links.erase(number);
}

void InMemoryRelay::Pump(int rounds) {
    for (int round = 0; round < rounds && !queue.empty(); ++round) {
        std::deque<Parcel> now;
        // Replies land in the emptied queue and wait for the next round, so two sides answering
        // each other endlessly still stop after the given rounds.
        now.swap(queue);
        for (auto& parcel : now) {
            if (parcel.toServer) {
                server.Receive(parcel.player, parcel.message);
            } else if (auto found = links.find(parcel.player); found != links.end() && found->second->receiver) {
                PeerMessage message = parcel.message;
                if (AcceptAtClient(message))
                    found->second->receiver(message);
            }
        }
    }
}

} // namespace Cuewright
