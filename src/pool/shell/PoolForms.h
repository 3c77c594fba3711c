#pragma once
// The pool sign-in screens' checks, as plain functions: each field is trimmed first, and the first failing check
// names the popup to show. And the one rule for the pool back end's address: HTTPS, or plain http only to this
// machine, so that no password crosses a network in the clear.

#include "core/Constants.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vantoro::Pool {

struct FormProblem {
    std::string title;
    std::string body;
    bool operator==(const FormProblem&) const = default;
};

std::optional<FormProblem> CheckSignIn(std::string_view email, std::string_view password);
std::optional<FormProblem> CheckSignUp(std::string_view email, std::string_view password,
                                       std::string_view confirmPassword);
std::optional<FormProblem> CheckPasswordReset(std::string_view email);

// The sign-in answer that failed, whatever its reason.
inline FormProblem SignInFailed() {
    return {std::string(Constants::SERVER_ERROR_TITLE), std::string(Constants::SIGN_IN_ERROR_INFO)};
}

bool PoolBackEndAllowed(std::string_view address);

} // namespace Vantoro::Pool
