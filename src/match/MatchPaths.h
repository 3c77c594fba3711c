#pragma once
// The match service's paths, each after the REST base address (the hub's MATCH_SERVER_URL). The hub gives each as an
// address; the players' records are asked for from a few places, all with USER_DETAILS.

#include <string_view>

namespace Vantoro::Carrom::MatchPaths {

inline constexpr std::string_view FIND_MATCH = "/v2/game/find_match/";
inline constexpr std::string_view TOURNAMENT_FIND_MATCH = "/v1/tournament/findMatch/";
inline constexpr std::string_view GET_USER_DETAILS = "/v1/game/get_user_data/";
inline constexpr std::string_view ADD_USER_TO_SERVER = "/v1/game/enter";
inline constexpr std::string_view REMOVE_USER_FROM_SERVER = "/v1/game/deleteUser/";
inline constexpr std::string_view START_SERVER = "/v2/tournament/startMatch";
inline constexpr std::string_view END_SERVER = "/v2/game/endGame";
inline constexpr std::string_view STOP_SERVER = "/v1/game/deleteProcess/";
inline constexpr std::string_view SEND_REMATCH = "/v1/game/rematch/";
inline constexpr std::string_view SEND_REMATCH_STATUS = "/v1/game/rematch_status/";
inline constexpr std::string_view GET_SUBSCRIPTIONS = "/v1/admin/getTopic";
inline constexpr std::string_view GET_HARD_AI = "/v1/tournament/hardAI";
// A game server's own release, on its own address: "http://" + server + STOP_SERVER_FORCE + port.
inline constexpr std::string_view STOP_SERVER_FORCE = ":4001/v1/game/deleteProcess/";

} // namespace Vantoro::Carrom::MatchPaths
