#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolva::TolvaCore {

// Bytes from the operating system's cryptographically secure source, for keys,
// nonces, salts and identifiers. Throws std::runtime_error when the source
// fails, which never happens on a healthy system. Safe from any thread.
std::vector<std::uint8_t> secureRandomBytes(std::size_t count);
void fillSecureRandom(std::uint8_t* out, std::size_t count);

}  // namespace tolva::TolvaCore
