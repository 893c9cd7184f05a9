#include "TolvaCore/RetentionCalculator.hpp"

#include <limits>

namespace tolva::TolvaCore::RetentionCalculator {

std::optional<Date> audioDeletionDate(std::optional<Date> verifiedAt, std::int64_t days, const Calendar& calendar) {
  if (!verifiedAt) return std::nullopt;
  return calendar.adding(CalendarComponent::day, days, *verifiedAt);
}

Date transcriptDeletionDate(Date from, const RetentionDefaults& defaults, const Calendar& calendar) {
  if (auto due = calendar.adding(CalendarComponent::year, defaults.transcriptYears, from)) return *due;
  // Falling back to `from` here would make a very long period delete transcripts at once.
  if (defaults.transcriptYears > 0) return Date{std::numeric_limits<double>::infinity()};
  return from;
}

}  // namespace tolva::TolvaCore::RetentionCalculator
