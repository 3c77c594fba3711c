#pragma once
// The log is for developers: it goes to standard error and is never shown to a player. Messages may carry the
// labels' colour tags ("<color=red>...</color>"); the log strips them. Nothing here may be handed a password, a
// session token or a request body: callers log addresses, methods and status codes.

#include "engine/Text.h"

namespace Vantoro::Log {

enum class Level { Info, Warning, Error };

// The match controller switches ordinary messages off while a match runs; errors are always written.
void SetEnabled(bool enabled);
bool Enabled();

void Write(Level level, std::string_view message);

// Where messages go; standard error when none is set. Tests read the log through it.
using Sink = void (*)(Level level, std::string_view message, void* context);
void SetSink(Sink sink, void* context);

// Removes the label colour tags from a message, so that the log reads as plain text.
std::string StripTags(std::string_view message);

template <typename... Args>
void Info(std::string_view pattern, const Args&... args) {
    if (Enabled())
        Write(Level::Info, Format(pattern, args...));
}

template <typename... Args>
void Warning(std::string_view pattern, const Args&... args) {
    if (Enabled())
        Write(Level::Warning, Format(pattern, args...));
}

template <typename... Args>
void Error(std::string_view pattern, const Args&... args) {
    Write(Level::Error, Format(pattern, args...));
}

} // namespace Vantoro::Log
