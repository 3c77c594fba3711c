#pragma once
// The e-mail check (Constants::EMAIL_REGEX), written out by hand: it runs in one pass over the address, however
// long, where a regular expression engine recurses per character. The forms of both games ask it before they send
// an address, and the local services, which compile this file too, ask it of every address they are sent, so that
// one shape holds on both sides.

#include <string_view>

namespace Vantoro {

bool IsEmail(std::string_view address);

} // namespace Vantoro
