// The libFuzzer program of one target, named by VANTORO_FUZZ_TARGET when it is compiled.

#include "Targets.h"
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>

namespace {

Vantoro::Fuzz::Entry chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const auto& target : Vantoro::Fuzz::TARGETS)
        if (target.name == VANTORO_FUZZ_TARGET)
            chosen = target.entry;
    if (!chosen) {
        std::fprintf(stderr, "no fuzz target named %s\n", VANTORO_FUZZ_TARGET);
        std::exit(2);
    }
    // Millions of inputs would each write their warnings.
    Vantoro::Log::SetSink([](Vantoro::Log::Level, std::string_view, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen({data, size});
    return 0;
}
