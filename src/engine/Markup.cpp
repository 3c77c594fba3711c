#include "engine/Markup.h"

#include "engine/Text.h"

#include <cctype>
#include <map>
#include <vector>

namespace Vantoro {

namespace {

// Keys must be lower case, since ColourValue lowers its argument before the lookup.
const std::map<std::string, std::string, std::less<>> NAMED_COLOURS = {
    {"black", "#000000"},   {"blue", "#0000ff"},   {"green", "#008000"},  {"grey", "#808080"},
    {"magenta", "#ff00ff"}, {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#ff0000"},
    {"white", "#ffffff"},   {"yellow", "#ffff00"}, {"cyan", "#00ffff"},   {"gold", "#ffd700"},
};

// Inside markup, a literal '<' travels as this private-use character (U+E000), which no tag begins with.
constexpr std::string_view LITERAL_LESS = "\xee\x80\x80";

void AppendEscaped(std::string& out, char c) {
    switch (c) {
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '&': out += "&amp;"; break;
    case '"': out += "&quot;"; break;
    case '\n': out += "<br/>"; break;
    default: out += c;
    }
}

// Strips one pair of matching quotes. The length check keeps a lone quote mark from counting as
// both ends.
std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// Gives a named colour or a six-digit hex colour in lower case, and an empty string for anything
// else: #FF000080 becomes #ff0000.
std::string ColourValue(std::string_view raw) {
    std::string value = ToLower(Unquote(raw));
    if (auto named = NAMED_COLOURS.find(value); named != NAMED_COLOURS.end())
        return named->second;
    if ((value.size() == 7 || value.size() == 9) && value[0] == '#') {
        for (std::size_t i = 1; i < value.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(value[i])))
                return {};
        // #RRGGBBAA drops its alpha: the label's own opacity covers fades.
        return value.substr(0, 7);
    }
    return {};
}

bool SafeLink(std::string_view url) {
    std::string lower = ToLower(url);
    if (!(StartsWith(lower, "http://") || StartsWith(lower, "https://")))
        return false;
    // Convert puts the address into a quoted attribute as it stands, so characters that would end
    // the attribute or the tag are refused here, with backslashes, spaces and control characters.
    for (char c : url)
        if (c == '"' || c == '<' || c == '>' || c == '\\' || static_cast<unsigned char>(c) < 0x21)
            return false;
    return true;
}

struct Tag {
    std::string name;  // b, u, i, size, color, link
    std::string value; // the argument after '='
    bool closing = false;
};

// Reads "<name>", "<name=value>" or "</name>" at position i; false when it is not one of ours.
bool ReadTag(std::string_view text, std::size_t i, Tag& tag, std::size_t& end) {
    // The first closing bracket ends the tag, even inside quotes, so a value cannot contain one.
    std::size_t close = text.find('>', i);
    if (close == std::string_view::npos)
        return false;
    std::string_view inside = text.substr(i + 1, close - i - 1);
    tag = {};
    if (!inside.empty() && inside.front() == '/') {
        tag.closing = true;
        inside.remove_prefix(1);
    }
    // The split is at the first equals sign, so a link ending in ?a=1 keeps its query whole.
    // Without an equals sign, the whole inside is the name.
    std::size_t equals = inside.find('=');
    std::string name = ToLower(inside.substr(0, equals));
    if (name != "b" && name != "u" && name != "i" && name != "size" && name != "color" && name != "link")
        return false;
    // A closing tag with an argument, or an opening size, color or link without one, is no tag,
    // and the caller then shows it as text.
    if (equals != std::string_view::npos) {
        if (tag.closing)
            return false;
        tag.value = std::string(inside.substr(equals + 1));
    } else if (!tag.closing && (name == "size" || name == "color" || name == "link")) {
        return false;
    }
    tag.name = name;
    end = close + 1;
    return true;
}

std::string Convert(std::string_view markup, bool styled) {
    std::string out;
    out.reserve(markup.size() + 16);
    // This stack and names are pushed and popped together; one holds what to write at the close,
    // the other what a closing tag must match.
    std::vector<std::string> open; // the closing text of each open tag
    std::vector<std::string> names;
    for (std::size_t i = 0; i < markup.size();) {
        if (markup.substr(i, LITERAL_LESS.size()) == LITERAL_LESS) {
            out += styled ? "&lt;" : "<";
            i += LITERAL_LESS.size();
            continue;
        }
        Tag tag;
        std::size_t end = 0;
        if (markup[i] == '<' && ReadTag(markup, i, tag, end)) {
            if (tag.closing) {
                // A closing tag counts only for the innermost open one. With b and then i open, a
                // closing b is shown as text, and both are closed at the end.
                if (!names.empty() && names.back() == tag.name) {
                    if (styled)
                        out += open.back();
                    open.pop_back();
                    names.pop_back();
                    i = end;
                    continue;
                }
            } else {
                std::string start, finish;
                if (tag.name == "b" || tag.name == "u" || tag.name == "i") {
                    start = "<" + tag.name + ">";
                    finish = "</" + tag.name + ">";
                } else if (tag.name == "size") {
                    auto size = ParseDouble(Trim(Unquote(tag.value)));
                    // The size is cut to a whole number, so 12.7 gives 12px. Beyond the range the
                    // tag has no effect, but its text stays.
                    if (size && *size > 0 && *size <= 200) {
                        start = "<span style=\"font-size:" + ToText(static_cast<int>(*size)) + "px\">";
                        finish = "</span>";
                    }
                } else if (tag.name == "color") {
                    std::string colour = ColourValue(tag.value);
                    if (!colour.empty()) {
                        start = "<font color=\"" + colour + "\">";
                        finish = "</font>";
                    }
                } else if (tag.name == "link") {
                    std::string url = Unquote(tag.value);
                    // A link to anything but the web keeps its text and loses the link.
                    if (SafeLink(url)) {
                        start = "<a href=\"" + url + "\">";
                        finish = "</a>";
                    }
                }
                if (styled)
                    out += start;
                // Pushed even when finish is empty, so that the closing tag of a refused colour,
                // size or link is consumed too and does not show up as text.
                open.push_back(finish);
                names.push_back(tag.name);
                i = end;
                continue;
            }
        }
        if (styled)
            AppendEscaped(out, markup[i]);
        else
            out += markup[i];
        ++i;
    }
    // Tags left open are closed innermost first, so that the styling cannot run on past this text.
    if (styled)
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            out += *it;
    return out;
}

} // namespace

std::string MarkupToStyled(std::string_view markup) {
    return Convert(markup, true);
}
std::string MarkupToPlain(std::string_view markup) {
    return Convert(markup, false);
}

std::string MarkupLiteral(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        if (c == '<')
            out += LITERAL_LESS;
        else
            out += c;
    }
    return out;
}

std::string EscapeStyled(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain)
        AppendEscaped(out, c);
    return out;
}

} // namespace Vantoro
