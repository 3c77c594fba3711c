#include "localization/TextLayout.h"

namespace Vantoro {

namespace {

struct Mirror {
    TextAlignment left;
    TextAlignment right;
};

constexpr Mirror MIRRORS[] = {
    {TextAlignment::TopLeft, TextAlignment::TopRight},
    {TextAlignment::Left, TextAlignment::Right},
    {TextAlignment::BottomLeft, TextAlignment::BottomRight},
    {TextAlignment::BaselineLeft, TextAlignment::BaselineRight},
    {TextAlignment::MidlineLeft, TextAlignment::MidlineRight},
    {TextAlignment::CaplineLeft, TextAlignment::CaplineRight},
};

} // namespace

TextLayout LayOutForDirection(TextLayout layout, bool rightToLeft) {
    for (auto& mirror : MIRRORS) {
        TextAlignment from = rightToLeft ? mirror.left : mirror.right;
        if (layout.alignment != from)
            continue;
        layout.alignment = rightToLeft ? mirror.right : mirror.left;
        layout.margins = {layout.margins.z, layout.margins.y, layout.margins.x, layout.margins.w};
        break;
    }
    return layout;
}

} // namespace Vantoro
