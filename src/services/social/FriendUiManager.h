#pragma once
// The friends screens, as the match reaches them: a friend challenge that nobody answered ends with the notice that
// the opponent declined.

#include "engine/Object.h"

#include <string>

namespace Vantoro {

struct FriendNotificationData;

class FriendUiManager : public Component {
public:
    // Shows the friend notice "has rejected your rematch request" under playerName, with an OK button, and ends the
    // challenge.
    virtual void RejectFriendChallenge(const std::string& /*playerName*/, const FriendNotificationData* /*notifData*/) {
    }
};

} // namespace Vantoro
