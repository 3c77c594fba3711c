#pragma once
// The click of a piece meeting something: the other side's tag picks the sound (a coin, the striker, a cushion),
// and the caller's volume says how hard. Each piece and the striker has one, with its own source, so that a break
// sounds as a spray of clicks rather than one.

#include "engine/Audio.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Vantoro::Carrom {

class CoinCollisionAudio : public Component {
public:
    // One clip for each entry of tags, in the same order.
    std::vector<AudioClip> audioClips;
    std::vector<std::string> tags = {"CarromMan", "Striker", "CarromBoardWalls"};

    void Wake() override;
    AudioSource* Source() const { return audioSource.Get(); }
    // Replaces a sound still playing on this piece's source. A tag not in the list plays nothing.
    void PlayCollisionSound(float volume, const std::string& soundTag);

private:
    Weak<AudioSource> audioSource;
};

} // namespace Vantoro::Carrom
