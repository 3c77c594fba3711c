#pragma once
// The app's link to the messaging service and to remote configuration, one component of the game scene.
//
// Push: the component keeps a message socket open on the services' push channel (engine/Socket.h), registers with
// the token it had before, and from the token the services answer on, sends that token as `deviceToken` with every
// sign-in (until then, a fixed placeholder; requests sent with it are not sent again). Every push message that
// carries data is acknowledged and raised as onMessageReceived; what it means is its consumer's business. Topics
// asked for before the channel is registered go out, in order, once it is. A dropped channel is opened again after
// a few seconds; the token is kept in the data folder, as a phone keeps its own across runs and logouts.
//
// Remote configuration (RemoteConfig.cpp): the readiness check passes when the services' address is set; fetches run
// only while it has. Each fetch asks for every value, keeps each key's text in remoteValues (a key no longer
// delivered keeps its last text) and announces the map by onRemoteValuesFetched.

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Record.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro {

class MessageSocket;

// One entry of the topic list: join (subscription true) or leave the topic.
struct SubscriptionData {
    std::string _id;
    bool subscription = false;
    std::string topic;
    VANTORO_RECORD(SubscriptionData, _id, subscription, topic)
};

struct SupscriptionCallBack {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    std::vector<SubscriptionData> data;
    VANTORO_RECORD(SupscriptionCallBack, statusCode, message, status, type, data)
};

// A push message's data, and the remote values: texts by key.
using PushData = std::map<std::string, std::string>;
using RemoteValues = std::map<std::string, std::string>;

class FirebaseHandler : public Component {
public:
    static constexpr std::string_view PUSH_TOKEN_FILE = "push-token";
    // Real seconds between a dropped push channel and the next try.
    static constexpr Seconds RECONNECT_WAIT = 5;

    // The push token, or the placeholder until the first token arrives; never set back.
    static inline std::string deviceToken = "placehld";
    static inline bool hasToken = false;
    static inline Event<bool> onFirebaseInitialized;
    // (data, inGameMessage): inGameMessage is false only for a message the player opened the app by.
    static inline Event<const PushData&, bool> onMessageReceived;

    static inline Event<bool, const RemoteValues&> onRemoteValuesFetched;
    // A periodic fetch has begun; its first answer is the one a fresh sign-in waits for.
    static inline Event<> onRemoteFetchPeriodStarted;

    // The services' address, without a trailing "/"; set with the scene. Empty: no messaging, no configuration.
    std::string serverUrl;
    bool isFirebaseInitialised = false;
    RemoteValues remoteValues;
    RoutineHandle fetchRemoteValuesCoroutine;

    // Sets the placeholder, as long as no token has arrived.
    static void SetPlaceholderToken(std::string placeholder);

    FirebaseHandler();
    ~FirebaseHandler() override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Joins the push topic, or leaves it; not awaited.
    void SubscribeToTopic(std::string topic, bool subscribe);
    // The topic list of the signed-in device (GET /v1/admin/getTopic with the session), each entry joined or left in
    // order; a failed request changes nothing. The hub asks for it after each sign-in.
    void GetSubscriptionTopics();
    // Whether the push channel is registered: the token is the services' own.
    bool PushRegistered() const { return registered; }

    // Fetches now and then again after every wait of game time; replaces the running period.
    void FetchRemoteValuesPeriodically(Seconds wait);
    // One fetch, when the service is ready.
    void FetchRemoteConfigValuesAsync();

private:
    Routine CheckDependencies();
    Routine FetchPeriodically(Seconds wait);
    Routine KeepPushChannel();
    void OpenPushChannel();
    void ClosePushChannel();
    void OnPushText(const std::string& text);
    void SendOrKeep(std::string text);
    std::string PushUrl() const;

    std::unique_ptr<MessageSocket> socket;
    bool socketEnded = false;
    bool registered = false;
    bool started = false;
    std::vector<std::string> waitingForRegistration;
    RoutineHandle pushChannel;
};

} // namespace Vantoro
