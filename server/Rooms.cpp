// The room service's connections: reading what a phone asks, and noticing when it is gone. The rooms themselves
// are in Room.cpp.

#include "server/Rooms.h"

#include "server/Log.h"

#include <algorithm>
#include <climits>

namespace Vantoro::Services {

namespace {

// Bounds the number of names only; each name is held to MAX_PROPERTY_KEY where Enter reads the
// list.
constexpr std::size_t MAX_LOBBY_PROPERTIES = 16;

// An optional field that is absent comes back as an empty text, so a caller who must tell absent
// from empty has to look at the request itself, as Connect does for the nickname.
std::string PlainText(const Json& request, const char* key, std::size_t maxBytes, bool required) {
    std::string text = required ? Text(request, key, maxBytes) : OptionalText(request, key, maxBytes).value_or("");
    if (!IsPlainText(text))
        throw BadInput(std::string(key) + " holds control characters");
    if (required && text.empty())
        throw BadInput(std::string(key) + " is empty");
    return text;
}

// A set of properties: an object of at most MAX_PROPERTIES keys, within MAX_PROPERTIES_BYTES.
std::optional<Json> Properties(const Json& request, const char* key) {
    auto field = request.find(key);
    // Null counts as absent, which callers see as no change at all, unlike an empty object, which
    // is a change with no keys.
    if (field == request.end() || field->is_null())
        return std::nullopt;
    if (!field->is_object())
        throw BadInput(std::string(key) + " is not an object");
    if (field->size() > Rooms::MAX_PROPERTIES)
        throw BadInput(std::string(key) + " has too many keys");
    for (const auto& [name, value] : field->items())
        if (name.empty() || name.size() > Rooms::MAX_PROPERTY_KEY)
            throw BadInput(std::string(key) + " has a key that is empty or too long");
    // The size is that of the JSON text, so key names, quotes and escapes count as well as the
    // values.
    if (field->dump().size() > Rooms::MAX_PROPERTIES_BYTES)
        throw BadInput(std::string(key) + " is too large");
    return *field;
}

// Properties with changes made: a null value removes its key. None when the result would be too large.
std::optional<Json> Merged(const Json& properties, const std::optional<Json>& changes) {
    // Works on a copy, so a refused change leaves the caller's properties as they were. For
    // example, a=1, b=2 changed with a=null, c=3 gives b=2, c=3.
    Json merged = properties;
    if (changes)
        for (const auto& [key, value] : changes->items())
            value.is_null() ? void(merged.erase(key)) : void(merged[key] = value);
    // The limits are checked again on the result, because two sets that each fit may not fit
    // together: 20 keys and 20 different ones make 40, above the 32 allowed.
    if (merged.size() > Rooms::MAX_PROPERTIES || merged.dump().size() > Rooms::MAX_PROPERTIES_BYTES)
        return std::nullopt;
    return merged;
}

// A flag of the options, or BadInput.
bool Flag(const Json& options, const char* key, bool otherwise) {
    return OptionalFlag(options, key).value_or(otherwise);
}

// Phones give times in milliseconds, while the clock's times are compared in seconds: 1500 becomes
// 1.5. An absent value is 0, which keeps nothing.
double Ttl(const Json& options, const char* key) {
    return double(OptionalInteger(options, key, 0, Rooms::MAX_TTL_MS).value_or(0)) / 1000;
}

} // namespace

// ---- The connection

Rooms::Connection::Connection(Rooms& rooms, std::weak_ptr<SocketPeer> peer, double now)
    : rooms(rooms), peer(std::move(peer)), heard(now) {}

// The connection holds its peer weakly, so a socket that has already gone away is simply skipped,
// and the callers don't need to check first.
void Rooms::Connection::Send(const std::string& text) {
    if (gone)
        return;
    if (auto open = peer.lock())
        open->Send(text);
}

void Rooms::Connection::Error(std::string_view request, std::string_view message) {
    Json error;
    error["op"] = "error";
    error["request"] = request;
    error["message"] = message;
    Send(error);
}

// In the background only the time since going there counts. A phone that went at 100 is gone at
// 120 even if it was heard at 119, unless it said "foreground" in between.
bool Rooms::Connection::Silent(double now) const {
    if (backgroundSince >= 0)
        return now - backgroundSince >= BACKGROUND_SECONDS;
    return now - heard >= SILENCE_SECONDS;
}

// Asks to stay as inactive, so a room with a playerTtl keeps the seat. The connection is marked
// gone only after leaving, and from then on its texts are ignored and nothing more is sent. It
// stays in the service's map until Closed takes it out.
void Rooms::Connection::Drop() {
    if (room)
        rooms.Leave(*this, true, false);
    inLobby = false;
    gone = true;
    if (auto open = peer.lock())
        open->Close();
}

// After a Drop the room pointer is already null, so the seat isn't given up twice.
void Rooms::Connection::OnClosed() {
    if (room)
        rooms.Leave(*this, true, false);
    gone = true;
    rooms.Closed(*this);
}

// The ops a phone may send, each with its handler; the lobby's ops and the player list are only for a connected
// phone. Every handler reads its request whole before it looks at the state, so that what can't be read always
// closes.
const Rooms::Connection::Op Rooms::Connection::OPS[] = {
    {"connect", &Connection::Connect, false},
    {"ping", &Connection::Ping, false},
    {"background", &Connection::Background, false},
    {"foreground", &Connection::Foreground, false},
    {"joinLobby", &Connection::JoinLobby, true},
    {"leaveLobby", &Connection::LeaveLobby, true},
    {"setPlayer", &Connection::SetPlayer, false},
    {"create", &Connection::Enter, false},
    {"join", &Connection::Enter, false},
    {"joinOrCreate", &Connection::Enter, false},
    {"leave", &Connection::LeaveRoom, false},
    {"setRoom", &Connection::SetRoom, false},
    {"call", &Connection::Call, false},
    {"raise", &Connection::Raise, false},
    {"removeBuffered", &Connection::RemoveBuffered, true},
    {"setMaster", &Connection::SetMaster, false},
    {"players", &Connection::Players, true},
};

void Rooms::Connection::OnText(std::string_view text) {
    if (gone)
        return;
    // Any text counts as a sign of life, not just a ping. It is noted before the parsing, and the
    // handlers for background and foreground rely on it being the present time.
    heard = rooms.clock.Now();
    std::string op;
    try {
        if (text.size() > MAX_MESSAGE)
            throw BadInput("the message is too long");
        Json request = ParseObject(text);
        op = Text(request, "op", 32);
        auto known = std::find_if(std::begin(OPS), std::end(OPS), [&op](const Op& entry) { return entry.name == op; });
        if (known == std::end(OPS))
            throw BadInput("there is no op \"" + op + "\"");
        // This refusal leaves the connection open, unlike an unknown op. Ops not marked here
        // either work before "connect", such as ping and setPlayer, or meet their own check after
        // reading the request.
        if (known->connectedOnly && !connected)
            return Error(op, "connect first");
        (this->*known->handle)(request, op);
    } catch (const BadInput& bad) {
        // The error has to go out before Drop, because Send does nothing once the connection is
        // gone. The op is still empty if the text failed before it was read.
        Error(op, bad.what());
        Drop();
    }
}

void Rooms::Connection::Ping(const Json& request, const std::string& /*op*/) {

    Json pong;
    pong["op"] = "pong";
    // The id is sent back unchanged, so a phone can match a pong to its ping.
    if (auto id = request.find("id"); id != request.end()) {
        if (!id->is_number())
            throw BadInput("id is not a number");
        pong["id"] = *id;
    }
    Send(pong);
}

void Rooms::Connection::Background(const Json& /*request*/, const std::string& /*op*/) {

    // A repeated "background" doesn't start the time over. OnText has just set heard to now, so it
    // serves as the start.
    if (backgroundSince < 0)
        backgroundSince = heard;
}

void Rooms::Connection::Foreground(const Json& /*request*/, const std::string& /*op*/) {

    // Any negative value means foreground. The count of silence starts afresh, as this very
    // message has renewed heard.
    backgroundSince = -1;
}

void Rooms::Connection::Connect(const Json& request, const std::string& op) {

    std::string id = PlainText(request, "userId", MAX_USER_ID, true);
    std::string name = PlainText(request, "nickname", MAX_NICKNAME, false);
    std::string wanted = PlainText(request, "version", MAX_VERSION, false);
    // A connection's user id and version are set once. Join finds a returning player by the one
    // and builds room keys from the other, so neither may change under a room.
    if (connected)
        return Error(op, "already connected");
    connected = true;
    userId = std::move(id);
    // A nickname given earlier with setPlayer is kept unless this request brings its own.
    if (request.contains("nickname"))
        nickname = std::move(name);
    version = std::move(wanted);
    Send(Json{{"op", "connected"}, {"userId", userId}});
    Send(Json{{"op", "master"}});
}

// Works before "connect" and outside a room too: the values then wait on the connection until Join
// copies them to the seat.
void Rooms::Connection::SetPlayer(const Json& request, const std::string& op) {

    auto name = OptionalText(request, "nickname", MAX_NICKNAME);
    if (name && !IsPlainText(*name))
        throw BadInput("nickname holds control characters");
    auto changes = Properties(request, "properties");
    auto merged = Merged(properties, changes);
    // Refused before anything is stored, so the nickname in the same request isn't taken either.
    if (!merged)
        return Error(op, "the player's properties would be too large");
    properties = std::move(*merged);
    if (name)
        nickname = *name;
    if (!room)
        return;
    // A connection with a room always has a seat under its actor number, so at() finds it. Seat
    // and connection are kept equal here; Join and PlayerRecord read one or the other.
    Player& player = room->players.at(actor);
    player.properties = properties;
    player.nickname = nickname;
    Json changed;
    changed["op"] = "playerChanged";
    changed["actor"] = actor;
    if (name)
        changed["nickname"] = *name;
    // The others get the changes and not the merged result, with nulls left in, so that they can
    // tell which keys were removed.
    if (changes)
        changed["properties"] = *changes;
    rooms.ToAll(*room, changed.dump());
}

void Rooms::Connection::Enter(const Json& request, const std::string& op) {

    std::string name = PlainText(request, "room", MAX_ROOM_NAME, true);
    Options options;
    Json roomProperties = Json::object();
    // A plain join makes no room, so its options are passed over without being read, and mistakes
    // in them go unnoticed.
    if (auto given = request.find("options"); op != "join" && given != request.end() && !given->is_null()) {
        if (!given->is_object())
            throw BadInput("options is not an object");
        // An unknown name is refused instead of ignored, so a misspelt option doesn't quietly
        // leave its default in force. A new option has to be added to this list as well as read
        // below.
        for (const auto& [key, value] : given->items())
            if (key != "visible" && key != "open" && key != "maxPlayers" && key != "playerTtl" &&
                key != "emptyRoomTtl" && key != "cleanupCache" && key != "publishUserId" && key != "properties" &&
                key != "lobbyProperties")
                throw BadInput("there is no room option \"" + key + "\"");
        options.visible = Flag(*given, "visible", options.visible);
        options.open = Flag(*given, "open", options.open);
        // Zero stays zero here and is turned into MAX_PLAYERS in Join, so the phones still see 0
        // for a room without a limit of its own.
        options.maxPlayers = int(OptionalInteger(*given, "maxPlayers", 0, MAX_PLAYERS).value_or(0));
        options.playerTtl = Ttl(*given, "playerTtl");
        options.emptyRoomTtl = Ttl(*given, "emptyRoomTtl");
        options.cleanupCache = Flag(*given, "cleanupCache", options.cleanupCache);
        options.publishUserId = Flag(*given, "publishUserId", options.publishUserId);
        roomProperties = Properties(*given, "properties").value_or(Json::object());
        if (auto listed = given->find("lobbyProperties"); listed != given->end() && !listed->is_null()) {
            if (!listed->is_array() || listed->size() > MAX_LOBBY_PROPERTIES)
                throw BadInput("lobbyProperties is not a short list of names");
            // The names needn't exist among the room's properties yet; RoomList looks each up
            // whenever it builds the list.
            for (const Json& key : *listed) {
                if (!key.is_string() || key.get_ref<const std::string&>().size() > MAX_PROPERTY_KEY)
                    throw BadInput("lobbyProperties is not a short list of names");
                options.lobbyProperties.push_back(key);
            }
        }
    }
    auto playerProperties = Properties(request, "playerProperties");
    if (!connected)
        return Error(op, "connect first");
    if (room)
        return Error(op, "leave the room first");
    auto merged = Merged(properties, playerProperties);
    if (!merged)
        return Error(op, "the player's properties would be too large");
    // Stored before the join is tried, so the properties stay with the connection even if Join
    // refuses, and go along with the next attempt.
    properties = std::move(*merged);
    Joining how = op == "create" ? Joining::Create : op == "join" ? Joining::Join : Joining::JoinOrCreate;
    rooms.Join(*this, how, name, options, roomProperties);
}

void Rooms::Connection::SetRoom(const Json& request, const std::string& op) {

    auto changes = Properties(request, "properties");
    auto open = OptionalFlag(request, "open");
    auto visible = OptionalFlag(request, "visible");
    if (!room)
        return Error(op, "join a room first");
    // The merge comes before any assignment, so when the properties would be too large, open and
    // visible stay as they were too.
    auto merged = Merged(room->properties, changes);
    if (!merged)
        return Error(op, "the room's properties would be too large");
    room->properties = std::move(*merged);
    Json changed;
    changed["op"] = "roomChanged";
    changed["actor"] = actor;
    if (changes)
        changed["properties"] = *changes;
    // Sets the option and reports it in one go. A flag that wasn't in the request is neither
    // changed nor mentioned.
    if (open)
        changed["open"] = room->options.open = *open;
    if (visible)
        changed["visible"] = room->options.visible = *visible;
    // Open, visible and the shown properties all appear in the lobby's list, so it goes out anew
    // with a coming Tick.
    rooms.roomListChanged = true;
    rooms.ToAll(*room, changed.dump());
}

void Rooms::Connection::Call(const Json& request, const std::string& /*op*/) {

    std::string name = PlainText(request, "name", MAX_CALL_NAME, true);
    auto args = request.find("args");
    // Absent and null both become an empty list, so whoever hears the call always finds a list in
    // "args".
    Json list = args == request.end() || args->is_null() ? Json::array() : *args;
    if (!list.is_array())
        throw BadInput("args is not a list");
    if (list.dump().size() > MAX_PAYLOAD_BYTES)
        throw BadInput("args is too large");
    Json message;
    message["op"] = "call";
    message["name"] = name;
    message["args"] = std::move(list);
    // Being in a room isn't checked here; Deliver does that once it has read "to" and "buffered"
    // from the same request.
    rooms.Deliver(*this, request, std::move(message));
}

void Rooms::Connection::Raise(const Json& request, const std::string& /*op*/) {

    auto code = Integer(request, "code", 0, MAX_CODE);
    auto data = request.find("data");
    // An event without data carries null, so "data" is present in every event.
    Json payload = data == request.end() ? Json() : *data;
    if (payload.dump().size() > MAX_PAYLOAD_BYTES)
        throw BadInput("data is too large");
    Json message;
    message["op"] = "event";
    message["code"] = code;
    message["data"] = std::move(payload);
    rooms.Deliver(*this, request, std::move(message));
}

void Rooms::Connection::SetMaster(const Json& request, const std::string& op) {

    int wanted = int(Integer(request, "actor", 1, INT_MAX));
    if (!room)
        return Error(op, "join a room first");
    if (room->master != actor)
        return Error(op, "only the master client hands the room over");
    // The new master must be active. An inactive one would be replaced by ChooseMaster the next
    // time anyone joined or left.
    auto player = room->players.find(wanted);
    if (player == room->players.end() || !player->second.connection)
        return Error(op, "no active player has that actor number");
    room->master = wanted;
    rooms.ToAll(*room, Json{{"op", "masterChanged"}, {"master", wanted}}.dump());
}

void Rooms::Connection::LeaveRoom(const Json& request, const std::string& op) {

    // Without the flag the seat is given up for good, even in a room with a playerTtl. A lost
    // connection goes the other way and asks to keep it.
    bool inactive = OptionalFlag(request, "inactive").value_or(false);
    if (!room)
        return Error(op, "join a room first");
    rooms.Leave(*this, inactive, true);
}

void Rooms::Connection::JoinLobby(const Json& /*request*/, const std::string& op) {
    if (room)
        return Error(op, "leave the room first");
    // Lobby and room exclude each other: this op is refused in a room, and Join clears the flag on
    // entering one.
    inLobby = true;
    Send(Json{{"op", "joinedLobby"}});
    // The list is sent at once, since Tick sends it only when something has changed.
    Send(rooms.RoomList(version));
}

void Rooms::Connection::LeaveLobby(const Json& /*request*/, const std::string& /*op*/) {
    inLobby = false;
    Send(Json{{"op", "leftLobby"}});
}

void Rooms::Connection::RemoveBuffered(const Json& /*request*/, const std::string& op) {
    if (!room)
        return Error(op, "join a room first");
    // Takes back only what this player sent, lowering the byte total with each message so that the
    // room regains the space.
    std::erase_if(room->buffered, [&](const Buffered& kept) {
        if (kept.sender != actor)
            return false;
        room->bufferedBytes -= kept.text.size();
        return true;
    });
}

void Rooms::Connection::Players(const Json& /*request*/, const std::string& op) {
    if (!room)
        return Error(op, "join a room first");
    Json list = Json::array();
    // The reader is looked up in the same map that is being walked, so its address matches and the
    // player's own record shows the user id.
    for (const auto& [number, player] : room->players)
        list.push_back(rooms.PlayerRecord(*room, player, &room->players.at(actor)));
    Send(Json{{"op", "players"}, {"players", std::move(list)}});
}

// ---- The service

Rooms::Rooms(const Clock& clock) : clock(clock) {}

Rooms::~Rooms() = default;

void Rooms::Register(Router& router) {
    // The handler keeps a pointer to this service, so the service has to outlive the router's use
    // of it. The connection must be made as a shared_ptr, because Join calls shared_from_this on
    // it.
    router.AddSocket("/rooms", [this](const Request&, std::weak_ptr<SocketPeer> peer) {
        auto connection = std::make_shared<Connection>(*this, std::move(peer), clock.Now());
        Opened(connection);
        return connection;
    });
}

// Held weakly, so this map doesn't keep a connection alive; the address serves as the key that
// Closed erases by.
void Rooms::Opened(const std::shared_ptr<Connection>& connection) {
    connections[connection.get()] = connection;
}

void Rooms::Closed(Connection& connection) {
    connections.erase(&connection);
}

// The order matters: dropped phones leave their rooms first, then seats and rooms run out, and the
// lobby is told last, so its list shows the outcome of all of it.
void Rooms::Tick() {
    double now = clock.Now();
    // Collected first, because Closed erases from the map being walked. The shared pointers also
    // keep each connection alive while it is dropped.
    std::vector<std::shared_ptr<Connection>> silent;
    for (auto& [pointer, weak] : connections)
        if (auto connection = weak.lock(); connection && connection->Silent(now))
            silent.push_back(std::move(connection));
    for (auto& connection : silent) {
        Log("dropping a room client that went silent");
        connection->Drop();
        // Erasing a connection that is no longer in the map does nothing, so it doesn't matter if
        // OnClosed asks for the same.
        Closed(*connection);
    }

    std::vector<Room*> over;
    for (auto& [key, room] : rooms) {
        // Remove erases from the player map, so the numbers are gathered before any is removed.
        // With playerTtl 30, a player inactive since 100 goes at the first Tick from 130 on.
        std::vector<int> expired;
        for (const auto& [actor, player] : room->players)
            if (!player.connection && now - player.inactiveSince >= room->options.playerTtl)
                expired.push_back(actor);
        for (int actor : expired)
            Remove(*room, actor);
        // Both times run from the same moment when the last player goes inactive. With playerTtl
        // 30 and emptyRoomTtl 10, a room empty since 100 loses its last seat at 130 and ends in
        // that same Tick, as 30 seconds are already past 10.
        if (room->players.empty() && room->emptySince >= 0 && now - room->emptySince >= room->options.emptyRoomTtl)
            over.push_back(room.get());
    }
    for (Room* room : over)
        Forget(*room);

    // A change that comes too soon isn't lost: the flag stays set until the period is over. After
    // a list at 50, a change at 50.3 goes out with the first Tick from 51 on.
    if (roomListChanged && now - roomListSent >= ROOM_LIST_PERIOD) {
        roomListChanged = false;
        roomListSent = now;
        std::map<std::string, std::string> lists; // by version
        for (auto& [pointer, weak] : connections) {
            auto connection = weak.lock();
            if (!connection || !connection->inLobby)
                continue;
            auto& list = lists[connection->version];
            // Each version's list is built once and shared by its lobby members. The text of a
            // list is never empty, so an empty entry means it hasn't been built yet.
            if (list.empty())
                list = RoomList(connection->version).dump();
            connection->Send(list);
        }
    }
}

} // namespace Vantoro::Services
