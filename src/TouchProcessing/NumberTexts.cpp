#include "TouchProcessing/NumberTexts.hpp"

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include <cmath>
#include <vector>

namespace tolva::TouchProcessing::NumberTexts {

namespace {

using namespace icu::number;

icu::Locale where(std::string_view locale) { return icu::Locale(std::string(locale).c_str()); }

std::string written(const FormattedNumber& formatted, UErrorCode& status) {
  std::string out;
  const auto text = formatted.toString(status);
  return U_FAILURE(status) ? std::string() : text.toUTF8String(out);
}

std::string measured(double value, const icu::MeasureUnit& unit, Precision precision, std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  return written(NumberFormatter::withLocale(where(locale)).unit(unit).unitWidth(UNUM_UNIT_WIDTH_SHORT).precision(precision)
                     .formatDouble(value, status),
                 status);
}

std::string units(std::int64_t hours, std::int64_t minutes, std::int64_t seconds, std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::MeasureFormat format(where(locale), UMEASFMT_WIDTH_SHORT, status);
  std::vector<icu::Measure> parts;
  const auto add = [&](std::int64_t value, icu::MeasureUnit* unit) {
    parts.emplace_back(icu::Formattable(static_cast<int64_t>(value)), unit, status);
  };
  if (hours > 0) add(hours, icu::MeasureUnit::createHour(status));
  if (minutes > 0) add(minutes, icu::MeasureUnit::createMinute(status));
  if (seconds > 0) add(seconds, icu::MeasureUnit::createSecond(status));
  if (parts.empty()) add(0, icu::MeasureUnit::createSecond(status));
  icu::UnicodeString out;
  icu::FieldPosition position;
  format.formatMeasures(parts.data(), static_cast<int32_t>(parts.size()), out, position, status);
  std::string text;
  return U_FAILURE(status) ? std::string() : out.toUTF8String(text);
}

std::int64_t wholeSeconds(double seconds) {
  return std::isfinite(seconds) ? std::max<std::int64_t>(0, std::llround(seconds)) : 0;
}

}  // namespace

std::string oneDecimal(double value, std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  return written(NumberFormatter::withLocale(where(locale)).precision(Precision::fixedFraction(1)).formatDouble(value, status),
                 status);
}

std::string percent(double fraction, int minDigits, int maxDigits, std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  return written(NumberFormatter::withLocale(where(locale))
                     .unit(icu::MeasureUnit::getPercent())
                     .scale(Scale::powerOfTen(2))
                     .precision(Precision::minMaxFraction(minDigits, maxDigits))
                     .formatDouble(fraction, status),
                 status);
}

std::string hertz(double value, std::string_view locale) {
  return measured(value, icu::MeasureUnit::getHertz(), Precision::unlimited(), locale);
}

std::string kilohertz(double hertz, std::string_view locale) {
  return measured(hertz / 1000, icu::MeasureUnit::getKilohertz(), Precision::minMaxFraction(0, 1), locale);
}

std::string centimetres(double value, std::string_view locale) {
  return measured(value, icu::MeasureUnit::getCentimeter(), Precision::unlimited(), locale);
}

std::string duration(double seconds, bool withHours, std::string_view locale) {
  const auto total = wholeSeconds(seconds);
  const auto hours = withHours ? total / 3600 : 0;
  return units(hours, (total - hours * 3600) / 60, total % 60, locale);
}

std::string minutes(double seconds, std::string_view locale) {
  const auto total = wholeSeconds(seconds) / 60;
  if (total == 0) return measured(0, icu::MeasureUnit::getMinute(), Precision::integer(), locale);
  return units(total / 60, total % 60, 0, locale);
}

}  // namespace tolva::TouchProcessing::NumberTexts
