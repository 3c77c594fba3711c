/*
 * Pairs clients and relays their messages. CheckPlayers puts a connected client in the table,
 * waiting or paired; after that Receive forwards its messages to the partner it is paired with,
 * while shots, wins and turn starts update both records. AcceptAtClient is the matching check on
 * the receiving end. Being connected and having a table record are separate states.
 */
#include "pool/session/PoolServer.h"

namespace Cuewright {

namespace {

constexpr std::string_view CLIENT = "Client";

PeerMessage Make(std::string name, std::vector<Arg> args = {}) {
    return PeerMessage{std::move(name), std::move(args)};
}

} // namespace

int PoolServer::Connect() {
    // Numbers start at 1 and are not reused, which leaves 0 free to mean "no partner".
    int number = nextNumber++;
    connected[number] = true;
    send(number, Make("SetMyNetworkPlayerClient", {number}));
    return number;
}

void PoolServer::DeletePlayer(int networkPlayer) {
    connected.erase(networkPlayer);
    auto found = table.find(networkPlayer);
    if (found == table.end())
        return;
    // The partner loses its record but stays connected, so it can send CheckPlayers again and be
    // paired anew.
    if (int partner = found->second.otherPlayer; partner != 0 && table.count(partner)) {
        send(partner, Make("DeletePlayerClient"));
        table.erase(partner);
    }
    table.erase(networkPlayer);
}

// Null while the player waits, or when the partner's record is gone.
PoolServer::Player* PoolServer::Partner(const Player& player) {
    auto found = table.find(player.otherPlayer);
    return player.otherPlayer != 0 && found != table.end() ? &found->second : nullptr;
}

void PoolServer::Receive(int sender, PeerMessage message) {
    if (!connected.count(sender))
        return;
    if (auto* spec = FindMessage(message.name, Route::ToServer)) {
        // Must come before the ArgAs calls below, which are dereferenced without a null test and
        // rely on the count and kinds being right.
        if (!AcceptPayload(*spec, message.args))
            return;
        if (spec->ownNumber >= 0 && *ArgAs<int>(message.args, spec->ownNumber) != sender)
            return;
        auto& a = message.args;
        if (message.name == "CheckPlayers")
            CheckPlayers(sender, *ArgAs<std::string>(a, 0), *ArgAs<int>(a, 1), *ArgAs<std::string>(a, 3));
        else if (message.name == "OnClientStartPlay")
            OnClientStartPlay(sender, *ArgAs<bool>(a, 1));
        else if (message.name == "OnClientShot" || message.name == "OnClientWon") {
            // A shot or a win ends the turn and clears the clock for both players; only a win
            // marks its sender as winner. Without a partner nothing changes.
            auto found = table.find(sender);
            Player* partner = found == table.end() ? nullptr : Partner(found->second);
            if (!partner)
                return;
            for (Player* p : {&found->second, partner}) {
                p->myTurn = false;
                p->time = 0;
                p->isWinner = message.name == "OnClientWon" && p == &found->second;
            }
        }
        // "SetCoinsToPlayerClient": the balances are the players' own; the server keeps nothing of it.
        return;
    }
    auto* spec = FindMessage(message.name, Route::ToPartner);
    if (!spec || message.args.empty())
        return;
    // The first argument is the addressee and is stripped before the payload check. If player 1
    // sends ShowOtherMessage with {2, "hi"}, player 2 gets ShowOtherMessageClient with {"hi"}.
    const int* addressee = ArgAs<int>(message.args, 0);
    auto found = table.find(sender);
    if (!addressee || found == table.end() || found->second.otherPlayer != *addressee || !Partner(found->second))
        return;
    std::vector<Arg> payload(message.args.begin() + 1, message.args.end());
    if (!AcceptPayload(*spec, payload))
        return;
    send(*addressee, Make(message.name + std::string(CLIENT), std::move(payload)));
}

void PoolServer::CheckPlayers(int sender, const std::string& name, int coins, const std::string& avatarURL) {
    if (table.count(sender))
        return; // already waiting or paired: a repeat pairs nobody
    // A balance equal to the stake is enough: with a prize of 20, 20 coins pass and 19 don't. The
    // refused client gets no record, so it may ask again.
    if (coins < prize) {
        send(sender, Make("DeletePlayerClient"));
        return;
    }
    // At most one record waits at a time, because a newcomer waits only when nobody else does.
    Player* waiting = nullptr;
    for (auto& [number, record] : table)
        if (record.otherPlayer == 0)
            waiting = &record;
    Player newcomer{name, coins, prize, sender, 0, shotTime, false, false, avatarURL};
    if (!waiting) {
        table[sender] = newcomer;
        return;
    }
    newcomer.otherPlayer = waiting->networkPlayer;
    waiting->otherPlayer = sender;
    bool isMyQueue = chance.Range(0, 2) == 0;
    Player& w = *waiting;
    // Inserting into a std::map doesn't move its other elements, so the reference to the waiting
    // player stays valid.
    Player& n = table[sender] = newcomer;
    // Both sides get the same draw but opposite first flags. Balances, names and links are ordered
    // with the receiver's own before the other's.
    send(w.networkPlayer, Make("SetPlayerParameters", {true, isMyQueue, n.networkPlayer, prize, w.coins, n.coins,
                                                       w.name, n.name, w.avatarURL, n.avatarURL}));
    send(n.networkPlayer, Make("SetPlayerParameters", {false, isMyQueue, w.networkPlayer, prize, n.coins, w.coins,
                                                       n.name, w.name, n.avatarURL, w.avatarURL}));
    send(w.networkPlayer, Make("StartGame"));
    send(n.networkPlayer, Make("StartGame"));
    w.myTurn = true;
    n.myTurn = false;
    w.isWinner = n.isWinner = false;
}

void PoolServer::OnClientStartPlay(int sender, bool myTurn) {
    auto found = table.find(sender);
    if (found == table.end())
        return;
    Player& r = found->second;
    Player* p = Partner(r);
    if (!p)
        return;
    // One client's report sets both sides, always as opposites: with a shotTime of 30, true gives
    // the sender 30 and the partner 0.
    r.myTurn = myTurn;
    p->myTurn = !myTurn;
    r.isWinner = p->isWinner = false;
    r.time = myTurn ? shotTime : 0;
    p->time = myTurn ? 0 : shotTime;
    // Each side is sent the other's balance as recorded when the two were paired.
    send(r.networkPlayer, Make("OnSendCoinsToOtherFromServerClient", {p->coins}));
    send(p->networkPlayer, Make("OnSendCoinsToOtherFromServerClient", {r.coins}));
}

bool AcceptAtClient(PeerMessage& message) {
    // Full names are tried first, because server messages such as SetMyNetworkPlayerClient also
    // end in "Client" and would be cut wrongly below.
    if (auto* spec = FindMessage(message.name, Route::FromServer))
        return AcceptPayload(*spec, message.args);
    std::string_view name = message.name;
    // The length test also keeps the subtraction from wrapping round on a short name, and refuses
    // a bare "Client".
    if (name.size() <= CLIENT.size() || name.substr(name.size() - CLIENT.size()) != CLIENT)
        return false;
    auto* spec = FindMessage(name.substr(0, name.size() - CLIENT.size()), Route::ToPartner);
    return spec && AcceptPayload(*spec, message.args);
}

} // namespace Cuewright
