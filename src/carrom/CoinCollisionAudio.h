#pragma once
// The click of a piece meeting something: the other side's tag picks the sound (a coin, the striker, a cushion),
// and the caller's volume says how hard. Each piece and the striker has one, with its own source, so that a break
// sounds as a spray of clicks rather than one.

#include "core/Constants.h"
#include "engine/Audio.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Vantoro::Carrom {

// The three kinds of contact, by what was met.
enum class CollisionSoundType { Puck = 1, Striker = 2, Wall = 3 };

class CoinCollisionAudio : public Component {
public:
    // One clip for each entry of tags, in the same order.
    std::vector<AudioClip> audioClips;
    std::vector<std::string> tags = {std::string(Constants::CARROM_MAN_TAG), std::string(Constants::STRIKER_TAG),
                                     std::string(Constants::CARROMBOARD_WALLS_TAG)};
    // The piece's speed as its place changes, measured every compareTime seconds; for diagnostics.
    float transformSpeed = 0;
    float compareTime = 0.02f;

    void Wake() override;
    AudioSource* Source() const { return audioSource.Get(); }
    // Replaces a sound still playing on this piece's source. A tag not in the list plays nothing.
    void PlayCollisionSound(float volume, const std::string& soundTag);
    // One more measurement beside the one that runs for the component's life.
    void CheckTranformVelocity() { StartRoutine(MeasureSpeed(false)); }

private:
    Routine MeasureSpeed(bool again);

    Weak<AudioSource> audioSource;
};

} // namespace Vantoro::Carrom
