#pragma once
// A folder of the system's temporary folder for one fuzz program, removed when the program ends.

#include "Targets.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Vantoro::Fuzz {

class Folder {
public:
    explicit Folder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        Expect(mkdtemp(pattern.data()) != nullptr, "no temporary folder");
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::filesystem::path path;
};

} // namespace Vantoro::Fuzz
