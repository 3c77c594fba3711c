#pragma once

// What travels over the game's socket.io connection (SocketIo.h): presence, the support chat, and the quick chat
// between the two players after a match. Each event carries one flat object whose values the client writes as
// texts ("True", "4"); a number or a flag is also taken as JSON.
//
// Events the client sends:
//
//     makeOnline      {userId, token}                          signs the socket in: the token is a live session of
//                                                              that account
//     updateSocketId  {userId, token}                          the same, from a socket that connected again
//     sendMessage     {to, from, value, type, token}           a support message from the signed-in player
//     markRead        {userId, token, lastMessageId}           the player has read its support messages up to
//                                                              that one (all of them when the id is empty)
//     sendChat        {to, isText, index}                      a quick-chat phrase or emoji for another player
//     sendLogs        {message, email, apiUrl, requestTime, responseTime}   a load-test record, kept (LoadTestLogs.h)
//                                                              and handed back
//     testEmit        {socketId}                               a diagnostic, only answered
//
// Events the services send:
//
//     open                  {sid}        right after the connect: the socket is ready
//     updateSocketIdNotify  {}           right after the connect, so that a socket that connected again says who
//                                        it is; a first connect has nothing to answer yet and signs in anyway
//     getUnmarkedMessage    a support message record whose value is the number of unread messages: at sign-in,
//                           after the messages that waited, after each mark, and whenever it changes otherwise
//     receiveMessage        a support message from the operators, at sign-in for those that waited
//     receiveChat           {from, to, index, isText}, index a number and isText a flag
//     receiveLogs           the load-test record, to the socket that sent it
//
// An event sent with an answer wanted is answered {status:true} (with the stored record for a support message) or
// {status:false, message}; a refused load-test record's answer also has its statusCode, 400 or 413. An event that
// can't be read, or that needs a signed-in socket and a live session and has neither, is refused and changes
// nothing; the socket stays. Chat is relayed only from a signed-in socket whose session is still live, to the other
// player of the sender's newest match (Matches::Opponent), on every socket that player is signed in on.

#include "server/Clock.h"
#include "server/Database.h"
#include "server/Router.h"
#include "server/Sessions.h"
#include "server/SocketIo.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantoro::Services {

class Messaging : public SocketIo::Handler {
public:
    // The quick chat's phrases and emoji are numbered in the low tens; this leaves room for more.
    static constexpr int MAX_CHAT_INDEX = 999;

    Messaging(Database& database, Sessions& sessions, const Clock& clock);
    void Register(Router& router);

    void Tick() { socketIo.Tick(); }
    // Delivers the support messages that another process (an operator's command) left for players online.
    void DeliverQueued();

    bool IsOnline(std::string_view userId) const { return online.contains(std::string(userId)); }

private:
    using Socket = SocketIo::Socket;

    void OnConnected(Socket& socket) override;
    void OnEvent(Socket& socket, const std::string& event, const Json& args, std::optional<std::int64_t> ack) override;
    void OnDisconnected(Socket& socket) override;

    // Each answers the event, or throws BadInput with the reason it is refused.
    Json SignIn(Socket& socket, const Json& payload);
    Json SupportMessage(Socket& socket, const Json& payload);
    Json MarkRead(Socket& socket, const Json& payload);
    Json Chat(Socket& socket, const Json& payload);
    Json Logs(Socket& socket, const Json& payload);

    // The signed-in player of the socket, when its session is still live.
    const std::string& LivePlayer(const Socket& socket, std::string_view token);
    void SignOut(Socket& socket);
    void Deliver(const std::string& player);
    void TellUnread(const std::string& player, bool always);

    Database& database;
    Sessions& sessions;
    SocketIo socketIo;
    // The sockets each player is signed in on.
    std::unordered_map<std::string, std::vector<Socket*>> online;
    // The unread count each player online was told last.
    std::unordered_map<std::string, std::int64_t> toldUnread;
    std::int64_t seenVersion;
};

} // namespace Vantoro::Services
