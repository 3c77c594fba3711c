/*
 * Keeps typed settings as text, checked against their kind when they are overridden and parsed
 * again at each read. Keys must be declared before a file or a single override can set them. Load
 * passes each line through Override, so both routes follow the same rules, and a bad line is
 * reported while the rest still apply.
 */
#include "engine/Config.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace Vantoro {

Config& Deployment() {
    static Config config;
    return config;
}

void Config::Declare(const std::string& key, Kind kind, std::string fallback) {
    // Declaring a key again replaces its kind and drops any override made before. The fallback is
    // stored without a check against the kind.
    entries[key] = {kind, std::move(fallback)};
}

bool Config::Valid(const Entry& entry, const std::string& value) const {
    switch (entry.kind) {
    case Kind::Number: return ParseDouble(value).has_value();
    case Kind::Flag: return value == "true" || value == "false";
    default: return true;
    }
}

bool Config::Override(const std::string& key, const std::string& value, std::string* error) {
    auto found = entries.find(key);
    if (found == entries.end()) {
        if (error)
            *error = "unknown setting \"" + key + "\"";
        return false;
    }
    if (!Valid(found->second, value)) {
        if (error)
            *error = "setting \"" + key + "\" takes " +
                     (found->second.kind == Kind::Number ? "a number" : "true or false") + ", not \"" + value + "\"";
        return false;
    }
    // Reached only after both checks, so a refused value leaves the former one in place. When a
    // key is set twice, the later value wins.
    found->second.value = value;
    return true;
}

std::vector<std::string> Config::Load(const std::string& path) {
    std::vector<std::string> errors;
    auto contents = Files::Read(path, 1u << 20);
    if (!contents)
        return errors;
    int number = 0;
    for (const std::string& raw : Split(*contents, '\n')) {
        // Counted before blank and comment lines are skipped, so reported numbers match the file.
        ++number;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#')
            continue;
        // Splits at the first '=', so a value may itself contain one.
        std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            errors.push_back(Format("{0} line {1}: \"{2}\" is not \"key = value\"", path, number, line));
            continue;
        }
        std::string key = Trim(line.substr(0, equals)), value = Trim(line.substr(equals + 1));
        std::string error;
        if (!Override(key, value, &error))
            errors.push_back(Format("{0} line {1}: {2}", path, number, error));
    }
    return errors;
}

std::string Config::Text(const std::string& key) const {
    auto found = entries.find(key);
    if (found == entries.end()) {
        Log::Error("The setting {0} was never declared", key);
        return {};
    }
    return found->second.value;
}

double Config::Number(const std::string& key) const {
    // A value that does not parse, such as an unsuitable fallback, reads as 0.
    return ParseDouble(Text(key)).value_or(0);
}

bool Config::Flag(const std::string& key) const {
    // An undeclared key reads as false, after Text has logged the error.
    return Text(key) == "true";
}

} // namespace Vantoro
