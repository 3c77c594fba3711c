#pragma once
// The tournaments, the store and the daily reward in the game scene: their objects, their screens' widgets and
// buttons, and the routes to their screens.

#include "engine/Config.h"
#include "engine/Scene.h"
#include "engine/Views.h"

#include <vector>

namespace Vantoro {
class SignInManager;
}

namespace Vantoro::Morvath {
class RewardManager;
}

namespace Vantoro::Carrom {
class GameManager;
class UiManager;
class TournamentManager;
class TournamentHandler;
class TournamentScreens;
class LeaderboardUIManager;
class InGameStoreHandler;
class StoreUIManager;
} // namespace Vantoro::Carrom

namespace Vantoro::Scenes {

struct MetaParts {
    Carrom::TournamentManager& tournamentManager;
    Carrom::TournamentHandler& tournamentHandler;
    Carrom::TournamentScreens& tournamentScreens;
    Carrom::LeaderboardUIManager& leaderboard;
    Carrom::InGameStoreHandler& storeHandler;
    Carrom::StoreUIManager& store;
    Morvath::RewardManager& reward;
};

void DeclareMetaSettings(Config& config);
// The routes to the store's screen; the tournament screens' routes are the game's.
std::vector<Route> MetaRoutes();
MetaParts AddMeta(Scene& scene, Carrom::GameManager& hub, Carrom::UiManager& ui, SignInManager& signIn);

} // namespace Vantoro::Scenes
