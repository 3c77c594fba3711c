#pragma once
// Keeps a number label abbreviated: whatever amount the screens write into it ("25000") shows as the players read
// it ("25K") within a fifth of a second. A label that already shows text is left alone.

#include "engine/Object.h"
#include "engine/Widgets.h"

#include <string>
#include <string_view>

namespace Vantoro {

class StringAbb : public Component {
public:
    // Set with the scene; when it isn't, the label named after this component's object.
    Label textField;
    // The text the label showed when it was last looked at.
    std::string prevString;

    // The text as the label should show it: an amount abbreviated, anything else as it is.
    static std::string Abbreviate(std::string_view text);

    void Start() override;
    // A screen that is hidden and shown again keeps abbreviating: hiding ends the watch, showing starts it again.
    void OnEnable() override;

private:
    static constexpr Seconds WATCH_PERIOD = 0.2;

    Routine Watch();

    RoutineHandle watch;
    bool started = false;
};

} // namespace Vantoro
