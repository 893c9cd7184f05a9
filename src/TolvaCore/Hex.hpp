#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace tolva::TolvaCore {

// Two lower-case hexadecimal digits a byte: the form of digests and opaque
// names.
std::string lowerHex(std::span<const std::uint8_t> bytes);

}  // namespace tolva::TolvaCore
