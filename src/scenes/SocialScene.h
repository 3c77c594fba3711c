#pragma once
// The friends, support and opponent-card parts of the game scene, added by one call from the scene's builder after
// the hub and the screens: the friends REST client with the friends screen and its notification popup, the support
// chat's REST client with the inbox, and the opponent card, each wired to its views.

#include "engine/Scene.h"

#include <string_view>

namespace Vantoro {
class FriendSystem;
class FriendUiManager;
class MessageHandler;
class MessageUIHandler;
class OpponentProfile;
} // namespace Vantoro

namespace Vantoro::Carrom {
class GameManager;
class UiManager;
} // namespace Vantoro::Carrom

namespace Vantoro::Scenes {

// The navigation event that opens the support inbox.
inline constexpr std::string_view SHOW_SUPPORT_INBOX = "ShowSupportInbox";

struct SocialParts {
    FriendSystem& friendSystem;
    FriendUiManager& friendUiManager;
    MessageHandler& messageHandler;
    MessageUIHandler& messageUIHandler;
    OpponentProfile& opponentProfile;
};

SocialParts AddSocial(Scene& scene, Carrom::GameManager& hub, Carrom::UiManager& ui);

} // namespace Vantoro::Scenes
