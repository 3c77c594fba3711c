/*
 * Checks how an id is escaped into one segment of a web address, and which ids are refused.
 */
#include "core/WebService.h"

#include <gtest/gtest.h>

namespace Vantoro {
namespace {

TEST(PathSegment, AnIdStaysOneSegmentOfTheAddressAndDotsOrNothingNameNone) {
    // A slash becomes %2F, so "../admin" cannot add a path level. Bytes outside ASCII are escaped
    // one by one, and three dots are an ordinary name.
    const std::pair<const char*, const char*> CASES[] = {
        {"5db2874df7f9420ad8612baf", "5db2874df7f9420ad8612baf"},
        {"a-b_c.d~e", "a-b_c.d~e"},
        {"../admin", "..%2Fadmin"},
        {"x/y?z#w", "x%2Fy%3Fz%23w"},
        {"a b%", "a%20b%25"},
        {"\xC3\xA9", "%C3%A9"},
        {"...", "..."},
    };
    for (auto [id, segment] : CASES)
        EXPECT_EQ(WebService::PathSegment(id), std::optional<std::string>(segment)) << id;
    for (const char* none : {"", ".", ".."})
        EXPECT_EQ(WebService::PathSegment(none), std::nullopt) << none;
}

} // namespace
} // namespace Vantoro
