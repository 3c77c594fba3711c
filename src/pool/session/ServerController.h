#pragma once
// The match relay: whose shot it is (the "queue"), the two players' numbers, names, balances and stake, and every
// message to the opponent. Against the computer and with two players on one device there is no opponent phone and
// the sends go nowhere; online they go through the transport. ServerMessenger applies what arrives to the table.

#include "engine/Event.h"
#include "engine/Object.h"
#include "pool/session/MessageSet.h"
#include "pool/session/PoolServer.h"

namespace Cuewright {

class CueController;
class LogicAI;

class ServerMessenger;

class ServerController : public Vantoro::Component {
public:
    static ServerController* serverController;
    static LogicAI* logicAI;

    bool isMyQueue = true;
    int myNetworkPlayer = 0;
    int otherNetworkPlayer = 0;
    Vantoro::Event<bool> OnChangeQueueEvent;
    ServerMessenger* serverMessenger = nullptr;
    bool isFirstPlayer = false;
    std::string myName = "Player Name", otherName = "Player Name";
    int prize = 20;
    // What a name without a stored balance starts with.
    static constexpr int START_COINS = 500;
    int coins = START_COINS, otherCoins = START_COINS;
    int highScore = 0, otherHighScore = 0;
    int minCoins = 10, maxCoins = 1000000;
    // The opponent is the computer: its balance and high score are stored under keys of their own, which no
    // player's name gives (a player's end in "_Coins" and "_High_Score").
    bool otherIsComputer = false;
    std::string OtherCoinsKey() const { return otherIsComputer ? "Computer.Coins" : otherName + "_Coins"; }
    std::string OtherHighScoreKey() const { return otherIsComputer ? "Computer.HighScore" : otherName + "_High_Score"; }
    bool menuButtonsIsActive = false;
    bool isServerClientArchitecture = false;
    std::string avatarURL, otherAvatarURL;
    // Online only: what carries the messages.
    PoolTransport* transport = nullptr;
    // The opponent's leaving has been paid for in this match.
    bool forceDisconnectPaid = false;

    // A message for the opponent, with its number put first.
    void Send(const std::string& message, std::vector<Arg> payload = {});
    void SendRPCToServer(const std::string& message, std::vector<Arg> args);

    void ChangeQueue(bool myTurn);
    void OnChangeQueueClient(bool myTurn);
    void ChangeQueueEvent(bool myTurn) { OnChangeQueueEvent.Raise(myTurn); }
    // What the transport delivered (already checked against the message set).
    void Receive(const PeerMessage& message);
    // Both players' pictures, once the pair is known; each lands on its panels, a failure leaves them as they are.
    void DownloadAvatar(bool own);

    void OnDestroy() override;
};

class ServerMessenger : public Vantoro::Component {
public:
    CueController* cueController = nullptr;
    // The opponent's chat phrase, for the bubble over its panel.
    Vantoro::Event<std::string> otherMessage;

    void ShotWithAI();
    Vantoro::Routine WaitAndSendOnClientStartPlay(bool myTurn);
    void OnChangeQueue(bool myTurn);
    void Apply(const std::string& name, const std::vector<Arg>& payload);

    void OnEnable() override;
    void OnDisable() override;

private:
    Vantoro::Routine Handshake();
    Vantoro::Routine ReadyToPlay();
    Vantoro::Subscription valuesSet;
    Vantoro::RoutineHandle handshake;
};

} // namespace Cuewright
