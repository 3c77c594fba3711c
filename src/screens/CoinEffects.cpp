/*
 * Flies copies of coin widgets across the screen. StartLerpPotCoin sends one copy straight from a
 * point in the world to a player's HUD box, while ShowCoinAnimation runs Trail, which spawns
 * copies at intervals and hands each to LerpUITransform for its tweens. Positions in the window
 * are converted to design pixels before a copy is moved. Whoever gets a widget from Copy owes it
 * one Release at the end of its flight.
 */
#include "core/Extensions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "match/GameManager.h"
#include "screens/MatchLink.h"
#include "screens/UIFxManager.h"
#include "screens/UiManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Vantoro::Carrom {

namespace {

UiPort* Ui() {
    return Engine::Exists() ? Engine::Get().GetPorts().ui : nullptr;
}

// Window pixels to a widget's design pixels: the screens are drawn scaled to the window.
Vec2 WindowToLocal(const Widget& space, Vec2 window) {
    // A space 1080 design pixels wide and drawn 540 wide gives a scale of 2, so window x 100 with
    // the space's left edge at 40 becomes 120. The width's scale serves both axes, and an unknown
    // width counts as a scale of 1.
    UiPort::Rect rect = space.Bounds();
    double width = AsNumber(space.Get("width"));
    double scale = rect.width > 0 && width > 0 ? width / rect.width : 1;
    return {static_cast<float>((window.x - rect.x) * scale), static_cast<float>((window.y - rect.y) * scale)};
}

float Number(const Widget& widget, std::string_view property) {
    return static_cast<float>(AsNumber(widget.Get(property)));
}

// Places a copy so that its centre is at the point.
void PlaceCentre(const Widget& copy, Vec2 centre) {
    copy.Set("x", static_cast<double>(centre.x - Number(copy, "width") / 2));
    copy.Set("y", static_cast<double>(centre.y - Number(copy, "height") / 2));
}

// Gives an empty widget when the UI port, the template or the parent is missing or nothing was
// instantiated, so callers test the result before use.
Widget Copy(const Widget& templateWidget, const Widget& parent) {
    UiPort* ui = Ui();
    if (!ui || !templateWidget || !parent)
        return {};
    UiNode node = ui->Instantiate(templateWidget.Node(), parent.Node());
    return node ? Widget(node, "coin") : Widget{};
}

void Release(const Widget& copy) {
    if (UiPort* ui = Ui(); ui && copy)
        ui->Release(copy.Node());
}

} // namespace

// Goes through window pixels, so the widget need not be a child of the space.
Vec2 CentreIn(const Widget& widget, const Widget& space) {
    UiPort::Rect rect = widget.Bounds();
    return WindowToLocal(space,
                         {static_cast<float>(rect.x + rect.width / 2), static_cast<float>(rect.y + rect.height / 2)});
}

Vec2 UIFxManager::WorldToCanvasPosition(const Widget& canvas, Vec3 position) const {
    Camera* camera = mainCamera.Get();
    if (!camera)
        return {};
    return WindowToLocal(canvas, camera->WorldToScreen(position));
}

void UIFxManager::StartLerpPotCoin(int coin, std::string coinSprite, Vec3 initialPos, int playerIndex) {
    if (coin < 0 || coin >= static_cast<int>(coins.size()))
        return;
    // Without a match the player index is taken as the display slot itself.
    int slot = match ? match->GetUiIndex(playerIndex) : playerIndex;
    if (slot < 0 || slot >= static_cast<int>(playerHUDs.size()))
        return;
    Widget copy = Copy(coins[static_cast<std::size_t>(coin)], hudPanel);
    if (!copy)
        return;
    copy.Set("source", coinSprite);
    Vec2 from = WorldToCanvasPosition(hudPanel, initialPos);
    Vec2 to = CentreIn(playerHUDs[static_cast<std::size_t>(slot)], hudPanel);
    StartRoutine(PotCoinFlight(copy, from, to));
}

// A straight flight at a steady speed, whatever its length.
Routine UIFxManager::PotCoinFlight(Widget copy, Vec2 from, Vec2 to) {
    float distance = glm::length(to - from);
    float t = 0;
    while (true) {
        PlaceCentre(copy, from + (to - from) * std::clamp(t, 0.0f, 1.0f));
        // A flight of no length has arrived where it starts.
        if (distance <= 0)
            break;
        // Dividing by the distance makes speedMultiplier a speed in design pixels per second: at
        // 300, a flight of 600 gains 0.01 in a 0.02 second frame and takes two seconds.
        t += static_cast<float>(Time().Delta()) / distance * speedMultiplier;
        if (t >= 1)
            break;
        co_await NextFrame();
    }
    // Keeps the last position up for one more frame; a flight of no length would otherwise be
    // released in the same step that placed it.
    co_await NextFrame();
    Release(copy);
}

