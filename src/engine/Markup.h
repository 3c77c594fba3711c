#pragma once
// Label markup. A label shows plain text unless its text is marked as markup; markup goes through this one
// converter, which knows <b>, <u>, <i>, <size=N>, <color=NAME or #RRGGBB> and <link=URL> (with their closing tags)
// and "\n", and escapes everything else, so that a player's name or a server's message can never fetch a picture,
// open a link of its own or break the layout. Only http and https links survive.

#include <string>
#include <string_view>

namespace Vantoro {

// To the widget tree's styled text.
std::string MarkupToStyled(std::string_view markup);
// The text without its tags.
std::string MarkupToPlain(std::string_view markup);
// Plain text made safe for a styled label.
std::string EscapeStyled(std::string_view plain);
// A player's name or a server's text, to be put inside markup and still shown literally.
std::string MarkupLiteral(std::string_view plain);

} // namespace Vantoro
