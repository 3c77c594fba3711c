/*
 * Turns libsodium's random source and hashes into the texts and digests the services work with.
 * Init() has to succeed before the other functions are used. NewToken() makes the text a client
 * holds and TokenDigest() the bytes that stand for it here; HashPassword() and VerifyPassword()
 * form the matching pair for passwords.
 */
#include "server/Crypto.h"

#include <sodium.h>

#include <stdexcept>

namespace Vantoro::Services::Crypto {

namespace {

constexpr std::size_t TOKEN_BYTES = 32;
constexpr std::size_t ID_BYTES = 12;

} // namespace

void Init() {
    // A repeated call returns 1, which is no error, so only a negative result throws.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

// The interactive limits: about a tenth of a second and 64 MiB a sign-in, which a player does not notice and a
// guesser pays for every try.
std::string HashPassword(std::string_view password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return hash;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewToken() {
    unsigned char bytes[TOKEN_BYTES];
    randombytes_buf(bytes, sizeof bytes);
    // 32 bytes make 43 characters without padding; the macro counts the closing zero as well.
    char text[sodium_base64_ENCODED_LEN(TOKEN_BYTES, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
    sodium_bin2base64(text, sizeof text, bytes, sizeof bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    return text;
}

std::string TokenDigest(std::string_view token) {
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    // The digest is raw bytes and may contain zeros, so its length is passed explicitly.
    return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

std::string NewId() {
    unsigned char bytes[ID_BYTES];
    randombytes_buf(bytes, sizeof bytes);
    // Two digits a byte and the closing zero: 12 bytes give a 24-character id.
    char text[ID_BYTES * 2 + 1];
    sodium_bin2hex(text, sizeof text, bytes, sizeof bytes);
    return text;
}

std::uint32_t Uniform(std::uint32_t bound) {
    return randombytes_uniform(bound);
}

} // namespace Vantoro::Services::Crypto
