/*
 * Turns a layout round for the reading direction and translates alignments to and from their
 * names, both by searching small fixed tables. Layouts are passed and returned by value, so the
 * caller has to store the result.
 */
#include "localization/TextLayout.h"

namespace Vantoro {

namespace {

// The two sides of one vertical position. An alignment found in no pair keeps its margins too.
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

struct Named {
    TextAlignment alignment;
    std::string_view name;
};

// Both name lookups use this table: an enumerator without a row would be named "Left" and could
// not be found by its own name.
constexpr Named NAMES[] = {
    {TextAlignment::TopLeft, "TopLeft"},
    {TextAlignment::Top, "Top"},
    {TextAlignment::TopRight, "TopRight"},
    {TextAlignment::TopJustified, "TopJustified"},
    {TextAlignment::Left, "Left"},
    {TextAlignment::Center, "Center"},
    {TextAlignment::Right, "Right"},
    {TextAlignment::Justified, "Justified"},
    {TextAlignment::BottomLeft, "BottomLeft"},
    {TextAlignment::Bottom, "Bottom"},
    {TextAlignment::BottomRight, "BottomRight"},
    {TextAlignment::BottomJustified, "BottomJustified"},
    {TextAlignment::BaselineLeft, "BaselineLeft"},
    {TextAlignment::Baseline, "Baseline"},
    {TextAlignment::BaselineRight, "BaselineRight"},
    {TextAlignment::BaselineJustified, "BaselineJustified"},
    {TextAlignment::MidlineLeft, "MidlineLeft"},
    {TextAlignment::Midline, "Midline"},
    {TextAlignment::MidlineRight, "MidlineRight"},
    {TextAlignment::MidlineJustified, "MidlineJustified"},
    {TextAlignment::CaplineLeft, "CaplineLeft"},
    {TextAlignment::Capline, "Capline"},
    {TextAlignment::CaplineRight, "CaplineRight"},
    {TextAlignment::CaplineJustified, "CaplineJustified"},
};

} // namespace

std::string_view AlignmentName(TextAlignment alignment) {
    for (auto& named : NAMES)
        if (named.alignment == alignment)
            return named.name;
    return "Left";
}

// The match is exact, case included: "TopLeft" is found, "topleft" gives nullopt.
std::optional<TextAlignment> AlignmentNamed(std::string_view name) {
    for (auto& named : NAMES)
        if (named.name == name)
            return named.alignment;
    return std::nullopt;
}

TextLayout LayOutForDirection(TextLayout layout, bool rightToLeft) {
    for (auto& mirror : MIRRORS) {
        // The side to turn away from. A label already on the wanted side doesn't match, which
        // keeps a second call from swapping its margins back.
        TextAlignment from = rightToLeft ? mirror.left : mirror.right;
        if (layout.alignment != from)
            continue;
        layout.alignment = rightToLeft ? mirror.right : mirror.left;
        // Left and right change places, top and bottom stay: TopLeft with margins (10, 2, 4, 0)
        // becomes TopRight with (4, 2, 10, 0).
        layout.margins = {layout.margins.z, layout.margins.y, layout.margins.x, layout.margins.w};
        break;
    }
    return layout;
}

} // namespace Vantoro
