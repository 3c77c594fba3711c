#pragma once
// A pocket's voice: the sound of a piece dropping into it, louder the faster the piece came. It sits on each of
// the striker's pocket triggers, which the coins' pocketing uses too (CarromBoard's lists share their order).

#include "engine/Audio.h"
#include "engine/Object.h"

namespace Vantoro::Carrom {

class PocketDetector : public Component {
public:
    // The queen drops with a little more ceremony than a coin, when the scene gives it a clip of its own.
    AudioClip queenClip;

    void Wake() override;
    // volume is the piece's speed as a share of the striker's top speed; the sound plays at its square.
    void PlayPocketSound(float volume, bool queen = false);

private:
    Weak<AudioSource> audioSource;
};

} // namespace Vantoro::Carrom
