#include "core/Loader.h"

#include "engine/Engine.h"

#include <algorithm>

namespace Vantoro {

namespace {
// Seconds the splash stays up at the least, so that its bar is seen to fill.
constexpr Seconds LOAD_TIME = 2.0;
// Where a held background load stops.
constexpr float LOADED = 0.9f;
} // namespace

void Loader::Start() {
    loadFillImage.SetFill(0);
    LoadGameScene();
}

void Loader::LoadGameScene() {
    StopRoutine(loading);
    loading = StartRoutine(Load(LOAD_TIME));
}

Routine Loader::Load(Seconds loadTime) {
    auto operation = GetEngine().Scenes().LoadAsync(gameSceneName);
    operation->allowActivation = false;
    Seconds timeElapsed = 0;
    while (!operation->IsDone()) {
        loadFillImage.SetFill(static_cast<float>(std::clamp(timeElapsed / loadTime, 0.0, 1.0)));
        timeElapsed += Time().Delta();
        if (operation->Progress() >= LOADED && timeElapsed > loadTime)
            operation->allowActivation = true;
        co_await NextFrame();
    }
}

} // namespace Vantoro
