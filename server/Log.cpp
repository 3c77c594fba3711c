/*
 * Writes prefixed lines to standard error while an atomic switch, on at the start, allows it.
 */
#include "server/Log.h"

#include <atomic>
#include <iostream>

namespace Vantoro::Services {

namespace {
std::atomic<bool> logging = true;
}

void Log(std::string_view line) {
    if (logging)
        std::cerr << "services: " << line << '\n';
}

void SetLogging(bool on) {
    logging = on;
}

} // namespace Vantoro::Services
