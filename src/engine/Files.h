#pragma once
// Files of the data folder. A file is replaced atomically: the new contents go to a temporary file beside it, are
// flushed to the disk, and the temporary is renamed over the old one, so a crash or a kill leaves the old file or
// the new one, never a mixture. Files that hold secrets are created readable by their owner only.

#include <optional>
#include <string>
#include <string_view>

namespace Vantoro::Files {

// False (and the reason in error) when the file could not be written; the old file is then untouched.
bool WriteAtomically(const std::string& path, std::string_view contents, bool ownerOnly, std::string* error = nullptr);
// The whole file, or nothing when it cannot be read or is larger than limit bytes.
std::optional<std::string> Read(const std::string& path, std::size_t limit = 64u << 20);
// Renames a damaged file out of the way ("<path>.damaged"), keeping the newest copy of it.
void SetAside(const std::string& path);
bool Exists(const std::string& path);
bool Remove(const std::string& path);
bool MakeFolders(const std::string& path);

} // namespace Vantoro::Files
