#pragma once
// When kept content falls due. Neither calculation reads the current time:
// the caller compares the date it gets with its own clock. Periods are used
// as given (no least or greatest number): bounds belong to the settings that
// supply them. Safe from any thread.
#include "TolvaCore/Calendar.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/RetentionDefaults.hpp"

#include <cstdint>
#include <optional>

namespace tolva::TolvaCore::RetentionCalculator {

// When a session's sound falls due: `days` calendar days after its
// verification, at the same local time. None when the session is not
// verified or the calendar cannot form that date.
std::optional<Date> audioDeletionDate(std::optional<Date> verifiedAt, std::int64_t days, const Calendar& calendar);

// When transcripts counted from `from` fall due: `defaults.transcriptYears`
// calendar years later (29 February moves to 28 February in a common year).
// When the calendar cannot form that date: for a period reaching past the
// calendar's end, a date after every real date (infinity), so an over-long
// period never deletes anything early; for any other period, `from` itself.
Date transcriptDeletionDate(Date from, const RetentionDefaults& defaults, const Calendar& calendar);

}  // namespace tolva::TolvaCore::RetentionCalculator
