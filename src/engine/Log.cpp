/*
 * Strips the colour and bold tags from each message and hands the line to the sink if one is set,
 * or else to standard error. Write does not look at the enabled flag; its callers do.
 */
#include "engine/Log.h"

#include <cstdio>

namespace Vantoro::Log {

namespace {
bool enabled = true;
Sink sink = nullptr;
void* sinkContext = nullptr;
} // namespace

void SetSink(Sink newSink, void* context) {
    sink = newSink;
    sinkContext = context;
}

void SetEnabled(bool value) {
    enabled = value;
}
bool Enabled() {
    return enabled;
}

std::string StripTags(std::string_view message) {
    std::string result;
    result.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '<') {
            std::size_t close = message.find('>', i);
            // The view leaves out the closing bracket, and a bracket that is never closed gives an
            // empty view, so it is kept as text.
            std::string_view tag = close == std::string_view::npos ? std::string_view{} : message.substr(i, close - i);
            if (tag.starts_with("<color") || tag.starts_with("</color") || tag == "<b" || tag == "</b") {
                // The loop's own increment then steps past the closing bracket.
                i = close;
                continue;
            }
        }
        result += message[i];
    }
    return result;
}

void Write(Level level, std::string_view message) {
    const char* mark = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::string line = StripTags(message);
    if (sink) {
        sink(level, line, sinkContext);
        return;
    }
    std::fprintf(stderr, "%s%s\n", mark, line.c_str());
}

} // namespace Vantoro::Log
