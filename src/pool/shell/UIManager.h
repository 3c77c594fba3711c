#pragma once
// The pool screens' part in a match: the two HUD message boxes (information and fouls), who breaks, and the
// player panels handed to the referee. The boxes are found by name in the pool view; without a window they keep
// their texts so that tests can read them.

#include "engine/Object.h"
#include "engine/Views.h"
#include "engine/Widgets.h"
#include "pool/shell/GameRulesHandler.h"

namespace Cuewright {
class Profile;
}

namespace Vantoro::Pool {

struct GameInfoUI {
    View infoView;
    Label infoText;
    std::string text;
    bool shown = false;
    RoutineHandle hide;
};

class UIManager : public Component {
public:
    GameInfoUI gameInfoUI, gameErrorInfoUI;
    Cuewright::Profile* myProfile = nullptr;
    Cuewright::Profile* otherProfile = nullptr;
    Widget profilesAndChatButtons;
    bool profilesShown = false;
    // Every message shown, for the driver and the tests.
    std::vector<std::string> shownInfo, shownErrors;

    void ShowGameInfo(const std::string& msg, float appearTime);
    void ShowGameErrorInfo(const std::string& msg, float appearTime);
    void HideGameInfo();
    void HideGameErrorInfo();
    void OnSetGameplayValues(bool isMyCue);
    void OnGameStart(bool isTraining);
    void ShowGameWin(GameEndAttributes attribs);
    bool winningShown = false;
    std::vector<Cuewright::Profile*> GetProfileUIs() const { return {myProfile, otherProfile}; }

private:
    void Show(GameInfoUI& box, const std::string& msg, float appearTime);
    static void Hide(GameInfoUI& box);
    Routine HideAfter(GameInfoUI* box, Seconds appearTime);
};

} // namespace Vantoro::Pool
