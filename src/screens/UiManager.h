#pragma once
// The one component that drives every carrom screen. It holds the screens' records, the two shared popups, the
// loader overlay and the art the screens share, and moves between screens by navigation events.
//
// This header grows with the screens; for now it carries what the core needs of it: the popups, the default and
// opponent pictures, and the picture download.

#include "core/Popup.h"
#include "engine/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace Vantoro {
class Texture;
}

namespace Vantoro::Carrom {

class UiManager : public Component {
public:
    Popup popup;
    Popup popupBig;
    // The picture shown when a player has none; readable as pixels.
    std::shared_ptr<Texture> defaultProfilePic;
    // The opponent's picture, absent until set.
    std::shared_ptr<Texture> OpponentAvatar;

    // Downloads a picture and hands it over as Base64 PNG text: (false, "") to the first callback on a failure,
    // (true, text) to the first and (true, text, ID) to the second on success. Either callback may be empty. Only
    // http and https links are fetched.
    void GetProfilePic(std::string url, std::function<void(bool, std::string)> callback,
                       std::function<void(bool, std::string, std::string)> callback2, std::string ID);

private:
    Routine FetchProfilePic(std::string url, std::function<void(bool, std::string)> callback,
                            std::function<void(bool, std::string, std::string)> callback2, std::string ID);
    RoutineHandle playerAvatarCoroutine;
};

} // namespace Vantoro::Carrom
