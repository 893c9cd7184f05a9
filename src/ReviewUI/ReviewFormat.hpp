#pragma once
#include "TolvaCore/SegmentFlag.hpp"

#include <cstdint>
#include <string>
#include <string_view>

// Times, lengths and concerns as the review screens write them.
namespace tolva::ReviewUI::ReviewFormat {

enum class ClockPattern { hoursMinutesSeconds, minutesSeconds, paddedMinutesSeconds };

// A length: hours-minutes-seconds from an hour on, else minutes padded to two
// digits; cut to whole seconds ("59:59", "01:05").
ClockPattern clockStyle(double seconds);
std::string clockText(double seconds, std::string_view locale = "en");

// A playback position: rounded to whole seconds, minutes unpadded ("1:06").
ClockPattern positionClockStyle(double seconds);
std::string positionText(double seconds, std::string_view locale = "en");

// Whole seconds, negative and NaN lengths as 0.
std::int64_t duration(double seconds);
// "59 sec" under a minute, else rounded to minutes in hours and minutes
// ("2 min", "1 hr"), in the locale's words.
std::string durationText(double seconds, std::string_view locale = "en");
// Hours, minutes and seconds in full words, for what accessibility reads out.
std::string spokenDurationText(double seconds, std::string_view locale = "en");

std::string concernLabel(TolvaCore::SegmentFlag flag, std::string_view language = "en");
std::string concernExplanation(TolvaCore::SegmentFlag flag, std::string_view language = "en");

}  // namespace tolva::ReviewUI::ReviewFormat
