/*
 * Falls back to a label found by object name for the frame-rate text.
 */
#include "core/FPSDisplay.h"

namespace Vantoro {

void FPSDisplay::Start() {
    if (fpsText)
        return;
    if (auto* scene = GetObject().GetScene())
        fpsText = Widget::Optional<Label>(scene->ViewRoot(), GetObject().Name());
}

} // namespace Vantoro
