#pragma once
// The splash scene's one component: it loads the game scene in the background, fills the progress bar over the
// minimum display time, and lets the game scene replace the splash once loading has reached 90 % and that time has
// passed, however long loading takes.

#include "engine/Object.h"
#include "engine/Widgets.h"

#include <string>

namespace Vantoro {

class Loader : public Component {
public:
    std::string gameSceneName;
    // The progress bar, a filled image from 0 to 1.
    Image loadFillImage;

    void Start() override;
    void LoadGameScene();

private:
    Routine Load(Seconds loadTime);
    RoutineHandle loading;
};

} // namespace Vantoro
