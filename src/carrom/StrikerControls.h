#pragma once
// The board-side striker controller, as the match controller and the player's command relay reach it: the striker
// of a match, its set-up and turn reset, the end of aiming, the stop after a match, the shot, the aim and the slide,
// and the replay of the other phone's striker. Placement, aiming and the replay themselves live with the striker.
//
// The match controller gates aiming and placement: its IsGameInSimulation holds from a shot or a timer's end until
// the next turn reset, and from a board start until the board's coins are known (GamePlayHandler::CanAim).

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"

#include <glm/vec2.hpp>

#include <string>

namespace Vantoro::Carrom {

class StrikerHandler;

class StrikerControls : public Component {
public:
    // Raised at every shot; the match controller stops the turn timer on it.
    Event<> onStrikerShoot;

    // The live striker of the match and its component.
    Weak<Object> striker;
    Weak<Rigidbody2D> strikerRigidBody;
    Weak<StrikerHandler> strikerHandler;
    // The other phone has shot.
    bool opponentInShot = false;

    // Makes the striker of a new match, destroying any earlier one.
    virtual void SetUpStriker() {}
    // The turn reset: the striker goes to the middle of the baseline of the seat to play; 2 s later with addDelay.
    virtual void OnStrikerReset(bool /*addDelay*/, bool /*hasGameStarted*/) {}
    // Ends an aim in progress and hides the arrow.
    virtual void StopStrikerAim() {}
    // Two seconds after a match is reset, stops the striker.
    virtual Routine StopGame(bool /*hasGameStarted*/) { co_return; }

    virtual void Shoot(Vec3 /*pos*/, glm::vec2 /*force*/, int /*index*/, bool /*isRpcCall*/) {}
    // Sends an aim sample to the other phone when it changed; state 1 while aiming, 2 at the release.
    virtual void MoveDirection(Vec3 /*dir*/, float /*size*/, int /*state*/) {}
    virtual void MoveStriker(float /*val*/, int /*index*/, bool /*isInstant*/, float /*lerpRate*/) {}

    // The other phone's striker and aim samples, queued for the replay.
    virtual void StrikerPositionFromNetwork(Vec3 /*position*/, float /*time*/, int /*state*/, bool /*contact*/,
                                            std::string /*name*/) {}
    virtual void StrikerDirectionFromNetwork(Vec3 /*direction*/, float /*size*/, float /*time*/, int /*state*/) {}
};

} // namespace Vantoro::Carrom
