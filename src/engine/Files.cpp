/*
 * Reads, writes and names the files of the data and assets folders. WriteAtomically works through
 * a temporary in steps whose order matters: clear abandoned temporaries, write, flush, rename,
 * flush the folder. DecodeName reverses EncodeName exactly, so file names from a listing can be
 * turned back into keys. File system failures come back as false or empty results and not as
 * exceptions. The folder lookups prefer the overrides kept at the top of the namespace.
 */
#include "engine/Files.h"

#include "engine/Device.h"
#include "engine/Engine.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Vantoro::Files {

namespace {

std::string dataFolderOverride;
std::string assetsFolderOverride;

bool KeepsItsName(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads errno, so it must be called before the close and unlink of the clean-up, which may change
// the value.
bool Fail(std::string* error, std::string_view what) {
    if (error)
        *error = std::string(what) + ": " + std::strerror(errno);
    return false;
}

constexpr std::string_view TEMPORARY = ".new";

// The writer's process id when the name is one of WriteAtomically's temporaries ("<file>.new<pid>"), of the file
// given or, when that is empty, of any file.
std::optional<pid_t> TemporaryOf(std::string_view name, std::string_view file) {
    // In "settings.json.new4711" the mark is at 13, the part before it is the file and the digits
    // give 4711. The last ".new" counts, so a file whose own name contains ".new" is still
    // recognised.
    auto mark = name.rfind(TEMPORARY);
    if (mark == std::string_view::npos || mark == 0 || (!file.empty() && name.substr(0, mark) != file))
        return std::nullopt;
    auto digits = name.substr(mark + TEMPORARY.size());
    // At most nine digits, which keeps std::stol and the cast to pid_t from overflowing.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(digits)));
}

// Not this process, and no process at all: a process of another user answers EPERM and is running.
bool IsGone(pid_t pid) {
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

void RemoveLeftoversOf(const std::string& folder, std::string_view file) {
    // Best effort: a file that cannot be removed stays, and the next increment overwrites its
    // error. A folder that cannot be opened ends the loop before it begins.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        auto name = entry->path().filename().string();
        if (auto writer = TemporaryOf(name, file); writer && IsGone(*writer) && entry->is_regular_file(error))
            std::filesystem::remove(entry->path(), error);
    }
}

} // namespace

void RemoveLeftovers(const std::string& folder) {
    RemoveLeftoversOf(folder, {});
}

bool WriteAtomically(const std::string& path, std::string_view contents, bool ownerOnly, std::string* error) {
    std::filesystem::path target(path);
    std::error_code ignored;
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ignored);
    RemoveLeftoversOf(target.has_parent_path() ? target.parent_path().string() : ".", target.filename().string());
    std::string temporary = path + std::string(TEMPORARY) + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0644);
    if (fd < 0)
        return Fail(error, "cannot create " + temporary);
    // The mode given to open applies to a newly created file alone; a leftover of the same name
    // would keep its old mode without this.
    if (ownerOnly)
        ::fchmod(fd, 0600);
    std::size_t written = 0;
    while (written < contents.size()) {
        // A write may take less than it was given, so the next round goes on from what was
        // written; an interruption by a signal is retried.
        ssize_t step = ::write(fd, contents.data() + written, contents.size() - written);
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0) {
            Fail(error, "cannot write " + temporary);
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    // Flushed before the rename: otherwise a power cut could leave the final name on contents that
    // did not reach the disk.
    if (::fsync(fd) != 0) {
        Fail(error, "cannot flush " + temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    ::close(fd);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Fail(error, "cannot replace " + path);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    // The new file is already in place here, so a folder that cannot be opened or flushed does not
    // make the write a failure.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

std::optional<std::string> Read(const std::string& path, std::size_t limit) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string contents;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        contents.append(buffer, static_cast<std::size_t>(got));
        // Checked after the append, so no more than one buffer is held beyond the limit; a file of
        // exactly limit bytes is accepted.
        if (contents.size() > limit) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return contents;
}

void SetAside(const std::string& path) {
    ::rename(path.c_str(), (path + ".damaged").c_str());
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool Remove(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::remove(path, ignored);
}

bool MakeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

bool RemoveAll(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    // Judged by what is left, so a folder that was not there to begin with counts as gone.
    // symlink_status looks at a link itself, not at its target.
    return !std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error))
            names.push_back(entry->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Join(std::string_view folder, std::string_view name) {
    if (folder.empty())
        return std::string(name);
    // Plain text joining: "a" and "b" give "a/b", and so do "a/" and "b". An absolute name is
    // appended as well, where std::filesystem::path would let it replace the folder.
    std::string path(folder);
    if (path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::optional<std::string> EncodeName(std::string_view key) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string name;
    name.reserve(key.size());
    for (std::size_t i = 0; i < key.size(); ++i) {
        // Unsigned, so that a byte above 127 still gives a valid index into HEX. The key ".a/b"
        // becomes "%2Ea%2Fb".
        auto c = static_cast<unsigned char>(key[i]);
        // An inner dot is harmless; a leading one would hide the file or make "." and "..".
        if (KeepsItsName(c) || (c == '.' && i > 0)) {
            name += static_cast<char>(c);
        } else {
            name += '%';
            name += HEX[c >> 4];
            name += HEX[c & 15];
        }
        // The encoded length counts: 80 slashes make 240 characters and pass, 81 make 243 and are
        // refused.
        if (name.size() > MAX_NAME)
            return std::nullopt;
    }
    return name;
}

std::optional<std::string> DecodeName(std::string_view name) {
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '%') {
            if (i + 2 >= name.size())
                return std::nullopt;
            int high = HexValue(name[i + 1]), low = HexValue(name[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // For "%2F", 2 << 4 | 15 gives 47, the slash. "%41" decodes to "A" here but is refused
            // at the end, because EncodeName writes "A" as it stands.
            key += static_cast<char>(high << 4 | low);
            i += 2;
        } else if (KeepsItsName(static_cast<unsigned char>(c)) || (c == '.' && i > 0)) {
            key += c;
        } else {
            return std::nullopt;
        }
    }
    // Only the one spelling that EncodeName writes counts, so that two files never name one key.
    if (EncodeName(key) != name)
        return std::nullopt;
    return key;
}

std::string DataFolder() {
    if (!dataFolderOverride.empty())
        return dataFolderOverride;
    if (Engine::Exists())
        if (auto* device = Engine::Get().GetPorts().device)
            return device->DataFolder();
    return {};
}

void SetDataFolder(std::string folder) {
    dataFolderOverride = std::move(folder);
}

std::string AssetsFolder() {
    if (!assetsFolderOverride.empty())
        return assetsFolderOverride;
    std::error_code error;
    // This link gives the program's own path whatever the working directory is; the fallback below
    // is relative to the working directory.
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        auto beside = program.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, error))
            return beside.string();
    }
    return "assets";
}

void SetAssetsFolder(std::string folder) {
    assetsFolderOverride = std::move(folder);
}

std::optional<std::string> ReadAsset(std::string_view relativePath) {
    std::filesystem::path relative{std::string(relativePath)};
    if (relative.empty() || relative.is_absolute())
        return std::nullopt;
    // Compared part by part: "a..b" is an ordinary name and passes, while "x/../y" is refused
    // although it would stay inside the folder.
    for (auto& part : relative)
        if (part == "..")
            return std::nullopt;
    return Read(Join(AssetsFolder(), relativePath));
}

} // namespace Vantoro::Files
