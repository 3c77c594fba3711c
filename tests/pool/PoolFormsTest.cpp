/*
 * Checks two sets of rules: which popup, if any, a sign-in, sign-up or password-reset form leads
 * to, and which back-end addresses are accepted. Both tests are tables, and the name or address of
 * a failing row is printed with it.
 */
#include "pool/shell/PoolForms.h"

#include <gtest/gtest.h>

namespace Vantoro::Pool {
namespace {

struct FormCase {
    const char* name;
    std::optional<FormProblem> got;
    std::optional<FormProblem> expected;
};

// Order matters where one form breaks several rules. The sign-up with an empty e-mail and
// passwords 1 and 2 is also too short and mismatched, yet only the e-mail is reported. Surrounding
// spaces don't count, so the two spaced forms of 123456 match.
TEST(PoolForms, TheFirstFailingCheckNamesItsPopup) {
    const FormProblem format{"Incorrect Format!", "Email is not in the correct format."};
    const FormCase cases[] = {
        {"sign-in, no e-mail", CheckSignIn("  ", "secret"),
         FormProblem{"Incorrect Format!", "Email can not be empty."}},
        {"sign-in, no password", CheckSignIn("a@b.co", " "),
         FormProblem{"Incorrect Format!", "Password can not be empty."}},
        {"sign-in, not an address", CheckSignIn("ann", "x"), format},
        {"sign-in, trimmed and good", CheckSignIn(" ann@example.org ", " x "), std::nullopt},
        {"sign-up, short password", CheckSignUp("ann@example.org", "12345", "12345"),
         FormProblem{"Sign Up", "The password should be atleast 6 characters long."}},
        {"sign-up, confirmation differs", CheckSignUp("ann@example.org", "123456", "123457"),
         FormProblem{"Sign Up", "The password and confirm password do not match."}},
        {"sign-up, empty e-mail first", CheckSignUp("", "1", "2"),
         FormProblem{"Incorrect Format!", "Email can not be empty."}},
        {"sign-up, good", CheckSignUp("ann@example.org", " 123456", "123456 "), std::nullopt},
        {"reset, empty is a format problem", CheckPasswordReset(""), format},
        {"reset, malformed", CheckPasswordReset("ann@"), format},
        {"reset, good", CheckPasswordReset("ann@example.org"), std::nullopt},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(PoolForms, TheBackEndIsHttpsOrThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"https://pool.example.org/api", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost/", true},
        {"http://[::1]:9000/x", true},
        {"http://pool.example.org", false},
        {"http://10.0.0.2", false},
        {"http://127.0.0.1.example.org", false},
        {"http://user@127.0.0.1", false},
        {"ftp://127.0.0.1", false},
        {"", false},
        {"https://", false},
    };
    for (auto& [address, allowed] : cases)
        EXPECT_EQ(PoolBackEndAllowed(address), allowed) << address;
}

} // namespace
} // namespace Vantoro::Pool
