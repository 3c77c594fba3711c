#pragma once
// The forms' e-mail check (Constants::EMAIL_REGEX), written out by hand: it runs in one pass over the address,
// however long, where a regular expression engine recurses per character.

#include <string_view>

namespace Vantoro {

bool IsEmail(std::string_view address);

} // namespace Vantoro
