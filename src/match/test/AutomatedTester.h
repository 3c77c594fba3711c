#pragma once
// The unattended player of a load-test copy. The launcher starts many copies of the game, each with a short text
// that gives it its number and its test settings; with the sign-in manager's automated-testing flag set, the tester
// of each copy signs in with an e-mail account made from that number (registering it when the login fails),
// searches a match, shoots when a turn ends, may leave the match after some minutes, and reports every step as a
// record on the socket server's "sendLogs" event, where the operators read how long each step took.
//
// The copy's text (LoadTestText.h) gives the address prefix, the copy's number, whether it plays tournaments,
// whether it leaves its matches, and after how many minutes. A text that can't be read shows a popup and leaves the
// fields read before the fault as they were.
//
// With the flag off the tester does nothing at all. It needs the hub and the match controller once enabled.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "match/test/LoadTestText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantoro {
class SignInManager;
struct AutomatedSocketData;
} // namespace Vantoro

namespace Vantoro::Carrom {

struct GetPlayerTournamentsCallback;

// The steps a record names; the names are the records' message.
enum class AutomatedGameState : std::int32_t {
    LOGIN = 0,
    LOGINFAIL = 1,
    REGISTRATION = 2,
    LOGINDONE = 3,
    ISTOURNAMENT = 4,
    FINDGAME = 5,
    STARTGAME = 6,
    ENDGAME = 7,
    FETCH_TOUNAMENT_DATA = 8,
    FETCH_TOUNAMENT_RESPONSE = 9,
};

std::string_view NameOf(AutomatedGameState state);

// The text form of a record, for the log.
std::string ToString(const AutomatedSocketData& data);

class AutomatedTester : public Component {
public:
    // The force the tester shoots with, in the striker controls' units.
    static constexpr float SHOT_FORCE_X = 10;
    static constexpr float SHOT_FORCE_Y = 6;
    // Seconds of the first wait, and the range of the waits before a search and a shot.
    static constexpr Seconds SOCKET_WAIT = 1;
    static constexpr float SHORTEST_WAIT = 1;
    static constexpr float LONGEST_WAIT = 3;
    // Seconds after a reported win before the next search.
    static constexpr Seconds NEXT_SEARCH_WAIT = 12;
    // The socket is given this long after the first wait to open before the tester signs in anyway: a record sent
    // while it is down is lost.
    static constexpr Seconds SOCKET_OPEN_DEADLINE = 30;
    static constexpr std::string_view LOGIN_URL = "/v1/auth/login";
    static constexpr std::string_view REGISTRATION_URL = "/v1/auth/register";
    // What a record has in a field that does not apply.
    static constexpr std::string_view NONE = "-";

    // Set with the scene: the copy's text (empty when the game was not started by the launcher), and the test
    // accounts' domain and password, both settings.
    std::string commandLine;
    std::string emailDomain;
    std::string PASS;
    SignInManager* signInManager = nullptr;

    // Nothing reads or writes it.
    std::string currentTimeInTick;
    std::int64_t instanceId = 0;
    std::string emailPrefix;
    // The address of the current attempt.
    std::string email;
    // The last attempt was a login rather than a registration.
    bool isLoginTried = false;
    bool isTournamentMatch = false;
    bool isForceFullyQuitMatchEnable = false;
    // Minutes.
    std::int32_t endwaitTime = 0;
    // Time marks of the current step and of the tournament-list request, game seconds.
    float time = 0;
    float tournamentTime = 0;
    RoutineHandle findMatchCoroutine;
    RoutineHandle shootCoroutine;

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The address of a copy: its number, "fzxf_", the prefix, then the domain.
    std::string EMAIL(std::int64_t userId) const;
    // Reads commandLine into the fields; false (after the popup) when a field is missing or doesn't parse.
    bool SetInstanceId();
    void LoginUser(std::int64_t userId);
    void RegisterUser(std::int64_t userId);
    // Logs the record and sends it on the socket.
    static void FireEvent(const AutomatedSocketData& data);
    void OnGetPlayerTournaments(bool success, const GetPlayerTournamentsCallback& reply);
    void OnSignInComplete(bool success, const std::string& result);
    void OnTurnEnd(int index);
    void GameStart();
    void GameWinEvent(int index, int winPucksCount);

private:
    bool Automated() const;
    Routine WaitForScoketConnect();
    Routine FindGame(float waitTime);
    Routine ShootStriker(float waitTime);
    Routine EndGame();
    // A record of the signed-in profile's address.
    void Send(AutomatedGameState state, std::string_view apiUrl, std::string requestTime, std::string responseTime,
              std::optional<std::string> address = std::nullopt);
    std::string Since(float mark) const;

    Subscriptions whileEnabled;
    Subscription tournamentAnswer;
};

} // namespace Vantoro::Carrom
