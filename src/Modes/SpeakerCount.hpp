#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolva::Modes {

// The number of speakers the user gives for a conversation: a known number,
// or "let the separator find out". The owner's choice is kept as its text.
class SpeakerCount {
 public:
  struct Range {
    std::int64_t lower;
    std::int64_t upper;
  };
  // The numbers a known count may take.
  static constexpr Range range{1, 12};

  static SpeakerCount known(std::int64_t count) { return SpeakerCount(count); }
  static SpeakerCount detect() { return SpeakerCount(std::nullopt); }
  // Two speakers.
  static const SpeakerCount standard;

  bool isDetect() const { return !count_; }
  // The number of a known count as given, unclamped; none for detect.
  std::optional<std::int64_t> knownCount() const { return count_; }
  // A known count moved into `range`; detect stays.
  SpeakerCount clamped() const;

  // "detect", or the clamped number in decimal ("1" to "12").
  std::string rawValue() const;
  // "detect" exactly, or an optional sign and decimal digits (nothing else,
  // no spaces) whose value lies in `range`; none for any other text.
  static std::optional<SpeakerCount> fromRawValue(std::string_view text);

  bool operator==(const SpeakerCount&) const = default;

 private:
  explicit SpeakerCount(std::optional<std::int64_t> count) : count_(count) {}
  std::optional<std::int64_t> count_;
};

inline const SpeakerCount SpeakerCount::standard = SpeakerCount::known(2);

}  // namespace tolva::Modes
