#pragma once
// Thin handles on the widget tree's nodes. A handle is a value: copying it names the same node. Each is found by
// name below a scope node; Require stops the scene's build with the missing name, Optional gives an empty handle.
// An empty handle ignores every call, so code that runs without a window (tests of plain logic) needs no guards.
//
// The properties each kind reads and writes are the ones the ui/controls define (text, visible, enabled, value,
// source, fill, checked, opacity); their names live in Widgets.cpp only.

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/Ui.h"

#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantoro {

class Texture;

class Widget {
public:
    Widget() = default;
    Widget(UiNode node, std::string name) : node(node), name(std::move(name)) {}

    UiNode Node() const { return node; }
    const std::string& Name() const { return name; }
    explicit operator bool() const { return node != 0; }

    // The node's own visible switch (a scene object switched on and off).
    bool IsActive() const;
    void SetActive(bool active) const;
    bool Interactable() const;
    void SetInteractable(bool interactable) const;
    float Opacity() const;
    void SetOpacity(float opacity) const;

    UiValue Get(std::string_view property) const;
    void Set(std::string_view property, const UiValue& value) const;
    UiValue Call(std::string_view method, const std::vector<UiValue>& arguments = {}) const;
    [[nodiscard]] Subscription Connect(std::string_view signal, std::function<void()> handler) const;
    UiPort::Rect Bounds() const;

    template <typename T>
    static T Require(UiNode scope, std::string_view name);
    template <typename T>
    static T Optional(UiNode scope, std::string_view name);

protected:
    static UiPort* Port();

    UiNode node = 0;
    std::string name;
};

class Label : public Widget {
public:
    using Widget::Widget;
    // Shown literally, whatever it holds.
    void SetText(std::string_view text) const;
    // Shown through the markup converter (Markup.h).
    void SetMarkup(std::string_view markup) const;
    std::string Text() const;
    void SetColor(Color color) const;
    // A right-to-left paragraph starts from the right edge; the localization sets it with the language.
    void SetRightToLeft(bool rightToLeft) const;
    void SetFont(std::string_view family) const;
    // Where the text sits in its box, by name: "TopLeft", "Top", "TopRight", "TopJustified", then "Left", "Center",
    // "Right", "Justified" for the middle line, and the Bottom, Baseline, Midline and Capline rows.
    std::string Alignment() const;
    void SetAlignment(std::string_view name) const;
    // The room kept free inside the box: left, top, right, bottom, in pixels.
    glm::vec4 Margins() const;
    void SetMargins(glm::vec4 margins) const;
};

// A button keeps two kinds of action: those set with the scene, and those added at run time. RemoveAllListeners
// removes only the run-time ones, so what a scene wires survives every popup that reuses the button.
class Button : public Widget {
public:
    Button() = default;
    Button(UiNode node, std::string name);

    void AddSceneAction(std::function<void()> action) const;
    void AddListener(std::function<void()> action) const;
    void RemoveAllListeners() const;
    // Runs the actions as a press does: scene actions first, then run-time ones, over a copy of the list.
    void Press() const;

private:
    struct Actions;
    std::shared_ptr<Actions> actions;
};

class Image : public Widget {
public:
    using Widget::Widget;
    // An art file below assets/ ("carrom/board_3.svg"), or a texture's address (Texture::Address).
    void SetSource(std::string_view source) const;
    std::string Source() const;
    void SetTexture(const Texture& texture) const;
    // A filled image: 0 empty, 1 full.
    void SetFill(float fill) const;
    float Fill() const;
    void SetColor(Color color) const;
};

class Slider : public Widget {
public:
    Slider() = default;
    Slider(UiNode node, std::string name);
    float Value() const;
    // Listeners hear the new value, as a player's drag would make them.
    void SetValue(float value) const;
    void SetValueWithoutNotify(float value) const;
    Event<float>& OnValueChanged() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

class Toggle : public Widget {
public:
    Toggle() = default;
    Toggle(UiNode node, std::string name);
    bool IsOn() const;
    void SetIsOn(bool on) const;
    Event<bool>& OnValueChanged() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

class InputField : public Widget {
public:
    InputField() = default;
    InputField(UiNode node, std::string name);
    std::string Text() const;
    void SetText(std::string_view text) const;
    // Raised when the player finishes editing (Enter or leaving the field).
    Event<std::string>& OnEndEdit() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

// Opacity and interactability of a whole group of widgets.
class CanvasGroup : public Widget {
public:
    using Widget::Widget;
    float Alpha() const { return Opacity(); }
    void SetAlpha(float alpha) const { SetOpacity(alpha); }
};

} // namespace Vantoro

#include "engine/Scene.h"

namespace Vantoro {

template <typename T>
T Widget::Require(UiNode scope, std::string_view name) {
    auto* port = Port();
    if (!port)
        return T{};
    UiNode found = port->Find(scope, name);
    if (!found)
        throw SceneBuildError{"the view has no item named " + std::string(name)};
    return T(found, std::string(name));
}

template <typename T>
T Widget::Optional(UiNode scope, std::string_view name) {
    auto* port = Port();
    if (!port)
        return T{};
    UiNode found = port->Find(scope, name);
    return found ? T(found, std::string(name)) : T{};
}

} // namespace Vantoro
