/*
 * Answers the events that clients send over their sockets, and pushes support messages, unread
 * counts and quick chat to signed-in players. OnEvent() hands each event to one handler, whose
 * result or BadInput becomes the acknowledgement. `online` lists the sockets of each signed-in
 * player: SignIn() adds to it, SignOut() removes from it, and pushes to players look them up
 * there. DeliverQueued() has to be called again and again; it looks for new support messages once
 * the database's data version has moved.
 */
#include "server/Messaging.h"

#include "server/LoadTestLogs.h"
#include "server/Log.h"
#include "server/Matches.h"
#include "server/Support.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

namespace Vantoro::Services {

namespace {

constexpr std::size_t MAX_TOKEN = 128;
constexpr std::size_t MAX_OPERATOR_ID = 64;

// The result refers into `args`, so it is valid only as long as they are.
const Json& Payload(const Json& args) {
    if (args.empty() || !args[0].is_object())
        throw BadInput("the event carries no object");
    return args[0];
}

// A flag written as "True" or "False", in any case, or as a JSON flag.
bool Flag(const Json& payload, const char* key) {
    auto field = payload.find(key);
    if (field != payload.end() && field->is_boolean())
        return *field;
    // Five characters are enough for "false", the longer of the two words.
    std::string text = Text(payload, key, 5);
    // tolower() is undefined for negative values, which a plain char can hold, hence the unsigned
    // parameter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (text != "true" && text != "false")
        throw BadInput(std::string(key) + " is not true or false");
    return text == "true";
}

// A whole number written in decimal, or as a JSON number.
std::int64_t Number(const Json& payload, const char* key, std::int64_t min, std::int64_t max) {
    auto field = payload.find(key);
    if (field != payload.end() && field->is_number())
        return Integer(payload, key, min, max);
    // Twenty characters hold the longest 64-bit number, "-9223372036854775808".
    std::string text = Text(payload, key, 20);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw BadInput(std::string(key) + " is not a number in range");
    return value;
}

Json Done() {
    return Json{{"status", true}};
}

} // namespace

// Starting from the current data version, DeliverQueued() does nothing until the database changes.
Messaging::Messaging(Database& database, Sessions& sessions, const Clock& clock)
    : database(database), sessions(sessions), socketIo(clock, *this), seenVersion(database.DataVersion()) {}

void Messaging::Register(Router& router) {
    socketIo.Register(router);
}

void Messaging::OnConnected(Socket& socket) {
    socket.Emit("open", Json{{"sid", socket.Id()}});
    socket.Emit("updateSocketIdNotify", Json::object());
}

void Messaging::OnDisconnected(Socket& socket) {
    // `online` holds plain pointers, so the socket must leave it before it is gone, or a later
    // push would reach a dead object.
    SignOut(socket);
}

void Messaging::OnEvent(Socket& socket, const std::string& event, const Json& args, std::optional<std::int64_t> ack) {
    Json answer;
    try {
        if (event == "makeOnline" || event == "updateSocketId")
            answer = SignIn(socket, Payload(args));
        else if (event == "sendMessage")
            answer = SupportMessage(socket, Payload(args));
        else if (event == "markRead")
            answer = MarkRead(socket, Payload(args));
        else if (event == "sendChat")
            answer = Chat(socket, Payload(args));
        else if (event == "sendLogs")
            answer = Logs(socket, Payload(args));
        else if (event == "testEmit")
            answer = Done();
        else
            throw BadInput("there is no event \"" + event.substr(0, 64) + "\"");
    } catch (const LoadTestLogs::Refusal& refused) {
        // Refusal is a kind of BadInput, so it has to be caught first or its status code would be
        // lost.
        answer = Json{{"status", false}, {"statusCode", refused.status}, {"message", refused.what()}};
    } catch (const BadInput& bad) {
        answer = Json{{"status", false}, {"message", bad.what()}};
    }
    // A client that asked for no acknowledgement is not told of a failure either.
    if (ack)
        socket.Ack(*ack, answer);
}

Json Messaging::SignIn(Socket& socket, const Json& payload) {
    std::string userId = Text(payload, "userId", 64);
    std::string token = Text(payload, "token", MAX_TOKEN);
    auto checked = sessions.Check(token);
    auto* caller = std::get_if<Caller>(&checked);
    if (!caller || caller->userId != userId)
        throw BadInput("the token is no live session of that player");

    // Done only after the token has passed, so a failed attempt leaves an earlier sign-in
    // standing. It also keeps a socket that signs in twice from being listed twice and getting
    // each push double.
    SignOut(socket);
    socket.userId = userId;
    socket.token = token;
    online[userId].push_back(&socket);
    // The answers that waited come first, then the count of the unread, them included, which the client takes
    // over whatever it counted of them.
    Deliver(userId);
    // `true` because the new socket needs the count even when the player's other sockets already
    // have it.
    TellUnread(userId, true);
    return Done();
}

// A session can end while its socket stays open, so the token is checked again at each use, and it
// must belong to the player who signed in here. The returned reference is the socket's own userId,
// which SignOut() clears.
const std::string& Messaging::LivePlayer(const Socket& socket, std::string_view token) {
    if (socket.userId.empty())
        throw BadInput("sign in first");
    auto checked = sessions.Check(token);
    auto* caller = std::get_if<Caller>(&checked);
    if (!caller || caller->userId != socket.userId)
        throw BadInput("the session is not live");
    return socket.userId;
}

Json Messaging::SupportMessage(Socket& socket, const Json& payload) {
    std::string to = Text(payload, "to", MAX_OPERATOR_ID);
    std::string from = Text(payload, "from", 64);
    std::string value = Written(payload, "value", Support::MAX_TEXT);
    // The range of 0 to 99 makes the narrowing to int lossless.
    int type = int(Number(payload, "type", 0, 99));
    std::string token = Text(payload, "token", MAX_TOKEN);
    const std::string& player = LivePlayer(socket, token);
    if (from != player)
        throw BadInput("a player sends only its own messages");
    if (to != Support::OPERATOR_ID)
        throw BadInput("support messages go to the operators");
    if (value.empty())
        throw BadInput("the message is empty");
    Json answer = Done();
    answer["data"] = Support::Store(database, player, player, to, value, type);
    return answer;
}

Json Messaging::MarkRead(Socket& socket, const Json& payload) {
    std::string userId = Text(payload, "userId", 64);
    std::string token = Text(payload, "token", MAX_TOKEN);
    std::string lastId = Text(payload, "lastMessageId", 64);
    const std::string& player = LivePlayer(socket, token);
    if (userId != player)
        throw BadInput("a player marks only its own messages");
    if (!Support::MarkRead(database, player, lastId))
        throw BadInput("the player has no message of that id");
    // Every socket of the player gets the new count, including those that did not send the mark.
    TellUnread(player, true);
    return Done();
}

Json Messaging::Chat(Socket& socket, const Json& payload) {
    std::string to = Id(payload, "to");
    bool isText = Flag(payload, "isText");
    std::int64_t index = Number(payload, "index", 0, MAX_CHAT_INDEX);
    // The chat payload brings no token, so the one kept at sign-in is checked.
    const std::string& player = LivePlayer(socket, socket.token);
    // The newest pairing decides: once a player has started another search and waits alone, its
    // former opponent can no longer be reached. Coming before the lookup in `online`, this also
    // means that a sender learns only of its own opponent whether it is online.
    if (Matches::Opponent(database, player) != to)
        throw BadInput("quick chat goes only to the other player of the match");
    auto receivers = online.find(to);
    if (receivers == online.end())
        throw BadInput("that player is not online");
    Json chat;
    chat["from"] = player;
    chat["to"] = to;
    chat["index"] = index;
    chat["isText"] = isText;
    for (Socket* receiver : receivers->second)
        receiver->Emit("receiveChat", chat);
    return Done();
}

Json Messaging::Logs(Socket& socket, const Json& payload) {
    auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // Store() runs before Emit(), so a refused record is not echoed.
    socket.Emit("receiveLogs", LoadTestLogs::Store(database, socket.Id(), now.count(), payload));
    return Done();
}

void Messaging::SignOut(Socket& socket) {
    // A socket that never signed in, or has already signed out, has nothing to undo, so a repeated
    // call does no harm.
    if (socket.userId.empty())
        return;
    auto found = online.find(socket.userId);
    if (found != online.end()) {
        std::erase(found->second, &socket);
        if (found->second.empty()) {
            // With the last socket gone, the remembered count goes too, and the next sign-in
            // starts afresh. It is erased first because `found` is invalid after the next line.
            toldUnread.erase(found->first);
            online.erase(found);
        }
    }
    socket.userId.clear();
    socket.token.clear();
}

void Messaging::Deliver(const std::string& player) {
    auto found = online.find(player);
    // Waiting messages are fetched only when there is a socket to send them to. They are taken
    // once and sent to every socket, not fetched per socket.
    if (found == online.end())
        return;
    for (const Json& message : Support::TakeWaiting(database, player))
        for (Socket* socket : found->second)
            socket->Emit("receiveMessage", message);
}

// The count goes to every socket of the player when it asks, or when it is no longer the one they were told: an
// answer of the operators, and the history pages that the player read, change it.
void Messaging::TellUnread(const std::string& player, bool always) {
    auto sockets = online.find(player);
    if (sockets == online.end())
        return;
    std::int64_t count = Support::Unread(database, player);
    // try_emplace() stores the count only if none was remembered, and `first` then forces a send.
    // With 2 remembered, a count of 2 is sent only when `always` is set, while a count of 3 is
    // always sent.
    auto [told, first] = toldUnread.try_emplace(player, count);
    if (!always && !first && told->second == count)
        return;
    told->second = count;
    Json unread = Support::UnreadRecord(player, count);
    for (Socket* signedIn : sockets->second)
        signedIn->Emit("getUnmarkedMessage", unread);
}

void Messaging::DeliverQueued() {
    std::int64_t version = database.DataVersion();
    if (version == seenVersion)
        return;
    // Noted before the work starts, so a change that arrives during it is seen as new by the next
    // call.
    seenVersion = version;
    // The names are copied so that this loop stays valid even if `online` changes while it runs.
    std::vector<std::string> players;
    for (const auto& [player, sockets] : online)
        players.push_back(player);
    for (const auto& player : players) {
        // The try stands inside the loop, so a database failure for one player does not keep the
        // others from their messages.
        try {
            Deliver(player);
            TellUnread(player, false);
        } catch (const DatabaseError& failure) {
            Log(std::string("could not deliver a support message: ") + failure.what());
        }
    }
}

} // namespace Vantoro::Services
