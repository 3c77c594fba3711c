#pragma once
// The text the launcher gives each load-test copy, and what the copy's tester reads from it: five fields joined by
// ",", no blanks added:
//
//     userNamePrefix , copy number , isTournament , isForcefullyQuitEnable , endwaitTime
//     lt,4,False,True,3
//
// Flags are "True" or "False", numbers decimal; the minutes of the fifth field count only when the fourth is True.
// The standard library only, so that the launcher, a program of its own, writes it with the same code.

#include <cstdint>
#include <string>

namespace Vantoro::Carrom {

// What the launcher tells one copy.
struct InsatanceData {
    std::string userNamePrefix;
    bool isTournament = false;
    bool isForcefullyQuitEnable = false;
    // Minutes.
    std::int32_t endwaitTime = 0;
    // Nothing reads it.
    std::int32_t instanceID = 0;
};

inline std::string InstanceText(const InsatanceData& data, std::int64_t copy) {
    auto flag = [](bool value) { return value ? "True" : "False"; };
    return data.userNamePrefix + "," + std::to_string(copy) + "," + flag(data.isTournament) + "," +
           flag(data.isForcefullyQuitEnable) + "," + std::to_string(data.endwaitTime);
}

} // namespace Vantoro::Carrom
