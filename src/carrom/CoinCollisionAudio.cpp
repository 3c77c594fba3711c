/*
 * Picks a clip by the position of the contact's tag in tags and plays it on the object's own
 * source, found on waking. Separately, a routine keeps sampling the object's speed.
 */
#include "carrom/CoinCollisionAudio.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Vantoro::Carrom {

void CoinCollisionAudio::Wake() {
    audioSource = GetObject().GetComponent<AudioSource>();
    StartRoutine(MeasureSpeed(true));
}

// Once, or again and again for as long as the coin lives.
Routine CoinCollisionAudio::MeasureSpeed(bool again) {
    while (true) {
        Vec3 from = GetObject().Position();
        co_await Wait(compareTime);
        // Straight-line distance over the nominal interval: 0.1 units in 0.02 s gives 5.
        transformSpeed = glm::length(GetObject().Position() - from) / compareTime;
        if (!again)
            co_return;
    }
}

void CoinCollisionAudio::PlayCollisionSound(float volume, const std::string& soundTag) {
    AudioSource* source = audioSource.Get();
    if (!source || audioClips.empty())
        return;
    auto tag = std::find(tags.begin(), tags.end(), soundTag);
    auto index = static_cast<std::size_t>(tag - tags.begin());
    // A tag with no clip at its position is silent, like an unknown one.
    if (tag == tags.end() || index >= audioClips.size())
        return;
    source->Stop();
    source->clip = audioClips[index];
    source->volume = std::clamp(volume, 0.0f, 1.0f);
    source->Play();
}

} // namespace Vantoro::Carrom
