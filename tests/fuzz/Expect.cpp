/*
 * Prints the broken promise and aborts; unlike assert, it still works under NDEBUG.
 */
#include "Targets.h"

#include <cstdio>
#include <cstdlib>

namespace Vantoro::Fuzz {

void Expect(bool holds, std::string_view what) {
    if (holds)
        return;
    // The length is passed because a string_view need not end in NUL.
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace Vantoro::Fuzz
