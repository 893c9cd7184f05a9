#include "Modes/SpeakerCount.hpp"

#include <algorithm>
#include <charconv>

namespace tolva::Modes {

SpeakerCount SpeakerCount::clamped() const {
  if (!count_) return *this;
  return known(std::clamp(*count_, range.lower, range.upper));
}

std::string SpeakerCount::rawValue() const {
  if (!count_) return "detect";
  return std::to_string(*clamped().count_);
}

std::optional<SpeakerCount> SpeakerCount::fromRawValue(std::string_view text) {
  if (text == "detect") return detect();
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;  // too large for 64 bits
  // Every negative number, and zero, lies below the range.
  if (negative || magnitude < static_cast<std::uint64_t>(range.lower) || magnitude > static_cast<std::uint64_t>(range.upper))
    return std::nullopt;
  return known(static_cast<std::int64_t>(magnitude));
}

}  // namespace tolva::Modes
