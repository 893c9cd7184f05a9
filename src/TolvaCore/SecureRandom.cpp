#include "TolvaCore/SecureRandom.hpp"

#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace tolva::TolvaCore {

void fillSecureRandom(std::uint8_t* out, std::size_t count) {
  while (count > 0) {
    const int chunk = count > INT_MAX ? INT_MAX : static_cast<int>(count);
    if (RAND_bytes(out, chunk) != 1) throw std::runtime_error("secure random source failed");
    out += chunk;
    count -= static_cast<std::size_t>(chunk);
  }
}

std::vector<std::uint8_t> secureRandomBytes(std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  fillSecureRandom(bytes.data(), count);
  return bytes;
}

}  // namespace tolva::TolvaCore
