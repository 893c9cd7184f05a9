#pragma once
#include "TolvaCore/Json.hpp"

#include <functional>
#include <string>

namespace tolva::TolvaCore {

// The language of speech and text, such as "he", "en" or "ar". Any text is
// a code; nothing checks that it names a known language.
struct LanguageCode {
  std::string rawValue;

  LanguageCode() = default;
  LanguageCode(std::string rawValue) : rawValue(std::move(rawValue)) {}
  LanguageCode(const char* rawValue) : rawValue(rawValue) {}

  static LanguageCode hebrew() { return {"he"}; }
  static LanguageCode english() { return {"en"}; }
  static LanguageCode arabic() { return {"ar"}; }

  // Whether the locale data gives right-to-left as the language's character
  // direction; false for a code it does not know.
  bool isRightToLeft() const;

  bool operator==(const LanguageCode&) const = default;
};

// The code's text as a JSON string; any string reads, even the empty one.
template <>
struct Coding<LanguageCode> {
  static Json encode(const LanguageCode& code) { return code.rawValue; }
  static LanguageCode decode(const Json& json) { return LanguageCode(Coding<std::string>::decode(json)); }
};

}  // namespace tolva::TolvaCore

template <>
struct std::hash<tolva::TolvaCore::LanguageCode> {
  std::size_t operator()(const tolva::TolvaCore::LanguageCode& code) const noexcept {
    return std::hash<std::string>{}(code.rawValue);
  }
};