void UIFxManager::ShowCoinAnimation(UITransformAnimationData animationData, std::function<void()> onCoinAnimationDone) {
    Log::Info("Coin trail animation started");
    StartRoutine(Trail(std::move(animationData), std::move(onCoinAnimationDone)));
    // The loader goes down as the trail starts, not when it ends.
    if (GameManager::Instance && GameManager::Instance->uiManager)
        GameManager::Instance->uiManager->ToggleLoading(false);
}

Routine UIFxManager::Trail(UITransformAnimationData data, std::function<void()> done) {
    // A step of zero or less would never advance elapsed, so no coins are spawned then, but done
    // still runs. With an animationTime of 1 and a step of 0.25, coins leave at 0, 0.25, 0.5 and
    // 0.75.
    if (data.spawnDelta > 0) {
        float elapsed = 0;
        while (elapsed < data.animationTime) {
            Widget coin = Copy(data.transformInfo.transform_, data.animationParent);
            if (coin) {
                float spread = data.transformInfo.maxPositionOffset;
                Vec2 offset{0, 0};
                if (std::abs(spread) > std::numeric_limits<float>::epsilon())
                    offset = {Extensions::ran.Range(-spread, spread), Extensions::ran.Range(-spread, spread)};
                PlaceCentre(coin, CentreIn(data.transformInfo.fromTransform, data.animationParent) + offset);
                // Each coin gets its own copy of the settings, because
                // data.transformInfo.transform_ must stay the template for the next one.
                LerpTransformInfo flight = data.transformInfo;
                flight.transform_ = coin;
                LerpUITransform(std::move(flight));
            }
            elapsed += data.spawnDelta;
            co_await Wait(data.spawnDelta);
        }
    }
    // The callback waits a fixed second after the spawning, not for the coins to land.
    co_await Wait(1);
    if (done)
        done();
}

// Along x and y on curves of their own, fading in quickly and out slowly; the coin ends with its x movement.
void UIFxManager::LerpUITransform(const LerpTransformInfo& info) {
    Widget coin = info.transform_;
    // Movement is reckoned between centres, while x and y hold the top left corner; hence the
    // halves added here and taken off in the tweens.
    Vec2 start{Number(coin, "x") + Number(coin, "width") / 2, Number(coin, "y") + Number(coin, "height") / 2};
    // Shared, because the tween callbacks use the list after this method has returned.
    auto handles = std::make_shared<std::vector<RoutineHandle>>();
    Vec2 target = start;
    if (info.toTransform) {
        UiPort::Rect coinRect = coin.Bounds();
        UiPort::Rect toRect = info.toTransform.Bounds();
        // The coin's own width gives the scale: 40 design pixels drawn as 20 make 2, so a target
        // 150 window pixels to the right is 300 away. Without a target the coin stays in place and
        // only fades.
        double scale = coinRect.width > 0 ? Number(coin, "width") / coinRect.width : 1;
        target.x =
            start.x + static_cast<float>((toRect.x + toRect.width / 2 - coinRect.x - coinRect.width / 2) * scale);
        target.y =
            start.y + static_cast<float>((toRect.y + toRect.height / 2 - coinRect.y - coinRect.height / 2) * scale);
    }
    float halfWidth = Number(coin, "width") / 2, halfHeight = Number(coin, "height") / 2;
    TweenOptions alongY{.ease = info.easeY};
    handles->push_back(Tween(
        *this, info.lerpTime * info.yLerpFactor,
        [coin, start, target, halfHeight](float p) {
            coin.Set("y", static_cast<double>(Lerp(start.y, target.y, p) - halfHeight));
        },
        {}, alongY));
    if (info.isRotated)
        handles->push_back(Tween(*this, info.lerpTime, [coin](float p) { coin.Set("rotation", 180.0 * p); }));
    // One eighth and seven eighths add up to lerpTime: 0.8 seconds give 0.1 of fading in and 0.7
    // of fading out.
    float fadeIn = info.lerpTime / 8;
    Ease fadeOut = info.fadeOutCurve;
    float fadeOutTime = info.lerpTime * 7 / 8;
    handles->push_back(Tween(
        *this, fadeIn, [coin](float p) { coin.SetOpacity(p); },
        [this, coin, fadeOut, fadeOutTime, handles] {
            // Added to the list when the first fade ends, so that the end of the x movement can
            // stop this one too.
            handles->push_back(Tween(
                *this, fadeOutTime, [coin](float p) { coin.SetOpacity(1 - p); }, {}, TweenOptions{.ease = fadeOut}));
        },
        TweenOptions{.ease = Ease::Linear}));
    TweenOptions alongX{.ease = info.easeX};
    Tween(
        *this, info.lerpTime * info.xLerpFactor,
        [coin, start, target, halfWidth](float p) {
            coin.Set("x", static_cast<double>(Lerp(start.x, target.x, p) - halfWidth));
        },
        [coin, handles] {
            // The other tweens stop before the release, so none writes to a released coin. A
            // longer y movement is cut short: with a lerpTime of 1, an x factor of 1 and a y
            // factor of 1.5, it ends at two thirds of its time.
            for (auto& handle : *handles)
                handle.Stop();
            Release(coin);
        },
        alongX);
}

} // namespace Vantoro::Carrom
