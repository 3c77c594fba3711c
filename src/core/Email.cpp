#include "core/Email.h"

#include <string>

namespace Vantoro {

namespace {

// ASCII letters and digits, whatever the machine's locale.
bool Alphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool LocalCharacter(char c) {
    static constexpr std::string_view EXTRA = "!#$%&'*+/=?^_`{|}~-";
    return Alphanumeric(c) || EXTRA.find(c) != std::string_view::npos;
}

bool Label(std::string_view label) {
    if (label.empty() || label.front() == '-' || label.back() == '-')
        return false;
    for (char c : label)
        if (!Alphanumeric(c) && c != '-')
            return false;
    return true;
}

} // namespace

bool IsEmail(std::string_view address) {
    std::size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos)
        return false;
    std::string_view local = address.substr(0, at), domain = address.substr(at + 1);
    // Dot-joined runs: no dot at either end, never two together. Letters in either case (the check ignores case).
    if (local.empty() || local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos)
        return false;
    for (char c : local)
        if (c != '.' && !LocalCharacter(c))
            return false;
    // At least two labels.
    std::size_t labels = 0, start = 0;
    for (;;) {
        std::size_t dot = domain.find('.', start);
        std::string_view label =
            domain.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!Label(label))
            return false;
        ++labels;
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    return labels >= 2;
}

} // namespace Vantoro
