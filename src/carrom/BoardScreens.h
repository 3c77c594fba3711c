#pragma once
// What the board shows on the carrom screens: the scores once the returned coins are back on the board, the
// striker slider (hidden while the striker is pulled, shown again when it is let go or placed), the slider's own
// striker, the striker's picture, and a pocketed coin flying to its seat's score. The board tells them here, and
// the game scene's builder gives it the screens' answer (CarromBoard::screens).
//
// The base class is the absence of screens: nothing is shown, and the striker keeps the picture it was built with.
// So the board is built and played without a window.

#include <glm/vec3.hpp>

#include <string>

namespace Vantoro::Carrom {

class BoardScreens {
public:
    virtual ~BoardScreens() = default;

    virtual void UpdateScore() {}
    virtual void TogglePlayerSlider(bool /*shown*/) {}
    virtual void ChangeSliderStriker(bool /*shown*/) {}
    // The picture of a striker design; empty keeps the one the striker has.
    virtual std::string StrikerPicture(int /*design*/) const { return {}; }
    // A coin of that colour (CarromMenColor) with that picture dropped into the pocket at `from`, in world units.
    // The picture is a sink: the screens move it into the coin's flight.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void CoinPotted(std::string /*picture*/, glm::vec3 /*from*/, int /*color*/) {}
};

} // namespace Vantoro::Carrom
