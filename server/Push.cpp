/*
 * Queues messages for devices in the database and sends them over the devices' sockets. The Queue
 * functions only write rows, so they work without a running socket server; Deliver reads a
 * device's rows in id order and sends those that its connection hasn't had yet. A row stays until
 * the device acknowledges it, so a device that drops off early gets it again on its next
 * connection. The map of connected channels, keyed by device token, links the two: registering
 * enters a channel and closing removes it. DeliverQueued catches rows that were queued without a
 * delivery, by watching the database's version.
 */
#include "server/Push.h"

#include "server/Crypto.h"
#include "server/Log.h"
#include "server/Reply.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace Vantoro::Services {

namespace {

// A push message's data is as large as a phone's messaging service takes.
constexpr std::size_t MAX_DATA_BYTES = 4096;
constexpr std::size_t MAX_KEY_BYTES = 64;
// Limits a topic both as it is read from a device's message and in IsTopicName.
constexpr std::size_t MAX_TOPIC_BYTES = 128;
constexpr int MAX_TOPICS_PER_DEVICE = 100;
constexpr std::size_t MAX_DEVICE_TEXT = 4096;
// A token a device brings back must look like one the services would issue.
constexpr std::size_t MIN_TOKEN = 22;
constexpr std::size_t MAX_TOKEN = 128;
// Deliver reads this many rows at a time, so a long queue isn't read with one unbounded query.
constexpr int DELIVERY_BATCH = 200;

// Wall-clock seconds, because the times are stored in rows and compared after restarts and by
// other processes, which a steady clock doesn't allow.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool IsTokenShaped(std::string_view token) {
    return token.size() >= MIN_TOKEN && token.size() <= MAX_TOKEN &&
           std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_';
           });
}

// Builds the JSON text that is stored in the queue. The size limit is on that text, so quotes,
// braces and escapes count: {"a":"b"} takes 9 bytes. Callers do this before they write, so refused
// data leaves no rows behind.
std::string DataText(const PushData& data) {
    Json object = Json::object();
    for (const auto& [key, value] : data) {
        if (key.empty() || key.size() > MAX_KEY_BYTES)
            throw BadInput("a push data key is empty or too long");
        object[key] = value;
    }
    std::string text = object.dump();
    if (text.size() > MAX_DATA_BYTES)
        throw BadInput("the push data is too large");
    return text;
}

// Drops the token's rows that are older than QUEUE_DAYS or not among its newest QUEUE_LIMIT,
// whether or not they were ever sent. It bounds the queue of a device that never comes back.
void Trim(Database& database, std::string_view token) {
    database.Run("DELETE FROM push_queue WHERE token = ? AND (queued_at < ? OR id NOT IN "
                 "(SELECT id FROM push_queue WHERE token = ? ORDER BY id DESC LIMIT ?))",
                 token, Now() - std::int64_t(Push::QUEUE_DAYS) * 24 * 3600, token, Push::QUEUE_LIMIT);
}

} // namespace

// One connected device.
class Push::Channel : public SocketSession, public std::enable_shared_from_this<Channel> {
public:
    // The peer is held weakly, so a channel doesn't keep its connection open. Once the connection
    // is gone, Send and Close do nothing.
    Channel(Push& push, std::weak_ptr<SocketPeer> peer) : push(push), peer(std::move(peer)) {}

    // An empty token means that the device hasn't registered, and until then every other op is
    // refused. An ack names both the row and this device's token, so a device can remove only its
    // own rows; it gets no reply. A refused message is answered with an error and the connection
    // stays open.
    void OnText(std::string_view text) override {
        try {
            if (text.size() > MAX_DEVICE_TEXT)
                throw BadInput("the message is too long");
            Json message = ParseObject(text);
            std::string op = Text(message, "op", 32);
            if (op == "register")
                Registered(OptionalText(message, "token", MAX_TOKEN).value_or(""));
            else if (token.empty())
                throw BadInput("register first");
            else if (op == "subscribe" || op == "unsubscribe")
                Subscribed(Text(message, "topic", MAX_TOPIC_BYTES), op == "subscribe");
            else if (op == "ack")
                push.database.Run("DELETE FROM push_queue WHERE id = ? AND token = ?",
                                  Integer(message, "id", 1, INT64_MAX), token);
            else
                throw BadInput("unknown op");
        } catch (const BadInput& bad) {
            Error(bad.what());
        } catch (const DatabaseError& failure) {
            // The database's own words go to the log; the device gets only a general text.
            Log(std::string("a push device's message failed: ") + failure.what());
            Error("the services failed to take this");
        }
    }

