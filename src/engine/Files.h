#pragma once
// Files of the data folder. A file is replaced atomically: the new contents go to a temporary file beside it, are
// flushed to the disk, and the temporary is renamed over the old one, so a crash or a kill leaves the old file or
// the new one, never a mixture. Files that hold secrets are created readable by their owner only.
//
// Keys that become file names (a stored value per file) go through EncodeName, which makes any text into one file
// name of the folder it is meant for: no separator, no "." or "..", nothing hidden, and no wider than a file system
// allows. The packaged assets (language files and the like) are read by their path below the assets folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro::Files {

// False (and the reason in error) when the file could not be written; the old file is then untouched. The
// temporary is "<path>.new<pid>"; a writer killed before its rename leaves it behind, and the next write of the
// same file removes what writers that are gone left of it.
bool WriteAtomically(const std::string& path, std::string_view contents, bool ownerOnly, std::string* error = nullptr);
// Removes the temporaries that writers no longer running left in a folder, of any of its files; the game does it
// for its data folder as it starts. Another running program's temporary stays.
void RemoveLeftovers(const std::string& folder);
// The whole file, or nothing when it cannot be read or is larger than limit bytes.
std::optional<std::string> Read(const std::string& path, std::size_t limit = 64u << 20);
// Renames a damaged file out of the way ("<path>.damaged"), keeping the newest copy of it.
void SetAside(const std::string& path);
bool Exists(const std::string& path);
bool Remove(const std::string& path);
bool MakeFolders(const std::string& path);
// Removes a folder with everything in it; true when it is gone afterwards.
bool RemoveAll(const std::string& path);
// The names of the plain files directly in a folder, sorted; empty when the folder is missing.
std::vector<std::string> FileNames(const std::string& folder);
std::string Join(std::string_view folder, std::string_view name);

// One file name for a key: letters, digits, '-', '_' and inner dots stand as they are, every other byte becomes
// "%XX". Nothing when the name would be longer than MAX_NAME.
constexpr std::size_t MAX_NAME = 240;
std::optional<std::string> EncodeName(std::string_view key);
// The key back from a name that EncodeName made; nothing for any other name.
std::optional<std::string> DecodeName(std::string_view name);

// The app's private data folder: the one set here (by a test or a tool), else the device's, else empty, in which
// case every save fails and says so.
std::string DataFolder();
void SetDataFolder(std::string folder);

// The packaged assets: "assets" beside the program, or the folder set here.
std::string AssetsFolder();
void SetAssetsFolder(std::string folder);
// A packaged text by its path below the assets folder ("Localization/English.json"); nothing when it is missing or the
// path tries to leave the folder.
std::optional<std::string> ReadAsset(std::string_view relativePath);

} // namespace Vantoro::Files
