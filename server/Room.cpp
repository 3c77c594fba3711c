// The rooms of the room service: who is in them, who is master, and who hears what. The connections that ask for
// all this are in Rooms.cpp.

#include "server/Rooms.h"

#include <algorithm>
#include <climits>

namespace Vantoro::Services {

namespace {

// A refused join is answered with its own op instead of "error", and the connection stays open.
// The reason is one of a few fixed words, such as "exists" or "closed", and the message is the
// sentence that goes with it.
Json JoinFailed(const std::string& name, std::string_view reason, std::string_view message) {
    Json failed;
    failed["op"] = "joinFailed";
    failed["room"] = name;
    failed["reason"] = reason;
    failed["message"] = message;
    return failed;
}

} // namespace

// The reader is matched by address, so it must point at the very Player held in the room's map.
// With a null reader the user id is left out unless the room publishes it, which gives a record
// fit for everyone.
Json Rooms::PlayerRecord(const Room& room, const Player& player, const Player* reader) const {
    Json record;
    record["actor"] = player.actor;
    if (room.options.publishUserId || reader == &player)
        record["userId"] = player.userId;
    record["nickname"] = player.nickname;
    record["properties"] = player.properties;
    record["active"] = player.connection != nullptr;
    return record;
}

// The map is keyed by version and name together, so a name alone can't be looked up and every room
// is compared.
bool Rooms::Holds(const std::string& name) const {
    return std::any_of(rooms.begin(), rooms.end(), [&name](const auto& entry) { return entry.second->name == name; });
}

// Inactive players don't count here: a room whose seats are all kept for absent players is empty,
// though its player map isn't.
bool Rooms::IsEmpty(const Room& room) const {
    return std::none_of(room.players.begin(), room.players.end(),
                        [](const auto& entry) { return entry.second.connection != nullptr; });
}

void Rooms::ToAll(Room& room, const std::string& text) {
    for (auto& [actor, player] : room.players)
        if (player.connection)
            player.connection->Send(text);
}

void Rooms::Join(Connection& connection, Joining how, const std::string& name, const Options& options,
                 const Json& properties) {
    // The version and name were read through PlainText, which refuses control characters, so the
    // line break can't be part of either. Without a separator, version "1" with room "2a" and
    // version "12" with room "a" would share the key "12a".
    std::string key = connection.version + '\n' + name;
    auto found = rooms.find(key);
    Room* room = found == rooms.end() ? nullptr : found->second.get();
    if (how == Joining::Create && room)
        return connection.Send(JoinFailed(name, "exists", "a room of that name is open"));
    if (how == Joining::Join && !room)
        return connection.Send(JoinFailed(name, "missing", "there is no room of that name"));

    // The options and properties of the request count only when the room is made here. A
    // joinOrCreate that finds the room open takes it as it is.
    bool created = !room;
    if (created) {
        if (rooms.size() >= MAX_ROOMS)
            return connection.Send(JoinFailed(name, "full", "the services hold as many rooms as they can"));
        auto made = std::make_unique<Room>();
        made->key = key;
        made->name = name;
        made->version = connection.version;
        made->options = options;
        made->properties = properties;
        room = made.get();
        rooms[key] = std::move(made);
    }

    // A player who left as inactive comes back under its old actor number.
    Player* returning = nullptr;
    // At most one player can match: a user who has a seat gets that seat back or is refused, so a
    // user id never takes two seats in one room.
    for (auto& [actor, player] : room->players)
        if (player.userId == connection.userId)
            returning = &player;
    if (returning && returning->connection)
        return connection.Send(JoinFailed(name, "alreadyIn", "this user is in the room already"));
    // The limit counts seats, not connections. With maxPlayers 2, one active and one inactive
    // player fill the room, and a third user is refused while the inactive one can still return.
    int capacity = room->options.maxPlayers > 0 ? room->options.maxPlayers : MAX_PLAYERS;
    // The creator gets in even when the options say the room is closed, and so does a returning
    // player, whose seat is already counted.
    if (!returning && !created && !room->options.open)
        return connection.Send(JoinFailed(name, "closed", "the room takes no more players"));
    if (!returning && int(room->players.size()) >= capacity)
        return connection.Send(JoinFailed(name, "full", "the room is full"));

    // This waits until every refusal is behind, so a phone whose join fails stays in the lobby and
    // goes on hearing the list.
    if (connection.inLobby) {
        connection.inLobby = false;
        connection.Send(Json{{"op", "leftLobby"}});
    }
    // Actor numbers are handed out upwards and not used again within a room. That keeps the map in
    // joining order and keeps buffered messages tied to their true sender.
    int number = returning ? returning->actor : room->nextActor++;
    Player& player = room->players[number];
    player.actor = number;
    player.userId = connection.userId;
    player.nickname = connection.nickname;
    // For a returning player this merges into what the seat still holds: a seat with a=1, b=2 and
    // a connection with b=3 end as a=1, b=3.
    for (const auto& [name, value] : connection.properties.items())
        player.properties[name] = value;
    // Copied back because SetPlayer later overwrites the seat's properties with the connection's;
    // without this, what the seat had kept would be lost at the first change.
    connection.properties = player.properties;
    // The seat shares ownership of the connection, while the connection points back at the room
    // with a plain pointer. Leave has to undo both sides.
    player.connection = connection.shared_from_this();
    player.inactiveSince = 0;
    connection.room = room;
    connection.actor = number;
    room->emptySince = -1;
    // This must come after the seat has its connection, or the newcomer couldn't be chosen, and
    // before "joined" is built, which names the master.
    ChooseMaster(*room);
    roomListChanged = true;

    Json players = Json::array();
    for (const auto& [actor, other] : room->players)
        players.push_back(PlayerRecord(*room, other, &player));
    Json joined;
    joined["op"] = "joined";
    joined["room"] = name;
    joined["created"] = created;
    joined["actor"] = number;
    joined["master"] = room->master;
    joined["open"] = room->options.open;
    joined["visible"] = room->options.visible;
    joined["maxPlayers"] = room->options.maxPlayers;
    joined["properties"] = room->properties;
    joined["players"] = std::move(players);
    connection.Send(joined);
    // The newcomer hears the kept messages after "joined", in the order they were sent. A
    // returning actor 3 skips what it sent itself to the others, but hears again what it sent to
    // all.
    for (const Buffered& kept : room->buffered)
        if (kept.sender != number || !kept.toOthers)
            connection.Send(kept.text);

    // One text serves all the others, so it is built without a reader and shows the user id only
    // if the room publishes it.
    std::string entered = Json{{"op", "entered"}, {"player", PlayerRecord(*room, player, nullptr)}}.dump();
    for (auto& [actor, other] : room->players)
        if (actor != number && other.connection)
            other.connection->Send(entered);
}

// Expects the connection to be in a room. The answer is for a phone that asked to leave; Drop and
// OnClosed pass false, as their connection is ending.
void Rooms::Leave(Connection& connection, bool inactive, bool answer) {
    Room& room = *connection.room;
    int number = connection.actor;
    // Cleared first, so the connection holds no pointer to a room that may be destroyed at the end
    // of this method, and a later OnClosed doesn't leave a second time.
    connection.room = nullptr;
    connection.actor = 0;
    // Asking to stay as inactive has effect only in a room with a playerTtl; with 0 the seat is
    // removed like any other.
    if (inactive && room.options.playerTtl > 0) {
        Player& player = room.players.at(number);
        player.connection = nullptr;
        player.inactiveSince = clock.Now();
        ToAll(room, Json{{"op", "playerLeft"}, {"actor", number}, {"inactive", true}}.dump());
    } else {
        Remove(room, number);
    }
    ChooseMaster(room);
    roomListChanged = true;
    if (answer) {
        connection.Send(Json{{"op", "left"}, {"room", room.name}});
        connection.Send(Json{{"op", "master"}});
    }
    // The time of emptiness starts when the last active player goes, even if seats are still kept.
    // A room with no seats and no emptyRoomTtl ends right here; the rest are left to Tick. After
    // Forget the room reference is dead, so this stays last.
    if (IsEmpty(room)) {
        room.emptySince = clock.Now();
        if (room.players.empty() && room.options.emptyRoomTtl <= 0)
            Forget(room);
    }
}

// The player is erased before the others are told, so it doesn't hear of its own leaving. No
// master is chosen here: Leave does that afterwards, and the players Tick removes were already
// inactive.
void Rooms::Remove(Room& room, int actor) {
    room.players.erase(actor);
    if (room.options.cleanupCache)
        std::erase_if(room.buffered, [&](const Buffered& kept) {
            if (kept.sender != actor)
                return false;
            // The byte total has to follow each erased message, since Deliver measures new ones
            // against it.
            room.bufferedBytes -= kept.text.size();
            return true;
        });
    ToAll(room, Json{{"op", "playerLeft"}, {"actor", actor}, {"inactive", false}}.dump());
    roomListChanged = true;
}

// Keeps the master while it is active, even if SetMaster gave the role to someone with a higher
// number. Otherwise the lowest active actor number takes over: with 1 gone, 2 inactive and 3 and 4
// active, it is 3. Master 0 means nobody is active.
void Rooms::ChooseMaster(Room& room) {
    auto current = room.players.find(room.master);
    if (current != room.players.end() && current->second.connection)
        return;
    auto first = std::find_if(room.players.begin(), room.players.end(),
                              [](const auto& entry) { return entry.second.connection != nullptr; });
    if (first == room.players.end()) {
        room.master = 0;
        return;
    }
    bool handedOver = room.master != 0;
    room.master = first->first;
    // A player who finds the room without a master learns that it is the master from its "joined".
    if (handedOver)
        ToAll(room, Json{{"op", "masterChanged"}, {"master", room.master}}.dump());
}

// The map owns the room, so this destroys it along with its buffered messages. The callers do this
// only once no seats are left, so no connection still points at it.
void Rooms::Forget(Room& room) {
    roomListChanged = true;
    rooms.erase(room.key);
}

// The request supplies the addressing and the message is what the players will hear. All of the
// request is checked before the room is looked at, so a bad "to" closes the connection even
// outside a room.
void Rooms::Deliver(Connection& connection, const Json& request, Json message) {
    enum class To { All, Others, Master, Chosen } to;
    std::vector<int> chosen;
    auto target = request.find("to");
    if (target == request.end())
        throw BadInput("to is missing");
    if (*target == "all")
        to = To::All;
    else if (*target == "others")
        to = To::Others;
    else if (*target == "master")
        to = To::Master;
    else if (target->is_array() && target->size() <= std::size_t(MAX_PLAYERS)) {
        to = To::Chosen;
        for (const Json& actor : *target) {
            // The range is checked on the wide integer, before narrowing: 4294967297 cut down to
            // 32 bits would pass for actor 1.
            if (!actor.is_number_integer() || actor.get<std::int64_t>() < 1 || actor.get<std::int64_t>() > INT_MAX)
                throw BadInput("to lists something that is not an actor number");
            chosen.push_back(actor.get<int>());
        }
    } else {
        throw BadInput("to is not \"all\", \"others\", \"master\" or a list of actor numbers");
    }
    bool buffered = OptionalFlag(request, "buffered").value_or(false);
    if (buffered && to != To::All && to != To::Others)
        throw BadInput("only what goes to all or to the others is buffered");
    // Errors name the op the phone sent. A raised event travels as "event", so anything that isn't
    // a call goes back as "raise".
    std::string op = message["op"] == "call" ? "call" : "raise";
    if (!connection.room)
        return connection.Error(op, "join a room first");

    Room& room = *connection.room;
    // The sender is set here from the connection, after the caller built the message, so a phone
    // can't speak under another's number.
    message["sender"] = connection.actor;
    std::string text = message.dump();
    // When the buffer is full the message is refused whole: it is neither kept nor delivered to
    // those present.
    if (buffered) {
        if (room.buffered.size() >= MAX_BUFFERED || room.bufferedBytes + text.size() > MAX_BUFFERED_BYTES)
            return connection.Error(op, "the room keeps as many buffered messages as it can");
        room.bufferedBytes += text.size();
        room.buffered.push_back({connection.actor, to == To::Others, text});
    }
    for (auto& [actor, player] : room.players) {
        if (!player.connection)
            continue;
        // Going through the players and not through the list means a number listed twice is served
        // once, and numbers that aren't in the room are passed over silently.
        bool hears = to == To::All      ? true
                     : to == To::Others ? actor != connection.actor
                     : to == To::Master ? actor == room.master
                                        : std::find(chosen.begin(), chosen.end(), actor) != chosen.end();
        if (hears)
            player.connection->Send(text);
    }
}

Json Rooms::RoomList(const std::string& version) const {
    std::vector<const Room*> listed;
    int roomCount = 0;
    for (const auto& [key, room] : rooms) {
        if (room->version != version)
            continue;
        // Hidden rooms count towards roomCount although they aren't listed, so the count can be
        // larger than the list.
        ++roomCount;
        if (room->options.visible)
            listed.push_back(room.get());
    }
    // The map of rooms has no order of its own; sorting by name keeps the list steady from one
    // sending to the next. Names are unique within a version.
    std::sort(listed.begin(), listed.end(), [](const Room* a, const Room* b) { return a->name < b->name; });
    Json list = Json::array();
    for (const Room* room : listed) {
        Json entry;
        entry["room"] = room->name;
        // Only active players are counted, while Join counts kept seats too, so a room can refuse
        // a player though this number is below maxPlayers.
        entry["players"] = std::count_if(room->players.begin(), room->players.end(),
                                         [](const auto& player) { return player.second.connection != nullptr; });
        entry["maxPlayers"] = room->options.maxPlayers;
        entry["open"] = room->options.open;
        // Starts as an object so that a room with nothing to show sends {} and not null. Names in
        // lobbyProperties that the room has no property for are skipped.
        Json shown = Json::object();
        for (const std::string& key : room->options.lobbyProperties)
            if (auto value = room->properties.find(key); value != room->properties.end())
                shown[key] = *value;
        entry["properties"] = std::move(shown);
        list.push_back(std::move(entry));
    }
    // Counts every connected phone of the version, in a room or not.
    int playerCount = 0;
    for (const auto& [pointer, weak] : connections)
        if (auto connection = weak.lock(); connection && connection->connected && connection->version == version)
            ++playerCount;
    Json message;
    message["op"] = "roomList";
    message["rooms"] = std::move(list);
    message["roomCount"] = roomCount;
    message["playerCount"] = playerCount;
    return message;
}

} // namespace Vantoro::Services
