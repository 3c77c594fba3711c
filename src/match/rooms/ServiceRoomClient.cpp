/*
 * Turns room requests into JSON texts, and the service's texts into room state and raised events.
 * ConnectUsingSettings opens the socket, OnOpened introduces the phone, and the service's
 * "connected" and then "master" messages have to arrive before a named room can be asked for.
 * Requests go through Send, which picks between the socket and the waiting queue. Incoming texts
 * go from OnText to Handle, which updates the stored state first and raises the event after, so a
 * listener that asks the client back gets the new answer. The room record is set by "joined" and
 * cleared by "left" or by the end of the socket.
 */
#include "match/rooms/ServiceRoomClient.h"

#include "engine/Log.h"

#include <cfloat>
#include <chrono>
#include <cmath>
#include <limits>

namespace Vantoro::NetworkManagement {

namespace {

// The player property that names a room player's account.
constexpr const char* PLAYER_SERVER_ID = "PlayerServerId";

// Picks the variant's type from the JSON kind, so the order of the tests matters: integers come
// before general numbers, or an int argument would arrive as a float. Null, objects and arrays of
// any length but three give nullopt.
std::optional<RoomValue> DecodeValue(const Json& value) {
    if (auto flag = value.GetBool())
        return RoomValue(*flag);
    if (value.IsInteger()) {
        auto whole = value.GetInteger();
        // A whole number outside int is refused, not wrapped or turned into a float: 3000000000
        // gives nullopt.
        if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
            return std::nullopt;
        return RoomValue(static_cast<int>(*whole));
    }
    if (auto number = value.GetNumber()) {
        // Converting a double beyond the range of float is undefined in C++, so the size is
        // checked before the cast.
        if (!std::isfinite(*number) || std::fabs(*number) > FLT_MAX)
            return std::nullopt;
        return RoomValue(static_cast<float>(*number));
    }
    if (auto* text = value.GetString())
        return RoomValue(*text);
    // An array stands for a vector only with exactly three finite numbers: [1, 0, 2.5] is read as
    // a Vec3, while [1, 0] falls through to nullopt.
    if (auto* items = value.GetArray(); items && items->size() == 3) {
        Vec3 vector{};
        for (std::size_t k = 0; k < 3; ++k) {
            auto number = (*items)[k].GetNumber();
            if (!number || !std::isfinite(*number) || std::fabs(*number) > FLT_MAX)
                return std::nullopt;
            vector[static_cast<int>(k)] = static_cast<float>(*number);
        }
        return RoomValue(vector);
    }
    return std::nullopt;
}

// Reads an int field without ever failing: a missing field, one that is no integer and one outside
// int all give the fallback. Callers choose a fallback that their own checks then refuse, such as
// -1 for an event code.
int Whole(const Json& message, std::string_view key, int fallback = 0) {
    const Json* field = message.Find(key);
    auto value = field ? field->GetInteger() : std::nullopt;
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(*value);
}

const char* TargetName(RpcTarget target) {
    return target == RpcTarget::All || target == RpcTarget::AllBuffered ? "all" : "others";
}

bool Buffered(RpcTarget target) {
    return target == RpcTarget::AllBuffered || target == RpcTarget::OthersBuffered;
}

} // namespace

// Opens nothing yet. The socket port is held by reference, so it must outlive this client.
ServiceRoomClient::ServiceRoomClient(SocketPort& sockets, std::string url) : sockets(sockets), url(std::move(url)) {}

// The socket's handlers hold a pointer to this client, so the socket is closed before the members
// go. No leftRoom or disconnected is raised on this path.
ServiceRoomClient::~ServiceRoomClient() {
    if (socket)
        socket->Close();
}

Json ServiceRoomClient::EncodeValue(const RoomValue& value) {
    return std::visit(
        [](const auto& item) {
            using T = std::decay_t<decltype(item)>;
            // A vector has no JSON kind of its own and travels as [x, y, z], the three-number form
            // DecodeValue looks for.
            if constexpr (std::is_same_v<T, Vec3>)
                return Json(Json::Array{Json(item.x), Json(item.y), Json(item.z)});
            else
                return Json(item);
        },
        value);
}

Json ServiceRoomClient::Encode(const RoomContent& content) {
    Json list(Json::Array{});
    for (const RoomValue& value : content)
        list.Push(EncodeValue(value));
    return list;
}

// All or nothing: one unreadable element refuses the whole list, since dropping just that element
// would shift the later arguments to wrong positions. An empty array is valid and gives empty
// content.
std::optional<RoomContent> ServiceRoomClient::Decode(const Json& values) {
    const Json::Array* items = values.GetArray();
    if (!items)
        return std::nullopt;
    RoomContent content;
    content.reserve(items->size());
    for (const Json& item : *items) {
        auto value = DecodeValue(item);
        if (!value)
            return std::nullopt;
        content.push_back(std::move(*value));
    }
    return content;
}

int ServiceRoomClient::PlayerCount() const {
    if (!InRoom())
        return 0;
    int count = 0;
    // Inactive players keep their entry in the list but are not counted: after one of two leaves
    // as inactive, Players() still returns two and this returns 1.
    for (const RoomPlayer& player : room->players)
        count += player.active ? 1 : 0;
    return count;
}

std::vector<RoomPlayer> ServiceRoomClient::Players() const {
    return InRoom() ? room->players : std::vector<RoomPlayer>{};
}

void ServiceRoomClient::ConnectUsingSettings(const std::string& gameVersion) {
    // One socket at a time: a second call while one is open or still opening changes nothing, not
    // even the version.
    if (socket)
        return;
    if (userId.empty()) {
        Log::Info("The room service needs a user id before it is connected");
        return;
    }
    // Kept because the socket opens later; OnOpened puts it in the first message.
    version = gameVersion;
    SocketHandlers handlers;
    handlers.opened = [this] { OnOpened(); };
    handlers.received = [this](std::string text) { OnText(text); };
    handlers.closed = [this](std::string reason) { OnClosed(reason); };
    socket = sockets.Open(url, std::move(handlers));
}

void ServiceRoomClient::Disconnect() {
    if (!socket)
        return;
    socket->Close();
    // Closed from here, the socket says nothing more: the game hears of it as it would of a cut.
    OnClosed("disconnected by the game");
}

void ServiceRoomClient::OnOpened() {
    Json hello = Json::Object();
    hello.Set("op", "connect");
    hello.Set("userId", userId);
    hello.Set("version", version);
    if (!nickname.empty())
        hello.Set("nickname", nickname);
    // Sent past the waiting queue: the queue is emptied only by the service's "connected", which
    // answers this message, so queueing it would leave both sides waiting.
    Send(std::move(hello), true);
    // Properties set before the socket existed were only stored, so they are handed over here.
    if (pendingProperties.Size() > 0) {
        Json player = Json::Object();
        player.Set("op", "setPlayer");
        player.Set("properties", pendingProperties);
        Send(std::move(player), true);
    }
}

// Without a socket the message is dropped. With one that is not yet acknowledged it is queued,
// unless beforeConnect is set. Bytes are counted when a text goes to the socket, so a queued text
// is counted in Handle and not here.
void ServiceRoomClient::Send(Json message, bool beforeConnect) {
    std::string text = message.Dump();
    if (!socket)
        return;
    if (!isConnected && !beforeConnect) {
        waiting.push_back(std::move(text));
        return;
    }
    bytesSent += text.size();
    socket->Send(text);
}

void ServiceRoomClient::JoinLobby() {
    Json message = Json::Object();
    message.Set("op", "joinLobby");
    Send(std::move(message));
}

bool ServiceRoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    return AskForRoom("joinOrCreate", name, options);
}

