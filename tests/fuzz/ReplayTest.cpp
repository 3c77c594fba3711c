// Every kept case of every fuzz target, fed to the same entry that libFuzzer drives, in the ordinary build: what the
// fuzzers once found stays mended.

#include "Targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace Vantoro::Fuzz {
namespace {

class KeptCases : public ::testing::TestWithParam<Target> {};

TEST_P(KeptCases, RunClean) {
    std::filesystem::path folder = std::filesystem::path(VANTORO_FUZZ_CASES) / std::string(GetParam().name) / "cases";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no cases in " << folder;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        GetParam().entry(bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptCases, ::testing::ValuesIn(TARGETS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantoro::Fuzz
