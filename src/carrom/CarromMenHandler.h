#pragma once
// The component of every board piece, the queen included. A piece is on the board, pocketed (it fell and is
// tumbling into its pocket, its face swapped for a copy drawn in the pocket) or off the board (face hidden, collider
// and body off) until the end-of-turn rules send it back (CarromMenPlacement) or the match ends.
//
// On the phone that simulates the shot a piece is pocketed on the first physics step inside a coins' pocket trigger
// at which it is slower than velocityToPot; it then reports itself once through onPocket, which is how the match
// credits it, sinks into the pocket and flies a small copy of itself to its owner's box. A piece struck while it
// rests against a cushion gets a push off the cushion along the striker's mirrored motion, and every contact clicks,
// louder with the square of the piece's speed. On the watching phone of an online match the pieces neither pocket
// nor click by themselves: the shooter's samples move them (coinPositionUpdates).
//
// Pieces are made by the placement from the scene's recipe, which also sets the pictures below.

#include "carrom/CarromMen.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Render.h"

#include <string>
#include <vector>

namespace Vantoro {
class Rigidbody2D;
class CircleCollider2D;
} // namespace Vantoro

namespace Vantoro::Carrom {

class CarromBoard;
class CoinTumble;
class CoinCollisionAudio;
class TransformSync;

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

    // Board units a second: a faster piece runs over a pocket.
    float velocityToPot = 12;
    // Board units from the centre at which the shadow leans out fully, and how far it leans then.
    float shadowMaxDistance = 2.5f;
    float shadowLean = 0.05f;
    // The share of the striker's mirrored velocity a piece resting on a cushion gets when it is struck.
    float wallPush = 0.4f;

    CarromMen carromMen;
    Weak<Rigidbody2D> carromBody;
    // Fell into a pocket and is not back on the board.
    bool pocketed = false;
    // Off the board: face hidden, collider off.
    bool isDisabled = false;
    bool isPlacementDone = false;
    // The normal of the cushion the piece rests against, or zero.
    Vec2 wallNormal{0};
    // The pocket the piece last fell into.
    Weak<Object> lastPocketPosition;

    // Set with the piece.
    CarromBoard* board = nullptr;
    // The face and its shadow, and the copy of the face drawn in a pocket.
    Weak<Object> sprite;
    Weak<SpriteRenderer> puckSpriteRenderer;
    Weak<SpriteRenderer> puckOnPot;
    Weak<Object> shadowTransform;
    // Where the shadow sits under a piece at the board's centre, before it leans.
    Vec2 shadowOffset{0};

    // The replay queue, in arrival order, and the next sample to replay.
    std::vector<CoinDetails> coinPositionUpdates;
    Vec3 lastPositionSent{0};
    bool sendingData = false;
    int startIndex = 0;
    // A replay of this piece is running.
    bool movingCoin = false;

    void Wake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnPause(bool paused) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnCollisionEnter2D(const Collision2D& contact) override;
    void OnCollisionStay2D(const Collision2D& contact) override;
    void OnCollisionExit2D(const Collision2D& contact) override;

    float Radius() const;
    Rigidbody2D* Body() const { return carromBody.Get(); }
    // The piece's body still moves.
    bool IsAwake() const;

    // The start pattern is complete: the piece shows its face and turns with the pattern.
    void OnAllPucksPlaced();
    // The puck design of the piece's owner, as the viewing seat sees it; the queen keeps its face.
    virtual void SetPuckGFX(int myIndex);
    void GiveDistinctGFX(int playerIndex);
    // Back on the board: any tumble and delayed disabling are cancelled, the collider is on, the face shown.
    void ResetCarromMen();
    // The on-board look (state false) or the off-board look (state true).
    void OnCarromMenStateChange(bool oldState, bool state);
    // The match's turn end: the look follows isDisabled again.
    void OnTurnEnd();
    // A match's removal: no pocketing left half done.
    void RemoveReferences();
    void SetValues(CarromMen men) { carromMen = men; }

    // The pocketing's steps.
    void RpcPot(float pow, int index);
    void OnPot();
    void OnTumbleFinish();
    void RpcPlayCollisionSound(float vol, const std::string& tag);

    // The stream on the shooting phone. From its first contact in a shot (another piece, the striker, a wall, a
    // pocket) a piece sends a sample at every contact and one every SAMPLE_PERIOD while the shot runs and it moves,
    // and a last one SAMPLE_AFTER_SHOT after the shot has come to rest.

    // One sample to the other phone; a plain one that repeats the last position sent is not sent.
    void SendCoinPositionDetails(Vec3 position, bool hasCollided, std::string collObj);
    // The sampling loop; at most one runs.
    Routine SendCoinDetails();

    // The replay on the watching phone. A piece's replay starts when whatever struck it reaches the contact in its
    // own replay (the striker's, or another piece's), so cause comes before effect; it moves the piece from sample
    // to sample over the sender's own time between them, and a sample that names a pocket drops it there. The
    // first segment of a replay, and the first of a queue, take REPLAY_FIRST_SEGMENT.

    // Queues one sample of this piece from the other phone. The sender's times only ever go forward, and one
    // turn's samples span at most the match's replay span.
    virtual void CoinPositionFromNetwork(std::string objName, Vec3 coinPosition, float timeStamp, bool hasCollided,
                                         std::string collObj);
    // Starts the replay a hundredth of a second later when the piece is not replaying already.
    virtual Routine StartPositionSimulation(bool reduceDuration);
    // Ends the replay and empties the queue.
    virtual void StopCoinMovement();
    // The turn start: no replay runs and the queue is empty.
    void ClearReplay();
    // Gives up on the replay: the piece goes to its last sample, and a pocket it was to fall into takes it.
    void JumpToLastSample();

    // Seconds between two plain samples, and from the end of the shot to the last one.
    static constexpr Seconds SAMPLE_PERIOD = 0.15;
    static constexpr Seconds SAMPLE_AFTER_SHOT = 0.4;
    // Seconds: a piece with samples but no contact that started it starts its replay this long after the first,
    // as the striker's replay trails its samples.
    static constexpr Seconds REPLAY_DELAY = 1;
    // Seconds: the first segment of a replay.
    static constexpr Seconds REPLAY_FIRST_SEGMENT = 0.05;
    // Board units: a segment's contact is played this close to its sample.
    static constexpr float REPLAY_CONTACT_REACH = 0.1f;
    // The most samples one piece queues in a turn (about six a second and one a contact are sent).
    static constexpr std::size_t MAX_QUEUED_SAMPLES = 512;

private:
    Routine MoveCoinFromNetwork(bool reduceDuration);
    Routine StartPositionSimulationLater();
    void CheckCollision(std::size_t k);
    // A contact or a fall on the shooting phone: its sample, and the loop unless one runs.
    void StreamContact(const std::string& touched);
    bool StrikerInShot() const;
    void DropInto(const std::string& pocketName);
    CarromMenHandler* Sibling(const std::string& name) const;
    Routine PlacementDone();
    Routine RpcTumble();
    void PlaceShadow();
    void SwitchCollider(bool on);

    Weak<CoinTumble> coinTumble;
    Weak<CoinCollisionAudio> coinCollisionAudio;
    Weak<CircleCollider2D> carromMenCollider;
    Weak<TransformSync> transformSync;
    bool isOfflineGame = true;
    RoutineHandle tumbleRoutine;
    RoutineHandle offBoardRoutine;
    RoutineHandle replayRoutine;
    Subscriptions whileEnabled;
};

} // namespace Vantoro::Carrom