bool ServiceRoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
    return AskForRoom("create", name, options);
}

// True means only that the request went out; the outcome comes later as joinedRoom or
// joinRoomFailed.
bool ServiceRoomClient::AskForRoom(const char* op, const std::string& name, const RoomOptions& options) {
    // Tests the room record and not InRoom(): while a leave is under way InRoom() is already
    // false, but the record stays until the service says "left", and a new room is refused until
    // then.
    if (!IsConnectedAndReady() || room || name.empty())
        return false;
    Json settings = Json::Object();
    settings.Set("visible", options.isVisible);
    settings.Set("open", options.isOpen);
    settings.Set("maxPlayers", options.maxPlayers);
    settings.Set("playerTtl", options.playerTtlMs);
    settings.Set("emptyRoomTtl", options.emptyRoomTtlMs);
    settings.Set("cleanupCache", options.cleanupCacheOnLeave);
    settings.Set("publishUserId", options.publishUserId);
    Json properties = Json::Object();
    for (auto& [key, value] : options.customRoomProperties)
        properties.Set(key, EncodeValue(value));
    settings.Set("properties", std::move(properties));
    Json lobby(Json::Array{});
    for (auto& key : options.customRoomPropertiesForLobby)
        lobby.Push(Json(key));
    settings.Set("lobbyProperties", std::move(lobby));

    Json message = Json::Object();
    message.Set("op", op);
    message.Set("room", name);
    message.Set("options", std::move(settings));
    // The full set of stored properties goes with the join, so the room can know them from the
    // start.
    message.Set("playerProperties", pendingProperties);
    Send(std::move(message));
    return true;
}