    void Error(std::string_view what) {
        Json error;
        error["op"] = "error";
        error["message"] = what;
        Send(error);
    }

    void OnClosed() override { push.Disconnected(*this); }

    void Send(const Json& message) {
        if (auto open = peer.lock())
            open->Send(message.dump());
    }

    void Close() {
        if (auto open = peer.lock())
            open->Close();
    }

    const std::string& Token() const { return token; }
    // The highest queue id sent on this connection. It starts at 0 and isn't stored, so each new
    // connection is sent everything still unacknowledged.
    std::int64_t lastSent = 0;

private:
    void Registered(std::string proposed) {
        // The map of connected channels is keyed by the token, so a token must not change while
        // its channel is in there.
        if (!token.empty())
            throw BadInput("already registered");
        // A device keeps its token if it has the right shape, even when the table doesn't know it,
        // and the insert below then adds it. A missing or misshapen one is replaced, which is why
        // the reply always carries the token in use.
        token = IsTokenShaped(proposed) ? std::move(proposed) : Crypto::NewToken();
        push.database.Run("INSERT INTO push_devices (token, created_at, seen_at) VALUES (?, ?, ?) "
                          "ON CONFLICT (token) DO UPDATE SET seen_at = excluded.seen_at",
                          token, Now(), Now());
        Json reply;
        reply["op"] = "token";
        reply["token"] = token;
        Send(reply);
        // This comes after the reply because it sends the waiting messages at once; the device
        // should know its token first.
        push.Connected(shared_from_this());
    }

    void Subscribed(const std::string& topic, bool subscribe) {
        if (!IsTopicName(topic))
            throw BadInput("not a topic name");
        if (subscribe) {
            // The count is taken before the insert, so the 100th topic is accepted and the next
            // refused.
            auto count = push.database.Select("SELECT count(*) FROM push_subscriptions WHERE token = ?", token);
            if (count.Next() && count.Int(0) >= MAX_TOPICS_PER_DEVICE)
                throw BadInput("too many topics");
            // Subscribing twice keeps one row, and removing a topic that isn't there deletes
            // nothing; both still get the normal reply, so a device may repeat itself.
            push.database.Run("INSERT OR IGNORE INTO push_subscriptions (token, topic) VALUES (?, ?)", token, topic);
        } else {
            push.database.Run("DELETE FROM push_subscriptions WHERE token = ? AND topic = ?", token, topic);
        }
        Json reply;
        reply["op"] = subscribe ? "subscribed" : "unsubscribed";
        reply["topic"] = topic;
        Send(reply);
    }

    Push& push;
    std::weak_ptr<SocketPeer> peer;
    std::string token;
};

// The version is taken at the start, so rows queued earlier don't set off DeliverQueued. Their
// devices get them when they register.
Push::Push(Database& database, Sessions& sessions)
    : database(database), sessions(sessions), seenVersion(database.DataVersion()) {}

Push::~Push() = default;

