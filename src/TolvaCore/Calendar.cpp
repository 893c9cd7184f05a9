#include "TolvaCore/Calendar.hpp"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tolva::TolvaCore {
namespace {

UCalendarDateFields field(CalendarComponent component) {
  switch (component) {
    case CalendarComponent::year: return UCAL_YEAR;
    case CalendarComponent::month: return UCAL_MONTH;
    case CalendarComponent::day: return UCAL_DAY_OF_MONTH;
  }
  throw std::logic_error("unknown calendar component");
}

}  // namespace

Calendar Calendar::gregorian(std::string_view timeZoneID) {
  const auto id = icu::UnicodeString::fromUTF8(icu::StringPiece(timeZoneID.data(), static_cast<std::int32_t>(timeZoneID.size())));
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
  // ICU answers an unknown id with the "Etc/Unknown" zone at UTC instead of failing.
  if (*zone == icu::TimeZone::getUnknown()) throw std::invalid_argument("unknown time zone: " + std::string(timeZoneID));
  UErrorCode status = U_ZERO_ERROR;
  auto calendar = std::make_shared<icu::GregorianCalendar>(zone.release(), icu::Locale::getRoot(), status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU calendar: ") + u_errorName(status));
  return Calendar(std::move(calendar));
}

Calendar Calendar::current() {
  UErrorCode status = U_ZERO_ERROR;
  std::shared_ptr<const icu::Calendar> calendar(icu::Calendar::createInstance(status));
  if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU calendar: ") + u_errorName(status));
  return Calendar(std::move(calendar));
}

std::string Calendar::timeZoneID() const {
  icu::UnicodeString id;
  prototype_->getTimeZone().getID(id);
  std::string text;
  id.toUTF8String(text);
  return text;
}

std::unique_ptr<icu::Calendar> Calendar::working() const {
  std::unique_ptr<icu::Calendar> calendar(prototype_->clone());
  if (!calendar) throw std::bad_alloc();
  // Strict fields: out-of-range components fail instead of rolling over.
  calendar->setLenient(false);
  return calendar;
}

std::optional<Date> Calendar::adding(CalendarComponent component, std::int64_t value, Date date) const {
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  // ICU keeps whole milliseconds; the fraction below is carried across unchanged.
  const double milliseconds = date.unixSeconds() * 1000.0;
  if (!std::isfinite(milliseconds)) return std::nullopt;
  const double whole = std::floor(milliseconds);
  auto calendar = working();
  calendar->setLenient(true);  // adding carries into larger components
  UErrorCode status = U_ZERO_ERROR;
  calendar->setTime(whole, status);
  calendar->add(field(component), static_cast<std::int32_t>(value), status);
  const double result = calendar->getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  // Past the end of its range ICU wraps around silently; a result that is
  // not `value` units away in this calendar is such a wrapped one.
  calendar->setTime(whole, status);
  const auto reached = calendar->fieldDifference(result, field(component), status);
  if (U_FAILURE(status) || reached != value) return std::nullopt;
  return Date::fromUnixSeconds((result + (milliseconds - whole)) / 1000.0);
}

std::optional<Date> Calendar::date(const DateComponents& components) const {
  auto calendar = working();
  calendar->clear();
  calendar->set(components.year, components.month - 1, components.day, components.hour, components.minute,
                components.second);
  UErrorCode status = U_ZERO_ERROR;
  const double milliseconds = calendar->getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return Date::fromUnixSeconds(milliseconds / 1000.0);
}

DateComponents Calendar::components(Date date) const {
  auto calendar = working();
  UErrorCode status = U_ZERO_ERROR;
  calendar->setTime(std::floor(date.unixSeconds() * 1000.0), status);
  DateComponents result;
  result.year = calendar->get(UCAL_YEAR, status);
  result.month = calendar->get(UCAL_MONTH, status) + 1;
  result.day = calendar->get(UCAL_DAY_OF_MONTH, status);
  result.hour = calendar->get(UCAL_HOUR_OF_DAY, status);
  result.minute = calendar->get(UCAL_MINUTE, status);
  result.second = calendar->get(UCAL_SECOND, status);
  if (U_FAILURE(status)) throw std::range_error(std::string("date outside the calendar: ") + u_errorName(status));
  return result;
}

}  // namespace tolva::TolvaCore
