#pragma once
// What a developer wants to see when something happened that shouldn't have: who called whom.

#include <string>
#include <vector>

namespace Vantoro {

// The names of the functions on the current call stack, innermost first, without this function itself and the
// `skip` callers below it. A function whose name the program doesn't carry shows as its address.
std::vector<std::string> CallStack(int skip = 0);

} // namespace Vantoro
