#pragma once
// The component of every board piece, the queen included, as the match controller reaches it: the piece's record
// and body, whether it is pocketed or off the board, its queue of samples from the shooting phone and their replay,
// its puck design and its pocketing report. How a piece looks, moves, collides and falls
// lives with the pieces.

#include "carrom/CarromMen.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"

#include <string>
#include <vector>

namespace Vantoro::Carrom {

// One sample of a moving piece, received from the shooting phone.
struct CoinDetails {
    std::string name;
    Vec3 position{0};
    // The sender's clock when sampled, in seconds.
    float timeStamp = 0;
    bool hasCollided = false;
    // What the piece touched: another piece, the striker, a wall or a pocket; empty for a plain sample.
    std::string collisionObject;
};

class CarromMenHandler : public Component {
public:
    // Raised once each time a piece falls into a pocket.
    static inline Event<CarromMenHandler&> onPocket;

    CarromMen carromMen;
    Weak<Rigidbody2D> carromBody;
    // Fell into a pocket and is not back on the board.
    bool pocketed = false;
    // Off the board: face hidden, collider off.
    bool isDisabled = false;
    // The replay queue, in arrival order, and the next sample to replay.
    std::vector<CoinDetails> coinPositionUpdates;
    int startIndex = 0;
    // A replay of this piece is running.
    bool movingCoin = false;

    // Queues one sample of this piece.
    virtual void CoinPositionFromNetwork(std::string objName, Vec3 coinPosition, float timeStamp, bool hasCollided,
                                         std::string collObj) {
        coinPositionUpdates.push_back({std::move(objName), coinPosition, timeStamp, hasCollided, std::move(collObj)});
    }
    // Starts the replay of the queue when the piece is free to move.
    virtual Routine StartPositionSimulation(bool /*reduceDuration*/) { co_return; }
    // Ends the replay and empties the queue.
    virtual void StopCoinMovement() {
        movingCoin = false;
        startIndex = 0;
        coinPositionUpdates.clear();
    }
    // Shows the puck design of the piece's owner, as seen from the viewing seat.
    virtual void SetPuckGFX(int /*myIndex*/) {}
};

} // namespace Vantoro::Carrom
