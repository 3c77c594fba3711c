#pragma once

// Push messages. A device opens a WebSocket on /push and registers; the services give it its push token (or keep
// the one it brings back), which it then sends with its sign-in requests. A device subscribes to topics, and a
// message is a map of texts to texts, sent to one device or to every device of a topic.
//
// Messages wait in the database until the device acknowledges them, so a device that is away gets them when it
// registers again, as a phone finds its notifications when it comes back online. A device keeps its newest
// QUEUE_LIMIT messages, for at most QUEUE_DAYS.
//
// The conversation, one JSON object a WebSocket text:
//
//     device   {"op":"register","token":""}           or the token it had before
//     services {"op":"token","token":"..."}           then every message still waiting
//     device   {"op":"subscribe","topic":"all"}        services {"op":"subscribed","topic":"all"}
//     device   {"op":"unsubscribe","topic":"all"}      services {"op":"unsubscribed","topic":"all"}
//     services {"op":"message","id":7,"data":{"notificationType":"0", ...}}
//     device   {"op":"ack","id":7}
//     services {"op":"error","message":"..."}         for what it could not take; the connection stays open
//
// GET /v1/admin/getTopic (with a session) lists the topics a signed-in device is to join or leave.
//
// Messages queued by another process (an operator's command) are delivered when DeliverQueued() next looks.

#include "server/Database.h"
#include "server/Router.h"
#include "server/Sessions.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vantoro::Services {

using PushData = std::map<std::string, std::string>;

class Push {
public:
    static constexpr int QUEUE_LIMIT = 100;
    static constexpr int QUEUE_DAYS = 28;

    Push(Database& database, Sessions& sessions);
    ~Push();
    static void CreateTables(Database& database);
    void Register(Router& router);

    // What another process may do to the same database. A message for an unknown device is dropped (false); a
    // topic message is queued for every device subscribed to it (the count). Throws BadInput for a map that is
    // too large or a topic name that isn't one.
    static bool QueueForDevice(Database& database, std::string_view token, const PushData& data);
    static int QueueForTopic(Database& database, std::string_view topic, const PushData& data);
    static void SetTopic(Database& database, std::string_view topic, bool subscription);
    static bool IsTopicName(std::string_view topic);

    // Queue, then deliver at once to a connected device.
    void SendToDevice(std::string_view token, const PushData& data);
    void SendToTopic(std::string_view topic, const PushData& data);
    // To every device the player is signed in on.
    void SendToUser(std::string_view userId, const PushData& data);
    static int QueueForUser(Database& database, std::string_view userId, const PushData& data);

    void DeliverQueued();

private:
    class Channel;

    Response Topics(const Request& request);
    void Deliver(Channel& channel);
    void Connected(const std::shared_ptr<Channel>& channel);
    void Disconnected(const Channel& channel);

    Database& database;
    Sessions& sessions;
    std::unordered_map<std::string, std::weak_ptr<Channel>> connected;
    std::int64_t seenVersion = 0;
};

} // namespace Vantoro::Services