void Push::CreateTables(Database& database) {
    // AUTOINCREMENT matters for push_queue: Deliver asks only for ids above the last one sent.
    // Without it SQLite could give a new row the id of an acknowledged and deleted one, and a
    // connected device would never be sent it.
    database.Script(R"(
        CREATE TABLE IF NOT EXISTS push_devices (
            token TEXT PRIMARY KEY,
            created_at INTEGER NOT NULL,
            seen_at INTEGER NOT NULL
        );
        CREATE TABLE IF NOT EXISTS push_subscriptions (
            token TEXT NOT NULL,
            topic TEXT NOT NULL,
            PRIMARY KEY (token, topic)
        );
        CREATE INDEX IF NOT EXISTS push_subscriptions_by_topic ON push_subscriptions (topic);
        CREATE TABLE IF NOT EXISTS push_queue (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            token TEXT NOT NULL,
            data TEXT NOT NULL,
            queued_at INTEGER NOT NULL
        );
        CREATE INDEX IF NOT EXISTS push_queue_by_token ON push_queue (token, id);
        CREATE TABLE IF NOT EXISTS push_topics (
            id TEXT PRIMARY KEY,
            topic TEXT NOT NULL UNIQUE,
            subscription INTEGER NOT NULL
        );
    )");
    // Every signed-in device joins "all", the topic for messages to every player.
    database.Run("INSERT OR IGNORE INTO push_topics (id, topic, subscription) VALUES (?, 'all', 1)", Crypto::NewId());
}

void Push::Register(Router& router) {
    // The handlers and the channels refer back to this object, so it must outlive the router and
    // every open socket.
    router.AddSocket("/push", [this](const Request&, std::weak_ptr<SocketPeer> peer) {
        return std::make_shared<Channel>(*this, std::move(peer));
    });
    router.Add(
        "GET", "/v1/admin/getTopic", [this](const Request& request, std::string_view) { return Topics(request); },
        SMALL_BODY);
}

bool Push::IsTopicName(std::string_view topic) {
    return !topic.empty() && topic.size() <= MAX_TOPIC_BYTES && std::all_of(topic.begin(), topic.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.' || c == '~' || c == '%';
    });
}

// Returns false and queues nothing for a token that never registered. The check, the insert and
// the trim share one transaction, so no other process sees the queue between them.
bool Push::QueueForDevice(Database& database, std::string_view token, const PushData& data) {
    std::string text = DataText(data);
    return database.Transaction([&] {
        auto known = database.Select("SELECT 1 FROM push_devices WHERE token = ?", token);
        if (!known.Next())
            return false;
        database.Run("INSERT INTO push_queue (token, data, queued_at) VALUES (?, ?, ?)", token, text, Now());
        Trim(database, token);
        return true;
    });
}

int Push::QueueForTopic(Database& database, std::string_view topic, const PushData& data) {
    if (!IsTopicName(topic))
        throw BadInput("not a topic name");
    std::string text = DataText(data);
    return database.Transaction([&] {
        // Each subscriber gets a row of its own, because each device acknowledges for itself. The
        // result counts the rows inserted, before any trimming.
        int queued = database.Run("INSERT INTO push_queue (token, data, queued_at) "
                                  "SELECT token, ?, ? FROM push_subscriptions WHERE topic = ?",
                                  text, Now(), topic);
        // The trimming deletes from push_queue while this query reads push_subscriptions, so it
        // doesn't disturb the rows being walked.
        auto tokens = database.Select("SELECT token FROM push_subscriptions WHERE topic = ?", topic);
        while (tokens.Next())
            Trim(database, tokens.Text(0));
        return queued;
    });
}

// A topic that exists keeps its id and changes only its flag; the new id is then discarded.
void Push::SetTopic(Database& database, std::string_view topic, bool subscription) {
    if (!IsTopicName(topic))
        throw BadInput("not a topic name");
    database.Run("INSERT INTO push_topics (id, topic, subscription) VALUES (?, ?, ?) "
                 "ON CONFLICT (topic) DO UPDATE SET subscription = excluded.subscription",
                 Crypto::NewId(), topic, subscription);
}

// The row is written first and sent from the queue. A device that isn't connected finds it there
// when it registers.
void Push::SendToDevice(std::string_view token, const PushData& data) {
    if (!QueueForDevice(database, token, data))
        return;
    auto found = connected.find(std::string(token));
    if (found != connected.end())
        if (auto channel = found->second.lock())
            Deliver(*channel);
}

