#pragma once
// The friends service's single instance, through which the match reaches the friends screens.

#include "engine/Object.h"

namespace Vantoro {

class FriendUiManager;

class FriendSystem : public Component {
public:
    static inline FriendSystem* Instance = nullptr;

    FriendUiManager* friendUiManager = nullptr;

    void Wake() override {
        if (!Instance)
            Instance = this;
    }
    void OnDestroy() override {
        if (Instance == this)
            Instance = nullptr;
    }
};

} // namespace Vantoro
