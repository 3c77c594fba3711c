/*
 * Plays a pocket's drop sound through the audio source found at wake, and stays silent without
 * one.
 */
#include "carrom/PocketDetector.h"

#include <algorithm>

namespace Vantoro::Carrom {

void PocketDetector::Wake() {
    audioSource = GetObject().GetComponent<AudioSource>();
}

void PocketDetector::PlayPocketSound(float volume, bool queen) {
    AudioSource* source = audioSource.Get();
    if (!source)
        return;
    source->volume = std::clamp(volume * volume, 0.0f, 1.0f);
    // A queen without her own clip falls through to the ordinary sound.
    if (queen && queenClip) {
        source->PlayOneShot(queenClip);
        return;
    }
    source->Play();
}

} // namespace Vantoro::Carrom
