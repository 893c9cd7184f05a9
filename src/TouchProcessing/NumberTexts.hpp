#pragma once
#include <string>
#include <string_view>

// Numbers, percentages and measurements written in a locale, as the
// processing screen and the quality report show them. Units are never
// converted to the locale's preferred ones.
namespace tolva::TouchProcessing::NumberTexts {

// Exactly one fraction digit: -23 is "-23.0".
std::string oneDecimal(double value, std::string_view locale = "en");
// A fraction 0 to 1 as a percentage with between `minDigits` and `maxDigits`
// fraction digits: 0.426 with none is "43%".
std::string percent(double fraction, int minDigits, int maxDigits, std::string_view locale = "en");
// "50 Hz" in the formatter's default number format.
std::string hertz(double value, std::string_view locale = "en");
// Hertz as kilohertz with at most one fraction digit: 7520 is "7.5 kHz".
std::string kilohertz(double hertz, std::string_view locale = "en");
std::string centimetres(double value, std::string_view locale = "en");
// Whole seconds, halves away from zero, in abbreviated units with zero
// units left out: "1 hr, 2 min, 5 sec". Without hours, minutes count on
// past sixty ("61 min, 40 sec").
std::string duration(double seconds, bool withHours, std::string_view locale = "en");
// Hours and minutes only, abbreviated, zero units left out: "52 min".
std::string minutes(double seconds, std::string_view locale = "en");

}  // namespace tolva::TouchProcessing::NumberTexts
