#pragma once
// The account and app services of the game scene, added by one call from the scene's builder: the sign-in manager
// with its provider handlers, the messaging component with the remote values, the advertisements and the
// connectivity monitor, plus a REST client when the scene has none yet. The builder gets them back to hand to the
// hub and the screens.

#include "engine/Config.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"

namespace Vantoro {
class AdsManager;
class AppleSignInHandler;
class FirebaseHandler;
class InternetReachability;
class LeaderBoardSignInHandler;
class RemoteValuesManager;
class SignInManager;
} // namespace Vantoro

namespace Vantoro::Carrom {
class UiManager;
}

namespace Vantoro::Scenes {

struct AccountServices {
    SignInManager& signInManager;
    LeaderBoardSignInHandler& leaderBoardSignInHandler;
    AppleSignInHandler& appleSignInHandler;
    FirebaseHandler& firebaseHandler;
    RemoteValuesManager& remoteValuesManager;
    AdsManager& adsManager;
    InternetReachability& internetReachability;
};

void DeclareAccountSettings(Config& config);
AccountServices AddAccountServices(Scene& scene);
// The sign-in, sign-up and account screens with their buttons, and the account events the screens answer. The
// loader is raised at once: the sign-in runs by itself under it.
void WireAccountScreens(Engine& engine, UiNode root, Carrom::UiManager& ui, const AccountServices& services);

} // namespace Vantoro::Scenes
