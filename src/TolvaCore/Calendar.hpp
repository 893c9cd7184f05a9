#pragma once
// Calendar arithmetic in a time zone, over ICU. A `Calendar` is a small value
// (calendar system and time zone); every operation works on its own copy of
// the ICU calendar, so one `Calendar` may be used from several threads.
#include "TolvaCore/Date.hpp"

#include <unicode/uversion.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

namespace tolva::TolvaCore {

enum class CalendarComponent { year, month, day };

// A local date and time of day in a calendar; months and days count from 1.
struct DateComponents {
  std::int32_t year = 1;
  std::int32_t month = 1;
  std::int32_t day = 1;
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;

  bool operator==(const DateComponents&) const = default;
};

class Calendar {
 public:
  // The Gregorian calendar in an IANA time zone ("Europe/Berlin"). Throws
  // std::invalid_argument for a zone the time zone data does not know.
  static Calendar gregorian(std::string_view timeZoneID);
  // The user's calendar: the calendar system of the user's locale, in the
  // system's time zone.
  static Calendar current();

  std::string timeZoneID() const;

  // `date` plus `value` of `component` (negative goes back, zero gives `date`).
  // Larger components carry over; the local time of day stays, so a day
  // across a daylight-saving change is not 86,400 seconds, and a day of the
  // month that the target month lacks becomes its last day (29 February plus
  // a year is 28 February). None when the calendar cannot form the result.
  std::optional<Date> adding(CalendarComponent component, std::int64_t value, Date date) const;

  // The moment of a local date and time; none for components out of range
  // (month 13, 30 February) and for a local time that a daylight-saving
  // change skips. A local time it repeats gives the later of its two moments.
  std::optional<Date> date(const DateComponents& components) const;
  // The local date and time of a moment, to the whole second.
  DateComponents components(Date date) const;

 private:
  explicit Calendar(std::shared_ptr<const icu::Calendar> prototype) : prototype_(std::move(prototype)) {}
  std::unique_ptr<icu::Calendar> working() const;

  std::shared_ptr<const icu::Calendar> prototype_;
};

}  // namespace tolva::TolvaCore
