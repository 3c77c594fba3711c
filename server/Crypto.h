#pragma once

// Secrets and identifiers, all drawn from libsodium.
//
// Passwords are kept as Argon2id hashes in libsodium's own text form, which carries its salt and cost. A session
// token is 256 random bits that only the client keeps; the services keep its BLAKE2b digest, which is all they need
// to recognise it and useless to anyone who reads the database. Ids are 96 random bits in hexadecimal.

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantoro::Services::Crypto {

// Throws when libsodium cannot start (no entropy source). Safe to call more than once.
void Init();

std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

std::string NewToken();
std::string TokenDigest(std::string_view token);
std::string NewId();

// Uniform in [0, bound).
std::uint32_t Uniform(std::uint32_t bound);

} // namespace Vantoro::Services::Crypto
