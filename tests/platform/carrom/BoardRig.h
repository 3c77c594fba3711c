#pragma once
// The game scene's board in the Box2D world, without a window: the scene's own builder, a match that the test
// steers (whose turn, whether the computer sits in a seat), and the board's pieces by name.

#include "carrom/BoardLink.h"
#include "carrom/CarromBoard.h"
#include "carrom/CarromMenHandler.h"
#include "carrom/CarromMenPlacement.h"
#include "carrom/StrikerControls.h"
#include "carrom/StrikerHandler.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "platform/physics/Box2DPhysics.h"
#include "scenes/BoardScene.h"
#include "support/BoardSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantoro::Testing {

// A match on one phone, started, with the turn where the test puts it.
struct TestMatch : Carrom::BoardLink {
    int turn = 0;
    bool computerInSeat1 = false;
    int shots = 0;

    int CurrentTurnIndex() const override { return turn; }
    bool HasGameStarted() const override { return true; }
    bool IsAI(int seat) const override { return computerInSeat1 && seat == 1; }
    void OnStrikerShooted() override { ++shots; }
};

struct BoardRig {
    BoardRig() {
        engine.Scenes().Register({"Board", "", nullptr});
        engine.Scenes().Load("Board");
        engine.Frame(0);
        parts = Scenes::BuildBoard(*engine.Scenes().Active(), {.match = &match});
        pocketed = Carrom::CarromMenHandler::onPocket.Add(
            [this](Carrom::CarromMenHandler& piece) { fallen.push_back(piece.GetObject().Name()); });
        strikerFell = Carrom::StrikerHandler::onPocket.Add([this](Carrom::StrikerHandler&) { ++strikerFalls; });
    }

    // The start pattern and a striker at the middle of the baseline of the seat to play.
    void LayOut(int rotation = 0) {
        parts.placement->PlaceObjects(rotation);
        parts.striker->SetUpStriker();
        parts.striker->OnStrikerReset(false, true);
        Run(0.5);
    }

    // Only the named pieces stay on the board, where the test puts them.
    void Keep(const std::vector<std::pair<std::string, Vec2>>& kept) {
        for (auto& piece : parts.placement->carromMenList) {
            if (!piece)
                continue;
            auto place = std::find_if(kept.begin(), kept.end(),
                                      [&](auto& entry) { return entry.first == piece->GetObject().Name(); });
            if (place == kept.end())
                Destroy(piece->GetObject());
            else
                piece->GetObject().SetPosition({place->second.x, place->second.y, 0.1f});
        }
        Run(0.1);
    }

    void Run(Seconds seconds) {
        Seconds end = engine.Time().Now() + seconds;
        while (engine.Time().Now() < end)
            engine.Frame(1.0 / 60);
    }

    // Until nothing moves, or the time is up.
    void Settle(Seconds limit = 8) {
        Seconds end = engine.Time().Now() + limit;
        Run(0.3);
        while (engine.Time().Now() < end && Moving())
            engine.Frame(1.0 / 60);
        Run(0.5);
    }

    bool Moving() const {
        if (auto* striker = parts.striker->strikerHandler.Get(); striker && striker->IsAwake())
            return true;
        for (auto& piece : parts.placement->carromMenList)
            if (piece && piece->IsAwake())
                return true;
        return false;
    }

    Carrom::CarromMenHandler* Piece(const std::string& name) const {
        for (auto& piece : parts.placement->carromMenList)
            if (piece && piece->GetObject().Name() == name)
                return piece.Get();
        return nullptr;
    }

    Object& Striker() const { return *parts.striker->striker.Get(); }

    // A finger on the window, in pixels: pressed, moved in a few frames, let go.
    void Pull(Vec2 from, Vec2 to) {
        Input& input = engine.GetInput();
        input.PushPointer(true, from);
        engine.Frame(1.0 / 60);
        for (int step = 1; step <= 6; ++step) {
            input.PushPointerMove(from + (to - from) * (static_cast<float>(step) / 6));
            engine.Frame(1.0 / 60);
        }
        input.PushPointer(false, to);
        engine.Frame(1.0 / 60);
    }

    std::unique_ptr<Physics2DPort> port = Platform::CreateBox2DPhysics();
    BoardSurface surface;
    Engine engine{Ports{.render = &surface, .physics2d = port.get()}};
    TestMatch match;
    Scenes::BoardParts parts;
    std::vector<std::string> fallen;
    int strikerFalls = 0;
    Subscription pocketed;
    Subscription strikerFell;
};

} // namespace Vantoro::Testing
