#include "LibraryWindow/DayWords.hpp"

#include "LibraryUI/LibraryStrings.hpp"
#include "TolvaCore/DateText.hpp"

#include <cmath>
#include <optional>

namespace tolva::LibraryWindow::DayWords {

namespace {

using LibraryUI::ListDay;
using TolvaCore::Calendar;
using TolvaCore::Date;
using TolvaCore::dateText;

std::optional<Date> startOfDay(Date date, const Calendar& calendar) {
  auto parts = calendar.components(date);
  parts.hour = parts.minute = parts.second = 0;
  return calendar.date(parts);
}

// Whole calendar days from the day of `from` to the day of `to`; none when
// either day cannot be formed.
std::optional<long> daysBetween(Date from, Date to, const Calendar& calendar) {
  const auto first = startOfDay(from, calendar);
  const auto second = startOfDay(to, calendar);
  if (!first || !second) return std::nullopt;
  // A day across a daylight-saving change is 23 or 25 hours long.
  return std::lround(second->secondsSince(*first) / 86400.0);
}

std::string languageOf(const std::string& locale) { return locale.substr(0, locale.find_first_of("-_")); }

}  // namespace

ListDay listDay(Date date, Date now, const Calendar& calendar) {
  const auto days = daysBetween(date, now, calendar);
  if (!days || *days == 0) return {ListDay::Today{}};
  if (*days == 1) return {ListDay::Yesterday{}};
  if (*days >= 2 && *days <= 6) return {ListDay::Weekday{date}};
  return {ListDay::OnDate{date, calendar.components(date).year != calendar.components(now).year}};
}

std::string text(const ListDay& day, const std::string& locale, const Calendar& calendar) {
  const auto language = languageOf(locale);
  if (std::holds_alternative<ListDay::Today>(day.value)) return LibraryUI::localized("Today", language);
  if (std::holds_alternative<ListDay::Yesterday>(day.value)) return LibraryUI::localized("Yesterday", language);
  if (const auto* weekday = std::get_if<ListDay::Weekday>(&day.value))
    return dateText(weekday->date, "EEE", locale, calendar);
  const auto& onDate = std::get<ListDay::OnDate>(day.value);
  return dateText(onDate.date, onDate.showsYear ? "yMMMd" : "MMMd", locale, calendar);
}

}  // namespace tolva::LibraryWindow::DayWords
