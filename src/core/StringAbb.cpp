/*
 * Polls a label and rewrites amounts in short form: Start converts the initial text, then Watch
 * compares the label with prevString every period and converts whatever changed.
 */
#include "core/StringAbb.h"

#include "core/Extensions.h"
#include "engine/Text.h"

namespace Vantoro {

namespace {

Label OwnLabel(const Object& object) {
    auto* scene = object.GetScene();
    return scene ? Widget::Optional<Label>(scene->ViewRoot(), object.Name()) : Label{};
}

} // namespace

std::string StringAbb::Abbreviate(std::string_view text) {
    if (auto number = ParseInt(text))
        return Extensions::ToStringAbb(*number, true);
    return std::string(text);
}

void StringAbb::Start() {
    if (!textField)
        textField = OwnLabel(GetObject());
    prevString = textField.Text();
    textField.SetText(Abbreviate(prevString));
    started = true;
    watch = StartRoutine(Watch());
}

void StringAbb::OnEnable() {
    if (!started)
        return; // Start begins the first watch
    // Ends the old watch before starting another, so two never poll the same label.
    StopRoutine(watch);
    watch = StartRoutine(Watch());
}

Routine StringAbb::Watch() {
    while (true) {
        co_await Wait(WATCH_PERIOD);
        auto text = textField.Text();
        if (text != prevString) {
            // Stores the converted text, so the component's own rewrite isn't taken for a change
            // on the next pass.
            prevString = Abbreviate(text);
            textField.SetText(prevString);
        }
    }
}

} // namespace Vantoro
