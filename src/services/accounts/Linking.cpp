// Linking a social identity to the signed-in account: obtaining the identity, the check, and the link.

#include "services/accounts/FacebookSignInHandler.h"
#include "services/accounts/GoogleSignInHandler.h"
#include "services/accounts/SignInManager.h"
#include "services/messaging/FirebaseHandler.h"

namespace Vantoro {

// CHECK makes the provider's result hand over the identity instead of signing in, so it is set
// before the provider is asked. A kind other than GOOGLE or FACEBOOK starts nothing but still
// leaves the mode at CHECK.
void SignInManager::GetLinkWithSocial(LinkType kind) {
    socialSignInType = SocialSignInType::CHECK;
    if (kind == LinkType::GOOGLE)
        GoogleSignInHandler::OnSignIn();
    else if (kind == LinkType::FACEBOOK)
        FacebookSignInHandler::InitializeProcess();
}

// The check's answers are the envelope's statusCode inside a successful reply: 409 the identity has a profile of
// its own (data: that profile's experience), 400 its e-mail is not verified, 200 it was free and is linked now.
void SignInManager::CheckLinkWithSocial(LinkType kind, std::string socialID, CheckCallback callback,
                                        std::string photoURL, std::string name) {
    socialSignInType = SocialSignInType::LINK;
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing
    // and the reply code can call it without a test.
    if (!callback)
        callback = [](bool, bool, const SignInCallBackData&) {};
    // The qualified name picks the request record; inside the class the bare name means this
    // method.
    Vantoro::CheckLinkWithSocial body{std::move(name), std::move(socialID), std::move(photoURL), kind};
    Send(CHECK_SOCIAL_LINK_URL(), ToIndentedText(body), "POST",
         [this, callback = std::move(callback)](bool ok, const std::string& text) {
             // One text is read up to twice: as a check reply for its statusCode and, on 200,
             // again as a full sign-in reply with user and session.
             auto reply = ok ? ReadRecord<SignInCallBackData>(text) : std::nullopt;
             std::optional<SignInCallBack> linked;
             if (reply && reply->statusCode == 200)
                 if (auto signIn = ReadRecord<SignInCallBack>(text); signIn && SignsIn(*signIn))
                     linked = std::move(signIn);
             // A 200 without a usable account and session counts as a failure, which also
             // guarantees that linked holds a value in the 200 case below.
             if (!reply || (reply->statusCode == 200 && !linked)) {
                 callback(false, false, SignInCallBackData{});
                 return;
             }
             switch (reply->statusCode) {
             case 409: callback(true, true, *reply); break;
             case 400: callback(true, false, *reply); break;
             case 200:
                 // Session and profile are in place before the callback hears of the link.
                 SignInWithReply(*linked);
                 callback(true, true, *reply);
                 break;
             default: callback(false, false, SignInCallBackData{}); break;
             }
         });
}

void SignInManager::LinkWithSocial(LinkType kind, std::string socialID, LinkCallback callback, bool keepLinkedData,
                                   std::string photoURL, std::string name) {
    socialSignInType = SocialSignInType::LINK;
    if (!callback)
        callback = [](bool, const SignInCallBackData&) {};
    Vantoro::LinkWithSocial body{
        std::move(name), std::move(socialID), std::move(photoURL), keepLinkedData, kind, FirebaseHandler::deviceToken,
        DeviceType};
    Send(LINK_SOCIAL_URL(), ToIndentedText(body), "POST",
         [this, callback = std::move(callback)](bool ok, const std::string& text) {
             auto reply = ok ? ReadRecord<SignInCallBackData>(text) : std::nullopt;
             // The envelope's status flag decides here, not statusCode. A refused link and an
             // unreadable reply both reach the callback as false with an empty record.
             auto linked = reply && reply->status ? ReadRecord<SignInCallBack>(text) : std::nullopt;
             if (!linked || !SignsIn(*linked)) {
                 callback(false, SignInCallBackData{});
                 return;
             }
             SignInWithReply(*linked);
             callback(true, *reply);
         });
}

} // namespace Vantoro
