#pragma once

// The local services as one object: the data folder and its database, the endpoints, and the server that answers
// them. The program's main() makes one; a test makes one on a free port and a folder of its own.
//
// Endpoints, by the file that answers them:
//
//     Accounts   POST /v1/auth/{register,login,socialLogin,verifySession,checkSocialAccount,linkSocialAccount,
//                forgot_password}, PUT /v1/auth/update_user, GET /v1/game/get_user_data/<id>, GET /v1/avatar/<id>
//     Config     GET /v1/config, GET /v1/billboardMessage
//     Push       WebSocket /push, GET /v1/admin/getTopic
//     Matches    GET /v2/game/find_match/<mode>/<table>, POST /v1/game/enter, DELETE /v1/game/deleteUser/<id>,
//                PUT /v2/game/endGame, DELETE /v1/game/deleteProcess/, POST /v1/game/{rematch,rematch_status}/,
//                GET /v1/tournament/hardAI
//     Friends    POST /v1/friend/{searchUser,addFriend,challengeFriend,declineChallenge}, POST
//     /v2/friend/acceptChallenge,
//                DELETE /v1/friend/removeFriend/<id>, GET /v1/friend/{getFriends,getChallenges}
//     Support    GET /v1/chat/getChats[/<page>], GET /v1/chat/getAdminDetail
//     Tournaments GET /v1/getTournamentDetails/<mode>, POST /v1/joinTournament/, GET /v1/usersTournament/<mode>,
//                POST /v1/tournament/enter/, DELETE /v1/tournament/deleteUser/<id>,
//                GET /v1/tournament/{leaderBoard,userDetailAfterEnd,checkUserCanPlay}/<id>,
//                GET /v1/tournament/getGameRules/<mode>
//     Store      GET /v1/store/{pucks,strikers}, POST /v1/store/{purchasePuck,purchaseStriker}
//     Rooms      WebSocket /rooms
//     Messaging  socket.io on /socket.io/ (Engine.IO 4 over WebSocket only)

#include "server/Accounts.h"
#include "server/Clock.h"
#include "server/Config.h"
#include "server/Database.h"
#include "server/Friends.h"
#include "server/HttpServer.h"
#include "server/Matches.h"
#include "server/Messaging.h"
#include "server/Push.h"
#include "server/Rooms.h"
#include "server/Router.h"
#include "server/Sessions.h"
#include "server/Store.h"
#include "server/Support.h"
#include "server/Tournaments.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Vantoro::Services {

// Where the game looks for the services when its settings name no other address.
inline constexpr std::uint16_t DEFAULT_PORT = 7531;

struct Options {
    std::string address = "127.0.0.1";
    std::uint16_t port = DEFAULT_PORT;
    std::filesystem::path dataDir; // empty: DefaultDataDir()
    // How much faster than real time the services' clocks run (Clock.h), for tests that play whole matches.
    double speed = 1;
};

// $XDG_DATA_HOME/carrom/services, or ~/.local/share/carrom/services.
std::filesystem::path DefaultDataDir();

// Creates the folder when it is missing, opens its database and makes sure every table is there.
std::unique_ptr<Database> OpenData(const std::filesystem::path& dataDir);

class Services {
public:
    explicit Services(Options options);
    ~Services();

    // Binds; returns the port. The address to print is then Url().
    std::uint16_t Listen();
    std::string Url() const;

    // The endpoints, for a caller that hands requests over without a socket.
    const Router& Routes() const { return router; }

    void StopOnSignals();
    void Run();
    // From any thread.
    void Stop();

private:
    // Held while the services run, so that a second one on the same folder stops at once instead of sharing it.
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& dataDir);
        ~FolderLock();

    private:
        int descriptor = -1;
    };

    Options options;
    std::uint16_t port = 0;
    FolderLock lock;
    Clock clock;
    std::unique_ptr<Database> database;
    Sessions sessions;
    Push push;
    Accounts accounts;
    Config config;
    Matches matches;
    Friends friends;
    Support support;
    Tournaments tournaments;
    Store store;
    Rooms rooms;
    Messaging messaging;
    Router router;
    // Last, so that it goes first: its connections still reach the parts above while they close.
    HttpServer server;
};

} // namespace Vantoro::Services