bool ServiceRoomClient::JoinRoom(const std::string& name) {
    if (!IsConnectedAndReady() || room || name.empty())
        return false;
    Json message = Json::Object();
    message.Set("op", "join");
    message.Set("room", name);
    message.Set("playerProperties", pendingProperties);
    Send(std::move(message));
    return true;
}

void ServiceRoomClient::LeaveRoom(bool becomeInactive) {
    if (!InRoom())
        return;
    // From here InRoom() is false, so nothing more is raised or called into the room, events and
    // calls still arriving are dropped, and a second LeaveRoom does nothing. RoomName() and the
    // actor numbers keep answering until "left" clears the record.
    leaving = true;
    Json message = Json::Object();
    message.Set("op", "leave");
    message.Set("inactive", becomeInactive);
    Send(std::move(message));
}

void ServiceRoomClient::RemoveOwnBufferedCalls() {
    if (!InRoom())
        return;
    Json message = Json::Object();
    message.Set("op", "removeBuffered");
    Send(std::move(message));
}

// Stored first, so that without a socket the name still goes out with the next connection's first
// message.
void ServiceRoomClient::SetNickname(const std::string& name) {
    nickname = name;
    if (!socket)
        return;
    Json message = Json::Object();
    message.Set("op", "setPlayer");
    message.Set("nickname", name);
    Send(std::move(message), true);
}

void ServiceRoomClient::SetLocalPlayerProperties(const std::vector<std::pair<std::string, std::string>>& properties) {
    Json changed = Json::Object();
    for (auto& [key, value] : properties) {
        // Two collections are kept: pendingProperties gathers everything set so far, for later
        // connections and joins, while changed holds just this call's keys. After setting a and
        // then b, the second message carries only b, but the next join carries both.
        pendingProperties.Set(key, value);
        changed.Set(key, value);
    }
    if (!socket)
        return;
    Json message = Json::Object();
    message.Set("op", "setPlayer");
    message.Set("properties", std::move(changed));
    Send(std::move(message), true);
}

void ServiceRoomClient::SetBackground(bool background) {
    // Not queued for later: a change of state made before the service acknowledged the phone is
    // simply not reported.
    if (!isConnected)
        return;
    Json message = Json::Object();
    message.Set("op", background ? "background" : "foreground");
    Send(std::move(message));
}

void ServiceRoomClient::RaiseEvent(std::uint8_t code, RoomContent content, ReceiverGroup receivers) {
    if (!InRoom())
        return;
    Json message = Json::Object();
    message.Set("op", "raise");
    message.Set("code", static_cast<int>(code));
    message.Set("data", Encode(content));
    message.Set("to", receivers == ReceiverGroup::All ? "all" : "others");
    Send(std::move(message));
}

// The view id is not sent: the method name alone tells the receiver what to run.
void ServiceRoomClient::Rpc(int, const std::string& method, RpcTarget target, RoomContent args) {
    if (!InRoom())
        return;
    Json message = Json::Object();
    message.Set("op", "call");
    message.Set("name", method);
    message.Set("args", Encode(args));
    message.Set("to", TargetName(target));
    message.Set("buffered", Buffered(target));
    Send(std::move(message));
}

void ServiceRoomClient::RpcTo(int, const std::string& method, int actor, RoomContent args) {
    // Actor numbers start at 1 here, as ReadPlayer refuses lower ones, so 0 or less names nobody.
    if (!InRoom() || actor <= 0)
        return;
    Json message = Json::Object();
    message.Set("op", "call");
    message.Set("name", method);
    message.Set("args", Encode(args));
    // A list of actor numbers instead of a word: [2] reaches actor 2, where Rpc sends "all" or
    // "others".
    message.Set("to", Json(Json::Array{Json(actor)}));
    Send(std::move(message));
}

