#pragma once
// A pool table on the real physics, without a window: an engine stepped a frame at a time, the table built into
// its scene, and a scripted player for the local turns when asked.

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "platform/physics/BulletWorld.h"
#include "pool/session/GameManager.h"
#include "pool/session/ServerController.h"
#include "pool/shell/GameManager.h"
#include "pool/shell/UIManager.h"
#include "pool/table/CueController.h"
#include "pool/table/GameRulesHandler.h"
#include "pool/table/LogicAI.h"
#include "pool/table/ScriptedPlayer.h"
#include "pool/table/TablePhysics.h"
#include "scenes/PoolTable.h"

namespace Vantoro::Testing {

struct TableRig {
    BulletPhysics bullet;
    std::unique_ptr<Engine> owner = std::make_unique<Engine>();
    Engine& engine = *owner;
    Scenes::PoolTable table;

    explicit TableRig(std::uint64_t seed = 1) {
        SetPhysics3D(&bullet);
        Chance().Seed(seed);
        engine.Scenes().Register({"PoolTable", "", [this](Scene& scene) {
                                      table = Scenes::BuildPoolTable(scene, bullet.CreateWorld());
                                      Scenes::StartPoolTable(table);
                                  }});
        engine.Scenes().Load("PoolTable");
        Step();
    }
    ~TableRig() {
        owner.reset();
        Pool::GameManager::Instance = nullptr;
        Cuewright::ServerController::serverController = nullptr;
        Cuewright::ServerController::logicAI = nullptr;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Frame(1.0 / 60);
    }
    // Steps until the condition holds or the game clock has run seconds; false on time-out.
    template <typename Condition>
    bool StepUntil(Condition condition, double seconds) {
        double end = engine.Time().Now() + seconds;
        while (engine.Time().Now() < end) {
            if (condition())
                return true;
            Step();
        }
        return condition();
    }
    Cuewright::CueController& Cue() { return *table.cue; }
    PhysicsWorld3D& World() { return table.physics->World(); }
};

} // namespace Vantoro::Testing
