#pragma once
// The serving side of the pool table's two-player layer: it numbers the clients that connect, pairs two waiting
// players whose balances cover the stake, draws who breaks, forwards each game message to the sender's partner and
// keeps the pair's turn bookkeeping. It hears only what a client may say: listed messages, under the sender's own
// number, addressed to its partner.

#include "engine/Random.h"
#include "pool/session/MessageSet.h"

#include <functional>
#include <map>

namespace Cuewright {

// What carries the messages. A client sends to the server; the server sends to one client by number.
class PoolTransport {
public:
    virtual ~PoolTransport() = default;
    virtual void SendRPCToServer(const PeerMessage& message) = 0;
};

class PoolServer {
public:
    struct Player {
        std::string name;
        int coins = 0;
        int prize = 0;
        int networkPlayer = 0;
        int otherPlayer = 0; // the partner's number; 0 while waiting
        float time = 30;
        bool myTurn = false;
        bool isWinner = false;
        std::string avatarURL;
    };

    using Send = std::function<void(int player, const PeerMessage& message)>;
    explicit PoolServer(Send send, std::uint64_t seed = 1) : send(std::move(send)), chance(seed) {}

    // A client connected: it gets the next number.
    int Connect();
    // A client went away: its partner hears of it and both records go.
    void DeletePlayer(int networkPlayer);
    void Receive(int sender, PeerMessage message);

    const std::map<int, Player>& players() const { return table; }

    int prize = 20;
    float shotTime = 30;

private:
    void CheckPlayers(int sender, const std::string& name, int coins, const std::string& avatarURL);
    void OnClientStartPlay(int sender, bool myTurn);
    Player* Partner(const Player& player);

    Send send;
    Vantoro::Generator chance;
    std::map<int, Player> table;
    std::map<int, bool> connected;
    int nextNumber = 1;
};

// What a client takes: a server message of the set, or a partner's message ("<name>Client") of the set, with its
// arguments checked. The name keeps its "Client" ending.
bool AcceptAtClient(PeerMessage& message);

} // namespace Cuewright
