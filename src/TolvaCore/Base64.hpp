#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolva::TolvaCore {

// Standard alphabet with padding: the form of every byte string in stored JSON.
std::string base64Encode(const std::vector<std::uint8_t>& bytes);
// Nullopt on any character outside the alphabet, bad padding or a bad length.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);

}  // namespace tolva::TolvaCore
