#pragma once
// Coins that fly over the screens. The pocket effect flies a small copy of a pocketed coin from its pocket on the
// board to the box of the player who owns it. The coin trail releases a stream of coin pictures from one widget to
// another (the stakes into the prize, the prize to the winner) and says when it has ended. Every routine of an
// effect runs on this component, so an effect outlives the screen that asked for it.
//
// Positions are design pixels of the parent the copies are made under, from its top left, y down. The copies are
// made from a template of the widget tree (a QML Component) and released one by one when their flight ends.

#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Tween.h"
#include "engine/Widgets.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

class MatchLink;

// One coin's flight.
struct LerpTransformInfo {
    // The coin template to copy; in a copy, the released coin itself.
    Widget transform_;
    Widget fromTransform;
    Widget toTransform;
    Ease fadeOutCurve = Ease::InQuad;
    // Seconds: the base flight time.
    float lerpTime = 1;
    // Design pixels: the largest random offset of a coin's start, along each axis.
    float maxPositionOffset = 0;
    // The flight time along x and along y, as multiples of lerpTime.
    float xLerpFactor = 1;
    float yLerpFactor = 1;
    Ease easeX = Ease::Linear;
    Ease easeY = Ease::Linear;
    bool isRotated = false;
};

// A coin trail.
struct UITransformAnimationData {
    // Seconds during which new coins are released, and between two coins (more than 0).
    float animationTime = 1;
    float spawnDelta = 0.1f;
    // The widget the coins are made under.
    Widget animationParent;
    LerpTransformInfo transformInfo;
};

class UIFxManager : public Component {
public:
    // Coin templates by colour; the pocket effect uses the first.
    std::vector<Widget> coins;
    // The box each display slot's coins fly to; slot 0 is the local player's.
    std::array<Widget, 2> playerHUDs;
    // Where the pocket effect's copies are made.
    Widget hudPanel;
    // The whole screen.
    Widget masterCanvas;
    // Design pixels a second.
    float speedMultiplier = 500;
    // The camera that looks at the board, and the seats' display order.
    Weak<Camera> mainCamera;
    MatchLink* match = nullptr;

    // Flies a coin's picture from a board point to the box of the seat that owns it.
    void StartLerpPotCoin(int coin, std::string coinSprite, Vec3 initialPos, int playerIndex);
    // onCoinAnimationDone (may be empty) runs once, a second after the last coin was released.
    void ShowCoinAnimation(UITransformAnimationData animationData, std::function<void()> onCoinAnimationDone);
    // A board point in the canvas's design pixels.
    Vec2 WorldToCanvasPosition(const Widget& canvas, Vec3 position) const;

private:
    Routine PotCoinFlight(Widget copy, Vec2 from, Vec2 to);
    Routine Trail(UITransformAnimationData data, std::function<void()> done);
    void LerpUITransform(const LerpTransformInfo& info);
};

// The centre of a widget in another widget's design pixels.
Vec2 CentreIn(const Widget& widget, const Widget& space);

} // namespace Vantoro::Carrom
