#include "RecordFlowUI/TouchDates.hpp"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace tolva::RecordFlowUI::TouchDates {

namespace {

const char* skeleton(Style style) {
  switch (style) {
    case Style::numericDate: return "EEEdMMyyyy";
    case Style::numericDateTime: return "dMMyyyyjmm";
    case Style::numericDay: return "dMMyyyy";
    case Style::weekdayTime: return "EEEjmm";
  }
  return "dMMyyyy";
}

}  // namespace

std::string text(TolvaCore::Date moment, Style style, const std::string& locale, const TolvaCore::Calendar& calendar) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale where(locale.c_str());
  std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(where, status));
  if (U_FAILURE(status)) return {};
  const auto pattern = generator->getBestPattern(icu::UnicodeString(skeleton(style)), status);
  icu::SimpleDateFormat format(pattern, where, status);
  if (U_FAILURE(status)) return {};
  format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZoneID())));
  icu::UnicodeString formatted;
  format.format(moment.unixSeconds() * 1000.0, formatted);
  std::string result;
  formatted.toUTF8String(result);
  return result;
}

}  // namespace tolva::RecordFlowUI::TouchDates
