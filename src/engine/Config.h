#pragma once
// The deployment's settings: addresses and other values that differ between installations, read from one commented
// file of "key = value" lines (settings.conf beside the programs). The game declares every key with its default;
// the file may override any of them, and a line the game does not know, or a value of the wrong kind, is an error
// that names its key, so a typo never passes silently.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vantoro {

class Config {
public:
    enum class Kind { Text, Number, Flag };

    void Declare(const std::string& key, Kind kind, std::string fallback);

    // Reads the file over the defaults; the errors, one a key, name the key and the line. A missing file is no
    // error: every key keeps its default.
    std::vector<std::string> Load(const std::string& path);
    // Sets one value as the command line does ("key=value"); false when the key is unknown or the value wrong.
    bool Override(const std::string& key, const std::string& value, std::string* error = nullptr);

    std::string Text(const std::string& key) const;
    double Number(const std::string& key) const;
    bool Flag(const std::string& key) const;

private:
    struct Entry {
        Kind kind = Kind::Text;
        std::string value;
    };
    bool Valid(const Entry& entry, const std::string& value) const;

    std::map<std::string, Entry> entries;
};

// The deployment settings of this run, declared by the scenes at start.
Config& Deployment();

} // namespace Vantoro
