#include "scenes/AccountsScene.h"

#include "core/WebService.h"
#include "services/accounts/AppleSignInHandler.h"
#include "services/accounts/LeaderBoardSignInHandler.h"
#include "services/accounts/SignInManager.h"
#include "services/ads/AdsManager.h"
#include "services/connectivity/InternetReachability.h"
#include "services/messaging/FirebaseHandler.h"
#include "services/messaging/RemoteValuesManager.h"

namespace Vantoro::Scenes {

void DeclareAccountSettings(Config& config) {
    using Kind = Config::Kind;
    // Sent as the push token with the sign-ins made before the services have given this device its own: eight
    // characters, the length the back end's records keep for it.
    config.Declare("push.placeholderToken", Kind::Text, "placehld");
    // The host that serves a Facebook profile's picture by id. The desktop's stand-in sign-in has no such host, so
    // by default a Facebook account starts without a picture.
    config.Declare("signIn.facebookPictureHost", Kind::Text, "");
    // The advertisement kit's app and unit ids. An empty banner or interstitial id shows no banner or interstitial;
    // the desktop's stand-in takes any other text.
    config.Declare("ads.appId", Kind::Text, "stand-in-app");
    config.Declare("ads.bannerId", Kind::Text, "stand-in-banner");
    config.Declare("ads.interstitialId", Kind::Text, "stand-in-interstitial");
    config.Declare("ads.rewardId", Kind::Text, "stand-in-rewarded");
    // The desktop's Play Games stand-in asks with a dialog at the start's silent sign-in when true; otherwise it
    // answers at once that there is no Play Games account here, and a first start goes on to a guest account. The
    // sign-in button always shows the dialog.
    config.Declare("standIn.playGamesAsks", Kind::Flag, "false");
    // The app's store page, which the update prompt opens. Empty: this build has no store page, and the prompt is
    // asked again.
    config.Declare("update.storePage", Kind::Text, "");
    // Automated play: the sign-in skips the social kits, the device id and the session check at the start.
    config.Declare("automatedTesting", Kind::Flag, "false");
}

namespace {

std::string BaseAddress(std::string address) {
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

bool HasRestClient(Scene& scene) {
    for (Object* root : scene.Roots())
        if (root->GetComponentInChildren<WebService>(true))
            return true;
    return false;
}

} // namespace

AccountServices AddAccountServices(Scene& scene) {
    const Config& config = Deployment();
    std::string services = BaseAddress(config.Text("services"));

    if (!HasRestClient(scene))
        scene.CreateObject("WebService").AddComponent<WebService>();

    // First, so that its starting state is read before anything asks whether the device is online.
    auto& reachability = scene.CreateObject("InternetReachability").AddComponent<InternetReachability>();
    scene.CreateObject("InternetCheker").AddComponent<InternetCheker>();

    Object& messaging = scene.CreateObject("FirebaseHandler");
    auto& firebase = messaging.AddComponent<FirebaseHandler>();
    firebase.serverUrl = services;
    FirebaseHandler::SetPlaceholderToken(config.Text("push.placeholderToken"));
    auto& remoteValues = messaging.AddComponent<RemoteValuesManager>();

    Object& accounts = scene.CreateObject("SignInManager");
    auto& leaderBoard = accounts.AddComponent<LeaderBoardSignInHandler>();
    auto& apple = accounts.AddComponent<AppleSignInHandler>();
    auto& signIn = accounts.AddComponent<SignInManager>();
    signIn.leaderBoardSignInHandler = &leaderBoard;
    signIn.appleSignInHandler = &apple;
    signIn.serverUrl = services;
    signIn.facebookPictureHost = BaseAddress(config.Text("signIn.facebookPictureHost"));
    signIn.isAutomatedTestingEnabled = config.Flag("automatedTesting");

    auto& ads = scene.CreateObject("AdsManager").AddComponent<AdsManager>();
    ads.admobAppIdAndroid = config.Text("ads.appId");
    ads.admobBannerIdAndroid = config.Text("ads.bannerId");
    ads.admobInterstitialIdAndroid = config.Text("ads.interstitialId");
    ads.admobRewardIdAndroid = config.Text("ads.rewardId");

    return {signIn, leaderBoard, apple, firebase, remoteValues, ads, reachability};
}

} // namespace Vantoro::Scenes
