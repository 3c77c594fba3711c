#pragma once
// The kinds of match the hub tells apart. GAME_MODE goes to the match service as its number; GameMode is what the
// local command relay says it is playing; TournamentMode is which road of the menu the match belongs to, and decides
// where leaving a search goes and which title the result shows.

namespace Vantoro::Carrom {

enum class GAME_MODE { NONE = 0, ONE_V_ONE = 1, TOURNAMENT = 2, PLAY_WITH_FRIENDS = 3 };
enum class GameMode { NONE = -1, ONE_VS_ONE = 0, TOURNAMENT = 1, CHALLENGER_GAME = 2, REMATCH = 3 };
enum class UserType { PLAYER = 0, SPECTATOR = 1 };
enum class TournamentMode { NONE = 0, TOURNAMENT_ONE_VS_ONE = 1, TOURNAMENT_PRO = 2, MATCH_WITH_FRIEND = 3 };

} // namespace Vantoro::Carrom
