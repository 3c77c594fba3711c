#include "engine/Text.h"

#include <gtest/gtest.h>

namespace Vantoro {
namespace {

// The game and the local services trim and lower with these two, so a name or an address reads the same on both
// sides. Only ASCII is touched: a byte of a UTF-8 letter is never taken for a blank or a capital.
TEST(Text, TrimAndLowerTouchOnlyAscii) {
    const std::pair<const char*, const char*> TRIMS[] = {
        {" \t\r\n\v\fŁukasz \n", "Łukasz"},
        {"voilà", "voilà"},                     // ends in 0xA0, a no-break space in Latin-1
        {"\u00a0Zoë\u00a0", "\u00a0Zoë\u00a0"}, // a no-break space is not a blank to trim
        {"  ", ""},
        {"a b", "a b"},
    };
    for (auto [text, trimmed] : TRIMS)
        EXPECT_EQ(Trim(text), trimmed) << text;

    EXPECT_EQ(ToLower("ŁUKASZ Ödön ASHA@Example.COM"), "Łukasz Ödön asha@example.com");
}

} // namespace
} // namespace Vantoro
