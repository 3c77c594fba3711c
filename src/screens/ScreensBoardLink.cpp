/*
 * Passes the board's calls on to the screens and the coin effects through two pointers it does not
 * own. While a pointer is null its calls do nothing, and StrikerPicture returns an empty string,
 * so the board needs no check itself.
 */
#include "screens/ScreensBoardLink.h"

#include "screens/UIFxManager.h"
#include "screens/UiManager.h"

namespace Vantoro::Carrom {

void ScreensBoardLink::UpdateScore() {
    if (screens)
        screens->UpdateScore();
}

void ScreensBoardLink::TogglePlayerSlider(bool shown) {
    if (screens)
        screens->TogglePlayerSlider(shown);
}

void ScreensBoardLink::ChangeSliderStriker(bool shown) {
    if (screens)
        screens->ChangeSliderStriker(shown);
}

std::string ScreensBoardLink::StrikerPicture(int design) const {
    return screens ? screens->GetSprite(design, true, false) : std::string();
}

void ScreensBoardLink::CoinPotted(std::string picture, glm::vec3 from, int color) {
    if (effects)
        effects->StartLerpPotCoin(0, std::move(picture), from, color);
}

} // namespace Vantoro::Carrom
