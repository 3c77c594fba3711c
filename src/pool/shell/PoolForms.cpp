/*
 * Checks what was typed into the account forms and decides which back end addresses may be used. A
 * form check returns the first problem found, or nothing when the input passes, and the sign-up
 * check runs the sign-in check before its own. Nothing here keeps state or shows a popup; the
 * caller does that with the returned title and body.
 */
#include "pool/shell/PoolForms.h"

#include "core/Constants.h"
#include "core/Email.h"
#include "engine/Text.h"

namespace Vantoro::Pool {

namespace {

constexpr const char* FORMAT = Constants::POPUP_EMAIL_FORMAT_ERROR_TITLE.data();
constexpr const char* EMPTY_EMAIL = Constants::POPUP_EMAIL_EMPTY_ERROR_INFO.data();
constexpr const char* EMPTY_PASSWORD = Constants::POPUP_PASSWORD_EMPTY_ERROR_INFO.data();
constexpr const char* BAD_EMAIL = Constants::POPUP_EMAIL_FORMAT_ERROR_INFO.data();

} // namespace

std::optional<FormProblem> CheckSignIn(std::string_view emailField, std::string_view passwordField) {
    std::string email = Trim(emailField), password = Trim(passwordField);
    if (email.empty())
        return FormProblem{FORMAT, EMPTY_EMAIL};
    // Both empty checks come before the format check, so a malformed address with no password is
    // reported as a missing password.
    if (password.empty())
        return FormProblem{FORMAT, EMPTY_PASSWORD};
    if (!IsEmail(email))
        return FormProblem{FORMAT, BAD_EMAIL};
    return std::nullopt;
}

std::optional<FormProblem> CheckSignUp(std::string_view emailField, std::string_view passwordField,
                                       std::string_view confirmField) {
    if (auto problem = CheckSignIn(emailField, passwordField))
        return problem;
    std::string password = Trim(passwordField);
    // The length is taken after decoding, so six accented letters count as 6 even though they fill
    // 12 bytes in UTF-8.
    if (DecodeUtf8(password).size() < 6)
        return FormProblem{std::string(Constants::POPUP_SIGNUP_TITLE),
                           std::string(Constants::POPUP_PASSWORD_LENGTH_INFO)};
    if (password != Trim(confirmField))
        return FormProblem{std::string(Constants::POPUP_SIGNUP_TITLE),
                           std::string(Constants::POPUP_PASSWORD_MISMATCHED_INFO)};
    return std::nullopt;
}

std::optional<FormProblem> CheckPasswordReset(std::string_view emailField) {
    std::string email = Trim(emailField);
    // An empty field gets the bad-format message here, not the empty-address one that sign-in
    // uses.
    if (email.empty() || !IsEmail(email))
        return FormProblem{FORMAT, BAD_EMAIL};
    return std::nullopt;
}

bool PoolBackEndAllowed(std::string_view address) {
    std::string lower = ToLower(address);
    // The prefix alone is 8 characters, so a longer text means that something follows it.
    if (StartsWith(lower, "https://"))
        return lower.size() > 8;
    if (!StartsWith(lower, "http://"))
        return false;
    // Drops the 7 characters of the prefix, then cuts at the first slash, question mark or hash:
    // localhost:8080/api leaves localhost:8080. With none of them, the whole rest is the host.
    std::string_view rest = std::string_view(lower).substr(7);
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // Must run before the cut at the colon: in localhost:x@other the real host is other, but the
    // cut would leave localhost.
    if (auto at = host.rfind('@'); at != std::string_view::npos)
        return false; // no credentials in a link
    // The bracketed form contains colons itself, so it is settled before the port is cut off. It
    // is 5 characters long, and only a colon may come next.
    if (StartsWith(host, "[::1]"))
        return host.size() == 5 || host[5] == ':';
    host = host.substr(0, host.find(':'));
    if (host == "localhost")
        return true;
    // 127.0.0.0/8, written as four numbers.
    auto parts = Split(host, '.');
    // Four parts are required, so the short form 127.1 is refused, and so is a longer name that
    // merely begins with 127.
    if (parts.size() != 4 || parts[0] != "127")
        return false;
    for (auto& part : parts) {
        auto number = ParseInt(part);
        if (!number || *number < 0 || *number > 255)
            return false;
    }
    return true;
}

} // namespace Vantoro::Pool
