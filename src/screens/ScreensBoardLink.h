#pragma once
// The board's view of the carrom screens (BoardScreens): the HUD's scores and striker sliders, the striker designs'
// pictures, and the flying coins of the effects. The board's builder puts it on the board's root beside the board.

#include "carrom/BoardScreens.h"
#include "engine/Object.h"

namespace Vantoro::Carrom {

class UiManager;
class UIFxManager;

class ScreensBoardLink : public Component, public BoardScreens {
public:
    UiManager* screens = nullptr;
    UIFxManager* effects = nullptr;

    void UpdateScore() override;
    void TogglePlayerSlider(bool shown) override;
    void ChangeSliderStriker(bool shown) override;
    std::string StrikerPicture(int design) const override;
    void CoinPotted(std::string picture, glm::vec3 from, int color) override;
};

} // namespace Vantoro::Carrom