double ServiceRoomClient::WallNow() {
    // The steady clock does not jump when the device's time is changed. Its starting point is
    // arbitrary, so only differences between two readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ServiceRoomClient::JoinRandomRoom() {
    // Only notes the wish; Service reports the failure, which keeps the callback out of this call.
    // Several asks before the next Service give one failure.
    if (IsConnectedAndReady() && !InRoom())
        randomJoinAsked = true;
}

void ServiceRoomClient::Service() {
    if (randomJoinAsked) {
        // Cleared before raising, so a listener that asks again at once gets its answer on the
        // next call instead of having it wiped.
        randomJoinAsked = false;
        joinRandomFailed.Raise(NO_RANDOM_ROOM_CODE, "No match found");
    }
    double now = WallNow();
    // lastPing starts far in the past, so the first call after connecting pings at once. After a
    // ping at 10.0 a call at 11.9 returns here and one at 12.0 sends the next.
    if (!isConnected || now - lastPing < PING_INTERVAL)
        return;
    lastPing = now;
    pingSentAt = now;
    Json message = Json::Object();
    message.Set("op", "ping");
    message.Set("id", ++pingId);
    Send(std::move(message));
}

void ServiceRoomClient::OnText(const std::string& text) {
    bytesReceived += text.size();
    auto message = Json::Parse(text);
    if (!message || !message->IsObject()) {
        Log::Info("The room service sent what cannot be read");
        return;
    }
    Handle(message->Text("op"), *message);
}

void ServiceRoomClient::OnClosed(const std::string& reason) {
    // Noted before the state is cleared, since the choice of events below depends on it. A phone
    // halfway through leaving still has its room record and so still gets leftRoom.
    bool wasInRoom = room.has_value();
    bool wasConnected = isConnected;
    socket.reset();
    // Requests queued for this connection must not go out on a later one. The user id, nickname
    // and player properties are kept for it.
    waiting.clear();
    isConnected = false;
    isReady = false;
    inLobby = false;
    leaving = false;
    room.reset();
    Log::Info("The room connection ended: {0}", reason);
    if (wasInRoom)
        leftRoom.Raise();
    // An attempt that failed before the service acknowledged it is still reported if there is a
    // reason; only an unacknowledged end with an empty reason stays silent.
    if (wasConnected || !reason.empty())
        disconnected.Raise(reason);
}

std::optional<RoomPlayer> ServiceRoomClient::ReadPlayer(const Json& record) {
    if (!record.IsObject())
        return std::nullopt;
    RoomPlayer player;
    player.actor = Whole(record, "actor");
    // A player without a positive actor number is refused. Because of this, a missing sender, read
    // as 0, never matches anyone in the room.
    if (player.actor <= 0)
        return std::nullopt;
    player.userId = record.Text("userId");
    player.nickname = record.Text("nickname");
    if (const Json* active = record.Find("active"))
        player.active = active->GetBool().value_or(true);
    if (const Json* properties = record.Find("properties"); properties && properties->GetMembers())
        for (auto& [key, value] : *properties->GetMembers())
            if (auto* text = value.GetString())
                player.properties[key] = *text;
    return player;
}

// The pointer goes into the room's player vector, so it is good only until a player is added or
// removed or the room is replaced.
RoomPlayer* ServiceRoomClient::FindPlayer(int actor) {
    if (!room)
        return nullptr;
    for (RoomPlayer& player : room->players)
        if (player.actor == actor)
            return &player;
    return nullptr;
}