void Push::SendToTopic(std::string_view topic, const PushData& data) {
    QueueForTopic(database, topic, data);
    // Every connected channel is visited, not just the subscribers. Deliver looks up rows by the
    // channel's own token, so for the others it finds nothing new to send.
    for (auto& [token, weak] : connected)
        if (auto channel = weak.lock())
            Deliver(*channel);
}

int Push::QueueForUser(Database& database, std::string_view userId, const PushData& data) {
    std::vector<std::string> tokens;
    {
        // Two live sessions on one device share a token, and DISTINCT keeps that device from
        // getting the message twice. The tokens are copied out first, so that this query is
        // finished before the queueing starts its transactions.
        auto live =
            database.Select("SELECT DISTINCT device_token FROM sessions WHERE user_id = ? AND live = 1", userId);
        while (live.Next())
            tokens.push_back(live.Text(0));
    }
    int devices = 0;
    for (const auto& token : tokens)
        devices += QueueForDevice(database, token, data) ? 1 : 0;
    return devices;
}

void Push::SendToUser(std::string_view userId, const PushData& data) {
    if (QueueForUser(database, userId, data) == 0)
        return;
    for (auto& [token, weak] : connected)
        if (auto channel = weak.lock())
            Deliver(*channel);
}

void Push::DeliverQueued() {
    std::int64_t version = database.DataVersion();
    if (version == seenVersion)
        return;
    // Noted before the sending, so a change that arrives meanwhile differs from it and is picked
    // up by the next call.
    seenVersion = version;
    for (auto& [token, weak] : connected)
        if (auto channel = weak.lock())
            Deliver(*channel);
}

// Sends in batches until one comes back short. With 450 rows waiting it reads 200, 200 and 50 and
// stops; with exactly 200 it reads once more and finds none.
void Push::Deliver(Channel& channel) {
    for (;;) {
        int sent = 0;
        auto waiting = database.Select("SELECT id, data FROM push_queue WHERE token = ? AND id > ? ORDER BY id LIMIT ?",
                                       channel.Token(), channel.lastSent, DELIVERY_BATCH);
        while (waiting.Next()) {
            Json message;
            message["op"] = "message";
            message["id"] = waiting.Int(0);
            message["data"] = Json::parse(waiting.Text(1));
            channel.Send(message);
            // Moving this mark forward is what lets the loop end: sent rows stay in the table
            // until they are acknowledged, and without it the same batch would be read again.
            channel.lastSent = waiting.Int(0);
            ++sent;
        }
        if (sent < DELIVERY_BATCH)
            return;
    }
}

void Push::Connected(const std::shared_ptr<Channel>& channel) {
    // The same device connecting again (a reconnect that outran the old close) takes over from the old connection.
    auto& slot = connected[channel->Token()];
    if (auto older = slot.lock(); older && older != channel)
        older->Close();
    slot = channel;
    // Trimming comes before delivery, so messages that grew too old while the device was away
    // aren't sent.
    Trim(database, channel->Token());
    Deliver(*channel);
}

// A channel that never registered has an empty token and isn't found.
void Push::Disconnected(const Channel& channel) {
    auto found = connected.find(channel.Token());
    if (found == connected.end())
        return;
    // A connection that was taken over may close late, when the entry already belongs to its
    // successor. The entry is therefore erased only if it is this channel's or its channel is
    // gone; otherwise the new connection would stop getting messages.
    auto current = found->second.lock();
    if (!current || current.get() == &channel)
        connected.erase(found);
}

// Authenticate gives either the session or a ready refusal, which is passed on unchanged. The list
// is the same for every caller and says for each topic whether devices should join or leave it.
Response Push::Topics(const Request& request) {
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    Json topics = Json::array();
    auto rows = database.Select("SELECT id, subscription, topic FROM push_topics ORDER BY topic");
    while (rows.Next()) {
        Json entry;
        entry["_id"] = rows.Text(0);
        entry["subscription"] = rows.Int(1) != 0;
        entry["topic"] = rows.Text(2);
        topics.push_back(std::move(entry));
    }
    return Accepted("topics", std::move(topics));
}

} // namespace Vantoro::Services
