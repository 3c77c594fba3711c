#pragma once
// The one modal dialog: a title, a body and up to three buttons (OK, Cancel and a close cross), each with its
// action. Every message of the app goes through a Popup that its screens hold. A press on any button first closes
// the popup and then runs the caller's action for it; Show replaces all texts and actions in place, so an action
// may show the next popup and that one stays open.
//
// Title and body are markup (the message constants carry <size=..> and <b>); put a player's name or a server's text
// in through MarkupLiteral, so it is shown as it is.

#include "engine/Views.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Vantoro {

enum class PopUpType { Ok = 0, OkCancel = 1, xAble = 2 };

class Popup {
public:
    // The popup view, its labels (0 the title, 1 the body) and its buttons (0 OK, 1 Cancel, 2 the close cross).
    View popupObj;
    std::vector<Label> labels;
    std::vector<Button> buttons;

    // Wires a popup view of the widget tree whose children are named title, body, okButton, cancelButton and
    // closeButton.
    static Popup Find(UiNode scope, std::string_view viewName);

    void Show(std::string_view title, std::string_view body, PopUpType popUpType = PopUpType::Ok,
              std::function<void()> okButtonCallback = {}, std::function<void()> cancelButtonCallback = {},
              std::string_view okButtonText = "OK", std::string_view cancelButtonText = "Cancel",
              std::function<void()> xButtonCallback = {});
    void Hide() const;
    bool IsVisible() const;
    void UpdateViewPort() const;
};

} // namespace Vantoro
