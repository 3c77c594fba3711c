#pragma once
// The socket client's single instance, kept across scene loads. The screens read it through the hub as soon as they
// are enabled, so it wakes before the hub and the hub takes it when it wakes.

#include "engine/Object.h"

#include <string>

namespace Vantoro {

class SocketManager : public Component {
public:
    static inline SocketManager* Instance = nullptr;

    void Wake() override {
        if (Instance && Instance != this) {
            Destroy(GetObject());
            return;
        }
        Instance = this;
        KeepAcrossScenes(GetObject());
    }
    void OnDestroy() override {
        if (Instance == this)
            Instance = nullptr;
    }

    // Keeps the user id and, once the socket is open, logs the user in.
    virtual void LoginPlayer(std::string /*UserID*/, std::string /*AccessToken*/) {}
};

} // namespace Vantoro
