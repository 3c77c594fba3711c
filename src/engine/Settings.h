#pragma once
// Stored settings: small integers, floats and texts by key, kept across runs in one file of the data folder. The
// file holds the session token, so it is readable by its owner only, and it is replaced atomically: a new copy is
// written beside it, flushed and renamed over it, so a kill during a save leaves the old values or the new ones.
// A damaged file is set aside under another name and the game starts with no settings; a failed write is logged
// and play goes on with the values in memory.
//
// A key has one kind at a time: setting it as a float removes it as an integer or a text. Changes are written at
// the end of the frame in which they were made, or at once by Save.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Vantoro {

class Settings {
public:
    Settings() = default;
    // Reads the file (a missing file is an empty store).
    explicit Settings(std::string path);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes now when anything changed; false when the write failed (it is logged).
    bool Save();
    bool Dirty() const { return dirty; }
    const std::string& Path() const { return path; }

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    void Load();

    std::string path;
    std::map<std::string, Value> values;
    bool dirty = false;
};

} // namespace Vantoro
