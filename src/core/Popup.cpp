/*
 * Binds one popup's widgets by name and refills them for each message. Find looks up the view
 * first, then the labels and buttons inside it, and stores them in the index order that Show
 * relies on. Show rewires every button before it makes the popup visible.
 */
#include "core/Popup.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace Vantoro {

Popup Popup::Find(UiNode scope, std::string_view viewName) {
    Popup popup;
    popup.popupObj = Engine::Get().Views().Require(scope, viewName, true);
    UiNode view = popup.popupObj.Node();
    popup.labels = {Widget::Require<Label>(view, "title"), Widget::Require<Label>(view, "body")};
    popup.buttons = {Widget::Require<Button>(view, "okButton"), Widget::Require<Button>(view, "cancelButton"),
                     Widget::Require<Button>(view, "closeButton")};
    return popup;
}

void Popup::Show(std::string_view title, std::string_view body, PopUpType popUpType,
                 std::function<void()> okButtonCallback, std::function<void()> cancelButtonCallback,
                 std::string_view okButtonText, std::string_view cancelButtonText,
                 std::function<void()> xButtonCallback) {
    // A default-constructed Popup has empty lists, so Show does nothing until Find has filled
    // them.
    if (labels.size() < 2 || buttons.size() < 3)
        return;
    labels[0].SetMarkup(title);
    labels[1].SetMarkup(body);
    buttons[0].Set("text", std::string(okButtonText));
    buttons[1].Set("text", std::string(cancelButtonText));

    // The handlers capture a copy of the view, not this: Find returns a Popup by value and the
    // handlers outlive this call, so a pointer to this object could dangle.
    View view = popupObj;
    for (auto& button : buttons) {
        button.RemoveAllListeners();
        button.AddListener([view] { view.Hide(); });
    }
    // OkCancel shows OK and Cancel, xAble adds the close cross, and Ok hides both extra buttons.
    buttons[1].SetActive(popUpType == PopUpType::OkCancel || popUpType == PopUpType::xAble);
    buttons[2].SetActive(popUpType == PopUpType::xAble);
    if (okButtonCallback)
        buttons[0].AddListener(std::move(okButtonCallback));
    if (cancelButtonCallback)
        buttons[1].AddListener(std::move(cancelButtonCallback));
    if (xButtonCallback)
        buttons[2].AddListener(std::move(xButtonCallback));
    popupObj.Show();
}

void Popup::Hide() const {
    popupObj.Hide();
}

bool Popup::IsVisible() const {
    return popupObj.IsVisible() || popupObj.IsShowing();
}

void Popup::UpdateViewPort() const {
    // The widget tree lays the body out again by itself whenever its text changes.
    Log::Info("UpdateViewPort Called");
}

} // namespace Vantoro