// Applies one message from the service, chosen by its op; an op not listed here is ignored without
// a log line.
void ServiceRoomClient::Handle(const std::string& op, const Json& message) {
    if (op == "connected") {
        isConnected = true;
        // The queue is emptied before connected is raised, so whatever a listener sends from that
        // event goes out after the older requests.
        while (!waiting.empty() && socket) {
            bytesSent += waiting.front().size();
            socket->Send(waiting.front());
            waiting.pop_front();
        }
        connected.Raise();
    } else if (op == "master") {
        isReady = true;
        connectedToMaster.Raise();
    } else if (op == "joinedLobby") {
        inLobby = true;
        joinedLobby.Raise();
    } else if (op == "leftLobby") {
        inLobby = false;
        leftLobby.Raise();
    } else if (op == "joined") {
        // Built apart and then moved in whole, so nothing of an earlier room survives. Player
        // records that cannot be read are skipped and the rest kept.
        Room joined;
        joined.name = message.Text("room");
        joined.actor = Whole(message, "actor");
        joined.master = Whole(message, "master");
        if (const Json* players = message.Find("players"); players && players->GetArray())
            for (const Json& record : *players->GetArray())
                if (auto player = ReadPlayer(record))
                    joined.players.push_back(std::move(*player));
        room = std::move(joined);
        leaving = false;
        inLobby = false;
        if (const Json* created = message.Find("created"); created && created->GetBool().value_or(false))
            createdRoom.Raise();
        joinedRoom.Raise();
    } else if (op == "joinFailed") {
        joinRoomFailed.Raise(message.Text("reason"), message.Text("message"));
    } else if (op == "entered") {
        const Json* record = message.Find("player");
        auto player = record ? ReadPlayer(*record) : std::nullopt;
        if (!room || !player)
            return;
        // An actor already listed, such as an inactive player coming back, has the entry
        // overwritten, so nobody is listed twice.
        if (RoomPlayer* known = FindPlayer(player->actor))
            *known = *player;
        else
            room->players.push_back(*player);
        playerEntered.Raise(*player);
    } else if (op == "playerLeft") {
        int actor = Whole(message, "actor");
        RoomPlayer* player = FindPlayer(actor);
        if (!player)
            return;
        // Copied because the erase below invalidates the pointer, and listeners still need to know
        // who left.
        RoomPlayer gone = *player;
        bool inactive = message.Find("inactive") && message["inactive"].GetBool().value_or(false);
        if (inactive)
            player->active = false;
        else
            std::erase_if(room->players, [actor](const RoomPlayer& entry) { return entry.actor == actor; });
        gone.active = false;
        playerLeft.Raise(gone);
    } else if (op == "masterChanged") {
        if (!room)
            return;
        room->master = Whole(message, "master");
        masterSwitched.Raise(room->master);
    } else if (op == "left") {
        room.reset();
        leaving = false;
        leftRoom.Raise();
    } else if (op == "playerChanged") {
        RoomPlayer* player = FindPlayer(Whole(message, "actor"));
        if (!player)
            return;
        if (const Json* name = message.Find("nickname"); name && name->GetString())
            player->nickname = *name->GetString();
        if (const Json* properties = message.Find("properties"); properties && properties->GetMembers())
            for (auto& [key, value] : *properties->GetMembers()) {
                // Text sets a property and null removes it; a value of another kind leaves the old
                // one standing. No event is raised, so the game sees the change when it next asks
                // for the players.
                if (auto* text = value.GetString())
                    player->properties[key] = *text;
                else if (value.IsNull())
                    player->properties.erase(key);
            }
    } else if (op == "call") {
        const Json* args = message.Find("args");
        // No "args" at all means a call without arguments and is accepted; args that are present
        // but unreadable drop the call.
        auto content = args ? Decode(*args) : std::optional<RoomContent>(RoomContent{});
        std::string name = message.Text("name");
        if (!InRoom() || !content || name.empty()) {
            Log::Info("A remote call that cannot be read was dropped: {0}", name);
            return;
        }
        callReceived.Raise(RoomCall{name, std::move(*content), Whole(message, "sender")});
    } else if (op == "event") {
        // The fallback of -1 makes a missing code fail the range test below; with 0 it would pass
        // for event 0. The test also stops 256 from being cut down to 0 by the one-byte cast.
        int code = Whole(message, "code", -1);
        const Json* data = message.Find("data");
        auto content = data ? Decode(*data) : std::optional<RoomContent>(RoomContent{});
        if (!InRoom() || code < 0 || code > 255 || !content) {
            Log::Info("An event that cannot be read was dropped: {0}", code);
            return;
        }
        int sender = Whole(message, "sender");
        RoomPlayer* from = FindPlayer(sender);
        if (!from) {
            Log::Info("An event from nobody in the room was dropped: {0}", code);
            return;
        }
        // The account id comes from the room's own record of the sender, not from the event
        // message, and is empty if that player has no such property.
        std::string senderId = from->Property(PLAYER_SERVER_ID);
        eventReceived.Raise(
            RoomEvent{static_cast<std::uint8_t>(code), std::move(*content), senderId, sender == room->actor, sender});
    } else if (op == "pong") {
        // Milliseconds, cut and not rounded: a ping sent at 10.0 and answered at 10.0625 gives 62.
        roundTripMs = static_cast<int>((WallNow() - pingSentAt) * 1000);
    } else if (op == "error") {
        Log::Info("The room service refused {0}: {1}", message.Text("request"), message.Text("message"));
    }
}

} // namespace Vantoro::NetworkManagement
