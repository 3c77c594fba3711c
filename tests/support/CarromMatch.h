#pragma once
// A whole carrom match against the computer without a window: the game scene's hub, match controller and board,
// built by the scene's own builders into an engine on the real Box2D physics and stepped a frame of 1/60 s at a
// time as fast as the machine allows, with the computer in both seats (StrikerControls::autoplay). No screens: the
// rig starts the board itself where the versus panel would. The long seeded runs and the benchmarks share it.

#include "carrom/CarromMenHandler.h"
#include "carrom/CarromMenPlacement.h"
#include "carrom/StrikerControls.h"
#include "carrom/StrikerHandler.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "match/GameManager.h"
#include "match/GamePlayHandler.h"
#include "match/MultiplayerManager.h"
#include "platform/physics/Box2DPhysics.h"
#include "scenes/BoardScene.h"
#include "scenes/Match.h"
#include "support/BoardSurface.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantoro::Testing {

struct CarromMatch {
    static constexpr Seconds FRAME = 1.0 / 60;
    // Every piece of the board: the queen and nine coins of each colour.
    static constexpr int PIECES = 19;

    std::unique_ptr<Physics2DPort> port = Platform::CreateBox2DPhysics();
    BoardSurface surface;
    std::unique_ptr<Engine> owner = std::make_unique<Engine>(Ports{.render = &surface, .physics2d = port.get()});
    Engine& engine = *owner;
    Carrom::GameManager* hub = nullptr;
    Carrom::GamePlayHandler* match = nullptr;
    Scenes::BoardParts board;

    CarromMatch() {
        Carrom::StrikerControls::autoplay = true;
        Carrom::Player::ResetPlayer();
        engine.Scenes().Register({"Match", "", [this](Scene& scene) {
                                      Scenes::MatchObjects objects = Scenes::AddMatch(scene);
                                      hub = &objects.hub;
                                      match = hub->gamePlayHandler;
                                      board = Scenes::BuildBoard(scene, {});
                                      Scenes::ConnectBoard(*hub, board);
                                  }});
        engine.Scenes().Load("Match");
        // The scene is built at the end of the first frame and its components start in the next.
        Step();
        Step();
    }
    ~CarromMatch() {
        owner.reset();
        Carrom::StrikerControls::autoplay = false;
        Carrom::MultiplayerManager::isOffline = false;
        Carrom::Player::ResetPlayer();
    }

    void Step() { engine.Frame(FRAME); }
    Seconds Now() const { return engine.Time().Now(); }

    // Practice against the computer from the seed, as the home screen's button starts it, up to the board start.
    // False when the board did not start.
    bool Start(std::uint64_t seed) {
        Chance().Seed(seed);
        Carrom::StrikerHandler* before = Striker();
        match->LaunchBotGame();
        // The seating ends with a new striker made; the versus panel then starts the board.
        Seconds end = Now() + 10;
        bool seated = false;
        while (Now() < end && !match->hasGameStarted) {
            Step();
            if (!seated && Striker() && Striker() != before) {
                seated = true;
                match->StartCarromGame();
            }
        }
        return match->hasGameStarted;
    }

    bool Running() const { return match->hasGameStarted && !match->resultDisplayed; }

    // The match is left, as its leave button does, and its pieces and striker are gone.
    void Leave() {
        match->ResetGame();
        Seconds end = Now() + 2.5;
        while (Now() < end)
            Step();
    }

    std::vector<Carrom::CarromMenHandler*> Pieces() const {
        std::vector<Carrom::CarromMenHandler*> pieces;
        for (auto& piece : board.placement->carromMenList)
            if (piece)
                pieces.push_back(piece.Get());
        return pieces;
    }
    Carrom::StrikerHandler* Striker() const { return board.striker->strikerHandler.Get(); }
};

} // namespace Vantoro::Testing
