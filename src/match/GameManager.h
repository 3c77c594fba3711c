#pragma once
// The hub: the one component through which every manager of the game scene is reached, and which holds the
// match flags read across the app. A second copy destroys its own object.
//
// This header grows with the match flow; for now it carries what the profile needs of it: the server's user
// record of the signed-in account and the copy of its strikers and puck designs into the profile.

#include "engine/Object.h"
#include "services/accounts/User.h"

namespace Vantoro::Carrom {

class UiManager;

class GameManager : public Component {
public:
    static inline GameManager* Instance = nullptr;

    UiManager* uiManager = nullptr;
    // The server's user record of the last sign-in.
    User TempUser;

    void Wake() override;
    void OnDestroy() override;

    // Copies the record's striker, puck design and owned lists into the local profile.
    void UpdateUserStrikersAndPucks(const User& user);
};

} // namespace Vantoro::Carrom
