#include "SyncUI/SyncAmountWording.hpp"

#include "SettingsUI/SettingsStrings.hpp"
#include "TolvaCore/DateText.hpp"

#include <unicode/numberformatter.h>

#include <algorithm>

namespace tolva::SyncUI {

namespace {

using SettingsUI::localized;
using SettingsUI::localizedFormat;

std::string utf8(const icu::UnicodeString& text) {
  std::string result;
  text.toUTF8String(result);
  return result;
}

std::string decimalText(double value, int maxFractionDigits, const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const auto formatted = icu::number::NumberFormatter::withLocale(icu::Locale(locale.c_str()))
                             .precision(icu::number::Precision::minMaxFraction(0, maxFractionDigits))
                             .roundingMode(UNUM_ROUND_HALFEVEN)
                             .formatDouble(value, status);
  const auto text = formatted.toString(status);
  return U_SUCCESS(status) ? utf8(text) : std::to_string(value);
}

using TolvaCore::dateText;

bool sameDay(const TolvaCore::Calendar& calendar, TolvaCore::Date a, TolvaCore::Date b) {
  const auto x = calendar.components(a);
  const auto y = calendar.components(b);
  return x.year == y.year && x.month == y.month && x.day == y.day;
}

// The moment with one of two phrases for today and yesterday, else day and month.
std::string momentText(TolvaCore::Date moment, TolvaCore::Date now, const std::string& locale,
                       const TolvaCore::Calendar& calendar, const char* today, const char* yesterday) {
  const auto time = dateText(moment, "jmm", locale, calendar);
  const auto language = languageOf(locale);
  if (sameDay(calendar, moment, now)) return localizedFormat(today, {time}, language);
  const auto dayBefore = calendar.adding(TolvaCore::CalendarComponent::day, -1, now);
  if (dayBefore && sameDay(calendar, moment, *dayBefore)) return localizedFormat(yesterday, {time}, language);
  return dateText(moment, "dMMM", locale, calendar) + " " + time;
}

}  // namespace

std::string languageOf(const std::string& locale) {
  return locale.substr(0, std::min(locale.find('_'), locale.find('-')));
}

std::optional<std::pair<double, std::string>> byteUnit(std::int64_t bytes) {
  struct Unit {
    double divisor;
    const char* symbol;
  };
  static constexpr Unit units[] = {{1e12, "TB"}, {1e9, "GB"}, {1e6, "MB"}, {1e3, "kB"}};
  for (const auto& unit : units)
    if (static_cast<double>(bytes) >= 0.95 * unit.divisor) return std::pair{unit.divisor, std::string(unit.symbol)};
  return std::nullopt;
}

std::string byteNumberText(std::int64_t bytes, double divisor, const std::string& locale) {
  const double value = static_cast<double>(std::max<std::int64_t>(bytes, 0)) / divisor;
  return decimalText(value, value < 100 ? 1 : 0, locale);
}

std::string byteCountText(std::int64_t bytes, const std::string& locale) {
  if (const auto unit = byteUnit(bytes)) return byteNumberText(bytes, unit->first, locale) + " " + unit->second;
  const auto language = languageOf(locale);
  if (bytes == 0) return localized("Zero KB", language);
  if (bytes == 1) return localized("1 byte", language);
  return localizedFormat("%@ bytes", {decimalText(static_cast<double>(bytes), 0, locale)}, language);
}

std::string byteProgressText(std::int64_t done, std::int64_t total, const std::string& locale) {
  std::string doneText;
  std::string totalText;
  if (const auto unit = byteUnit(total)) {
    doneText = byteNumberText(std::min(done, total), unit->first, locale);
    totalText = byteNumberText(total, unit->first, locale) + " " + unit->second;
  } else {
    doneText = byteCountText(done, locale);
    totalText = byteCountText(total, locale);
  }
  return localizedFormat("%@ of %@", {doneText, totalText}, languageOf(locale));
}

std::string syncTimeText(TolvaCore::Date moment, TolvaCore::Date now, const std::string& locale,
                         const TolvaCore::Calendar& calendar) {
  return momentText(moment, now, locale, calendar, "today %@", "yesterday %@");
}

std::optional<std::string> lastChangeText(std::optional<TolvaCore::Date> moment, std::optional<std::string> device,
                                          TolvaCore::Date now, const std::string& locale,
                                          const TolvaCore::Calendar& calendar) {
  if (!moment) return device;
  auto text = momentText(*moment, now, locale, calendar, "Today %@", "Yesterday %@");
  if (device) text += ", " + *device;
  return text;
}

}  // namespace tolva::SyncUI
