#include "carrom/CoinTumble.h"

#include "engine/Physics2D.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Vantoro::Carrom {

namespace {

// The slide reaches the pocket's centre at this rate of the tumble's time: in 0.2 s.
constexpr float SLIDE_RATE = 5;
// Board units: the piece runs on this far over the rim before it drops, at its own speed.
constexpr float OVER_THE_RIM = 0.1f;

} // namespace

void CoinTumble::OnEnable() {
    isTumbling = false;
}

void CoinTumble::OnPot(Object& pot, Object& coin) {
    StopRoutine(tumblingCoroutine);
    tumblingCoroutine = StartRoutine(StartTumbling(Weak<Object>(pot), Weak<Object>(coin)));
}

void CoinTumble::StopTumble() {
    StopRoutine(tumblingCoroutine);
    isTumbling = false;
}

Routine CoinTumble::StartTumbling(Weak<Object> pot, Weak<Object> coin) {
    isTumbling = true;
    Rigidbody2D* body = coin ? coin->GetComponent<Rigidbody2D>() : nullptr;
    float speed = std::max(body ? glm::length(body->Velocity()) : 0.0f, velocityMagnitudeMin);
    co_await Wait(OVER_THE_RIM / speed);
    if (!pot || !coin) {
        isTumbling = false;
        co_return;
    }
    Vec3 from = coin->Position();
    Vec3 to = pot->Position();
    Vec3 scale = coin->LocalScale();
    if (body)
        body->SetVelocity({0, 0});
    for (float time = 0; time < tumbleSimulationDuration;) {
        if (!coin || !pot)
            break;
        float t = std::clamp(SLIDE_RATE * time, 0.0f, 1.0f);
        coin->SetPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z});
        coin->SetLocalScale(scale * (1 + (sunkenScale - 1) * t));
        co_await NextFrame();
        if (auto* moved = coin ? coin->GetComponent<Rigidbody2D>() : nullptr)
            moved->SetVelocity({0, 0});
        time += static_cast<float>(Time().Delta());
    }
    isTumbling = false;
    onTumbleFinish.Raise();
}

} // namespace Vantoro::Carrom
