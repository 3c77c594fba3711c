/*
 * Walks the current call stack and turns each return address into a readable name where the
 * dynamic linker knows one.
 */
#include "engine/Diagnostics.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>

namespace Vantoro {

std::vector<std::string> CallStack(int skip) {
    // Deeper stacks are cut off at 64 frames, this function's own included.
    void* frames[64];
    int count = ::backtrace(frames, 64);
    std::vector<std::string> names;
    for (int i = 1 + skip; i < count; ++i) {
        Dl_info info{};
        if (::dladdr(frames[i], &info) && info.dli_sname) {
            int status = 0;
            char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
            // Names that are not mangled C++ fail to demangle and are shown as they stand.
            names.emplace_back(status == 0 && demangled ? demangled : info.dli_sname);
            // The demangler allocates its result with malloc; on failure this frees a null
            // pointer, which does nothing.
            std::free(demangled);
        } else {
            char address[32];
            std::snprintf(address, sizeof address, "%p", frames[i]);
            names.emplace_back(address);
        }
    }
    return names;
}

} // namespace Vantoro
