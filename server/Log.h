#pragma once

// The services' diagnostics: one line on standard error for each request and each thing worth an operator's eye.
// No line carries a password, a session token or a request body.

#include <string_view>

namespace Vantoro::Services {

void Log(std::string_view line);
void SetLogging(bool on);

} // namespace Vantoro::Services
