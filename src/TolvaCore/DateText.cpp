#include "TolvaCore/DateText.hpp"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace tolva::TolvaCore {

std::string dateText(Date moment, const char* skeleton, const std::string& locale, const Calendar& calendar) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale where(locale.c_str());
  std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(where, status));
  if (U_FAILURE(status)) return {};
  const auto pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
  icu::SimpleDateFormat format(pattern, where, status);
  if (U_FAILURE(status)) return {};
  format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZoneID())));
  icu::UnicodeString text;
  format.format(moment.unixSeconds() * 1000.0, text);
  std::string result;
  text.toUTF8String(result);
  return result;
}

}  // namespace tolva::TolvaCore
