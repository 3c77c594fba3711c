#pragma once
// The pool game's app shell: the mode flags every table part reads (training, against the computer, two players
// on one device), the scene's main pool objects, the physics settings, and the start of each mode.

#include "core/Constants.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "services/accounts/User.h"

namespace Cuewright {
class CueController;
class LogicAI;
class ServerController;
} // namespace Cuewright

namespace Vantoro::Pool {

class GameRulesHandler;
class UIManager;

class GameManager : public Component {
public:
    static GameManager* Instance;

    bool IsTouchScreen = true;
    bool PlayWithAI = false;
    bool PlayHotseat = false;
    std::string SERVER_IP = "blank";
    // The server's user record, which nothing in the pool game fills: the cue fields of a signed-in record come
    // from it, and so start at the first cue.
    User TempUser;
    // The collision layers, by name.
    static constexpr const char* BALL_LAYER = Vantoro::Constants::BALL_LAYER.data();
    static constexpr const char* MAIN_BALL_LAYER = Vantoro::Constants::MAIN_BALL_LAYER.data();
    static constexpr const char* WALL_LAYER = Vantoro::Constants::WALL_LAYER.data();
    static constexpr const char* CLOTH_LAYER = Vantoro::Constants::CLOTH_LAYER.data();
    static constexpr const char* CANVAS_LAYER = Vantoro::Constants::CANVAS_LAYER.data();
    static constexpr const char* GUI_LAYER = Vantoro::Constants::GUI_LAYER.data();
    // The pool sign-in's automatic start has run in this run.
    bool signInStarted = false;

    // The scene's objects: each copy of the scene hands in its own, and a scene that is gone leaves none behind.
    Weak<Object> poolTable;
    Weak<Cuewright::CueController> cueController;
    Weak<UIManager> uiManager;
    Weak<GameRulesHandler> gameRulesHandler;
    Weak<Cuewright::ServerController> serverController;
    Event<> onGameValuesSet;

    Cuewright::CueController* CueController() const { return cueController.Get(); }
    GameRulesHandler* GetGameRulesHandler() const { return gameRulesHandler.Get(); }
    UIManager* GetUIManager() const { return uiManager.Get(); }
    Cuewright::ServerController* ServerController() const { return serverController.Get(); }

    void PlayTrainingMode();
    void PlayGameWithAI();
    void PlayGameHotseat();
    void ResetGameMode() { PlayWithAI = PlayHotseat = false; }
    void ActivatePoolTable(bool isTraining);

    // A fresh copy of the scene hands the shell its new objects; the mode flags are cleared, and the mode asked
    // for by Play again starts at once.
    void Rebind(Object* table, Cuewright::CueController* cue, UIManager* ui, GameRulesHandler* rules,
                Cuewright::ServerController* relay);
    // A new rack of the same mode, through a fresh copy of the scene.
    void PlayAgain();
    // Back to the pool home screen.
    void GoHome();

    // The names a start gives the two sides; each name's stored coins and high score follow it.
    void NamePlayers(const std::string& mine, const std::string& other);
    std::string LobbyName() const;

    enum class Mode { None, Training, AgainstComputer, Hotseat };
    Mode lastMode = Mode::None;
    Mode replayMode = Mode::None;

    void Wake() override;
    void OnDestroy() override;
};

} // namespace Vantoro::Pool
