/*
 * Turns calls on widget handles into property reads, writes and method calls on the ui port,
 * addressed by node. Without a port or a node, reads give empty values and writes do nothing.
 * Controls that report input also share one state object per node, which holds their listeners and
 * the single connection to the node's signal. The first handle made for a node connects it; when
 * the signal arrives, the handler finds the state through a weak pointer and informs the
 * listeners. Those listeners last only as long as some handle to the node does.
 */
#include "engine/Widgets.h"

#include "engine/Engine.h"
#include "engine/Markup.h"
#include "engine/Texture.h"

#include <map>

namespace Vantoro {

namespace {

// The widget tree's property names. TEXT_FORMAT values are the tree's own: plain text and rich text.
constexpr double PLAIN_TEXT = 0;
// Kept as double because that is the only number type a UiValue holds.
constexpr double RICH_TEXT = 1;

// One shared state per node, however many handles name it, so that a node's signal is heard once.
template <typename State>
std::shared_ptr<State> StateFor(UiNode node) {
    // Each State type has its own map. The pointers are weak, so the map keeps nothing alive: when
    // the last handle to a node goes, its listeners and connection go too, and the next handle
    // starts with none.
    static std::map<UiNode, std::weak_ptr<State>> states;
    if (auto existing = states[node].lock())
        return existing;
    auto created = std::make_shared<State>();
    states[node] = created;
    // Sweeping whenever a state is created keeps entries of vanished nodes from piling up. The new
    // entry survives because created still holds it.
    std::erase_if(states, [](auto& entry) { return entry.second.expired(); });
    return created;
}

} // namespace

// Asked anew on each call rather than stored, so a handle that outlives the engine turns inert
// instead of using a dead port.
UiPort* Widget::Port() {
    return Engine::Exists() ? Engine::Get().GetPorts().ui : nullptr;
}

UiValue Widget::Get(std::string_view property) const {
    auto* port = Port();
    // The empty value reads as false, 0 or an empty string through AsBool, AsNumber and AsText.
    return port && node ? port->Get(node, property) : UiValue{};
}

void Widget::Set(std::string_view property, const UiValue& value) const {
    if (auto* port = Port(); port && node)
        port->Set(node, property, value);
}

UiValue Widget::Call(std::string_view method, const std::vector<UiValue>& arguments) const {
    auto* port = Port();
    return port && node ? port->Call(node, method, arguments) : UiValue{};
}

// The caller has to keep the returned subscription; the controls below store theirs in the shared
// state.
Subscription Widget::Connect(std::string_view signal, std::function<void()> handler) const {
    auto* port = Port();
    return port && node ? port->Connect(node, signal, std::move(handler)) : Subscription{};
}

UiPort::Rect Widget::Bounds() const {
    auto* port = Port();
    return port && node ? port->Bounds(node) : UiPort::Rect{};
}

bool Widget::IsActive() const {
    return AsBool(Get("visible"));
}
void Widget::SetActive(bool active) const {
    Set("visible", active);
}
bool Widget::Interactable() const {
    return AsBool(Get("enabled"));
}
void Widget::SetInteractable(bool interactable) const {
    Set("enabled", interactable);
}
float Widget::Opacity() const {
    return static_cast<float>(AsNumber(Get("opacity")));
}
void Widget::SetOpacity(float opacity) const {
    Set("opacity", static_cast<double>(opacity));
}

// Label

void Label::SetText(std::string_view text) const {
    // The format is set before the text, so new text is not read under the old format. Text such
    // as "<b>" then appears as typed even if the label held markup before.
    Set("textFormat", PLAIN_TEXT);
    Set("text", std::string(text));
}

void Label::SetMarkup(std::string_view markup) const {
    Set("textFormat", RICH_TEXT);
    Set("text", MarkupToStyled(markup));
}

// After SetMarkup this reads the converted text, not the markup that was passed in.
std::string Label::Text() const {
    return AsText(Get("text"));
}
void Label::SetColor(Color color) const {
    Set("color", color.ToHex());
}
void Label::SetRightToLeft(bool rightToLeft) const {
    Set("rightToLeft", rightToLeft);
}
void Label::SetFont(std::string_view family) const {
    Set("fontFamily", std::string(family));
}
std::string Label::Alignment() const {
    return AsText(Get("alignment"));
}
// Alignment is read as a property but changed through the node's "align" method.
void Label::SetAlignment(std::string_view name) const {
    Call("align", {std::string(name)});
}
// The vector's x, y, z and w stand for left, top, right and bottom; SetMargins uses the same
// order.
glm::vec4 Label::Margins() const {
    auto side = [this](std::string_view padding) { return static_cast<float>(AsNumber(Get(padding))); };
    return {side("leftPadding"), side("topPadding"), side("rightPadding"), side("bottomPadding")};
}
void Label::SetMargins(glm::vec4 margins) const {
    Set("leftPadding", static_cast<double>(margins.x));
    Set("topPadding", static_cast<double>(margins.y));
    Set("rightPadding", static_cast<double>(margins.z));
    Set("bottomPadding", static_cast<double>(margins.w));
}

// Button

struct Button::Actions {
    // Kept in two lists so that RemoveAllListeners can clear one without touching the other.
    std::vector<std::function<void()>> scene;
    std::vector<std::function<void()>> runtime;
    Subscription clicked;
};

Button::Button(UiNode node, std::string name) : Widget(node, std::move(name)), actions(StateFor<Actions>(node)) {
    // Only the first handle connects. Later handles to the node find the connection active, so one
    // click runs the actions once.
    if (!actions->clicked.Active()) {
        // The handler must not own the state: the state owns the subscription, and a strong
        // pointer here would close a cycle that keeps both alive.
        std::weak_ptr<Actions> weak = actions;
        UiNode pressed = node;
        actions->clicked = Connect("clicked", [weak, pressed] {
            // While the state lives, a temporary handle finds that same state, so Press sees every
            // action added through any handle.
            if (weak.lock())
                Button(pressed, {}).Press();
        });
    }
}

void Button::AddSceneAction(std::function<void()> action) const {
    if (actions)
        actions->scene.push_back(std::move(action));
}

void Button::AddListener(std::function<void()> action) const {
    if (actions)
        actions->runtime.push_back(std::move(action));
}

void Button::RemoveAllListeners() const {
    if (actions)
        actions->runtime.clear();
}

void Button::Press() const {
    if (!actions)
        return;
    // Over a copy: an action may replace the listeners (a popup that shows the next popup).
    auto keep = actions;
    // Both lists are copied before either runs, so changes count from the next press. With
    // listeners A and B, if A removes all and adds C, this press still runs B but not C.
    auto scene = keep->scene;
    auto runtime = keep->runtime;
    for (auto& action : scene)
        action();
    for (auto& action : runtime)
        action();
}

// Image

void Image::SetSource(std::string_view source) const {
    Set("source", std::string(source));
}
std::string Image::Source() const {
    return AsText(Get("source"));
}
// Only the address is written to the node; the handle does not keep the texture alive.
void Image::SetTexture(const Texture& texture) const {
    SetSource(texture.Address());
}
void Image::SetFill(float fill) const {
    Set("fill", static_cast<double>(fill));
}
float Image::Fill() const {
    return static_cast<float>(AsNumber(Get("fill")));
}
void Image::SetColor(Color color) const {
    Set("tint", color.ToHex());
}

// Slider

struct Slider::State {
    Event<float> changed;
    Subscription moved;
};

Slider::Slider(UiNode node, std::string name) : Widget(node, std::move(name)), state(StateFor<State>(node)) {
    if (!state->moved.Active()) {
        std::weak_ptr<State> weak = state;
        UiNode moved = node;
        // The value is read when the handler runs, at the input step after the signal, so
        // listeners get the slider's position at that moment.
        state->moved = Connect("moved", [weak, moved] {
            if (auto live = weak.lock())
                live->changed.Raise(Slider(moved, {}).Value());
        });
    }
}

float Slider::Value() const {
    return static_cast<float>(AsNumber(Get("value")));
}

// Listeners get the value read back from the node, not the argument, and are called even when it
// has not changed.
void Slider::SetValue(float value) const {
    SetValueWithoutNotify(value);
    if (state)
        state->changed.Raise(Value());
}

void Slider::SetValueWithoutNotify(float value) const {
    Set("value", static_cast<double>(value));
}

Event<float>& Slider::OnValueChanged() const {
    static Event<float> none;
    return state ? state->changed : none;
}

// Toggle

struct Toggle::State {
    Event<bool> changed;
    Subscription toggled;
};

// Wired as the slider is: one connection per node, and a weak pointer so the state can be freed.
Toggle::Toggle(UiNode node, std::string name) : Widget(node, std::move(name)), state(StateFor<State>(node)) {
    if (!state->toggled.Active()) {
        std::weak_ptr<State> weak = state;
        UiNode toggled = node;
        state->toggled = Connect("toggled", [weak, toggled] {
            if (auto live = weak.lock())
                live->changed.Raise(Toggle(toggled, {}).IsOn());
        });
    }
}

bool Toggle::IsOn() const {
    return AsBool(Get("checked"));
}

void Toggle::SetIsOn(bool on) const {
    // Read before the write, since afterwards the old value is gone. Setting true on a toggle that
    // is already on raises nothing.
    bool was = IsOn();
    Set("checked", on);
    if (state && was != on)
        state->changed.Raise(on);
}

Event<bool>& Toggle::OnValueChanged() const {
    static Event<bool> none;
    return state ? state->changed : none;
}

// InputField

struct InputField::State {
    Event<std::string> endEdit;
    Subscription finished;
};

InputField::InputField(UiNode node, std::string name) : Widget(node, std::move(name)), state(StateFor<State>(node)) {
    if (!state->finished.Active()) {
        std::weak_ptr<State> weak = state;
        UiNode edited = node;
        // The text is read when the handler runs, so listeners receive the whole field as it
        // stands then.
        state->finished = Connect("editingFinished", [weak, edited] {
            if (auto live = weak.lock())
                live->endEdit.Raise(InputField(edited, {}).Text());
        });
    }
}

std::string InputField::Text() const {
    return AsText(Get("text"));
}
// Changes the text without raising the end-edit event; that comes only from the node's signal.
void InputField::SetText(std::string_view text) const {
    Set("text", std::string(text));
}

// An empty handle gives a shared event that is not raised here, as the slider and toggle do.
Event<std::string>& InputField::OnEndEdit() const {
    static Event<std::string> none;
    return state ? state->endEdit : none;
}

} // namespace Vantoro
