/*
 * Creates a uniquely named directory under the system's temporary path and builds the paths of
 * files inside it.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Vantoro::Testing {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the X characters in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "vantoro-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // Taking the error code keeps remove_all from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the same directory a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return (std::filesystem::path(path) / name).string(); }

private:
    std::string path;
};

} // namespace Vantoro::Testing
