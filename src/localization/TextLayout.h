#pragma once
// How a label sits in its box, and how it turns round for the reading direction.
//
// In a right-to-left language, a label aligned to the left turns to the right, and its left and right margins
// change places; in a left-to-right language, the reverse. Centred and justified labels stay as they are. Laying a
// label out twice for the same direction changes nothing the second time.

#include <glm/vec4.hpp>

#include <optional>
#include <string_view>

namespace Vantoro {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    TopJustified,
    Left,
    Center,
    Right,
    Justified,
    BottomLeft,
    Bottom,
    BottomRight,
    BottomJustified,
    BaselineLeft,
    Baseline,
    BaselineRight,
    BaselineJustified,
    MidlineLeft,
    Midline,
    MidlineRight,
    MidlineJustified,
    CaplineLeft,
    Capline,
    CaplineRight,
    CaplineJustified,
};

struct TextLayout {
    TextAlignment alignment = TextAlignment::TopLeft;
    // Left, top, right, bottom.
    glm::vec4 margins{0};

    bool operator==(const TextLayout&) const = default;
};

TextLayout LayOutForDirection(TextLayout layout, bool rightToLeft);

// The names the labels know the alignments by, which are the enumerators' own ("TopLeft", "Center", "Baseline").
std::string_view AlignmentName(TextAlignment alignment);
std::optional<TextAlignment> AlignmentNamed(std::string_view name);

} // namespace Vantoro
