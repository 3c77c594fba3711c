#pragma once
// The body sync of a piece or the striker. Its one live duty: a pocketed body stops at once, and its pocket mark
// clears when the piece comes back. Nothing reads the mark; it says whether the body is in a pocket.

#include "engine/Object.h"

namespace Vantoro {
class Rigidbody2D;
}

namespace Vantoro::Carrom {

class TransformSync : public Component {
public:
    // The body was pocketed and has not come back.
    bool isPot = false;

    void Wake() override;

    // No motion and no spin.
    void StopRigidbody();
    // The piece is back on the board.
    void ResetSync() { isPot = false; }

private:
    Weak<Rigidbody2D> carromBody;
};

} // namespace Vantoro::Carrom
