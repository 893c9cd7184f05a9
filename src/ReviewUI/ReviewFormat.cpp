#include "ReviewUI/ReviewFormat.hpp"

#include "ReviewUI/ReviewStrings.hpp"

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace tolva::ReviewUI::ReviewFormat {

namespace {

std::int64_t roundedWholeSeconds(double seconds) {
  return std::isnan(seconds) || seconds < 0 ? 0 : static_cast<std::int64_t>(std::round(seconds));
}

std::string clock(std::int64_t total, ClockPattern pattern) {
  char text[64];
  const auto h = total / 3600, m = (total / 60) % 60, s = total % 60;
  switch (pattern) {
    case ClockPattern::hoursMinutesSeconds: std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", (long long)h, (long long)m, (long long)s); break;
    case ClockPattern::paddedMinutesSeconds: std::snprintf(text, sizeof text, "%02lld:%02lld", (long long)(total / 60), (long long)s); break;
    case ClockPattern::minutesSeconds: std::snprintf(text, sizeof text, "%lld:%02lld", (long long)(total / 60), (long long)s); break;
  }
  return text;
}

// Units joined in the locale's own words, zero units left out (a zero
// length keeps its smallest unit).
std::string measures(std::int64_t hours, std::int64_t minutes, std::int64_t seconds, bool withSeconds, UMeasureFormatWidth width,
                     std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale where(std::string(locale).c_str());
  icu::MeasureFormat format(where, width, status);
  std::vector<icu::Measure> parts;
  const auto add = [&](std::int64_t value, icu::MeasureUnit* unit) {
    parts.emplace_back(icu::Formattable(static_cast<int64_t>(value)), unit, status);
  };
  if (hours > 0) add(hours, icu::MeasureUnit::createHour(status));
  if (minutes > 0) add(minutes, icu::MeasureUnit::createMinute(status));
  if (withSeconds && seconds > 0) add(seconds, icu::MeasureUnit::createSecond(status));
  if (parts.empty()) add(0, withSeconds ? icu::MeasureUnit::createSecond(status) : icu::MeasureUnit::createMinute(status));
  icu::UnicodeString out;
  icu::FieldPosition position;
  format.formatMeasures(parts.data(), static_cast<int32_t>(parts.size()), out, position, status);
  std::string text;
  out.toUTF8String(text);
  return text;
}

struct Concern {
  std::string_view label, explanation;
};

Concern concern(TolvaCore::SegmentFlag flag) {
  using F = TolvaCore::SegmentFlag;
  switch (flag) {
    case F::overlappedSpeech: return {"Overlapping speech", "Two people spoke at once here, so words may be missing."};
    case F::lowConfidence: return {"Low confidence", "The recognizer was unsure of this part. Listen and correct it."};
    case F::forcedSeam: return {"Cut mid-speech", "The recording was cut here without a pause, so a word may be broken or repeated."};
    case F::uncertainSpeaker: return {"Speaker uncertain", "It was hard to tell who is speaking here. Check the speaker."};
    case F::weakSignal: return {"Sounds faint", "The voice was faint here, so words may be wrong or missing."};
  }
  return {"", ""};
}

}  // namespace

ClockPattern clockStyle(double seconds) {
  return seconds >= 3600 ? ClockPattern::hoursMinutesSeconds : ClockPattern::paddedMinutesSeconds;
}

std::string clockText(double seconds, std::string_view) { return clock(duration(seconds), clockStyle(seconds)); }

ClockPattern positionClockStyle(double seconds) {
  return std::round(seconds) >= 3600 ? ClockPattern::hoursMinutesSeconds : ClockPattern::minutesSeconds;
}

std::string positionText(double seconds, std::string_view) {
  return clock(roundedWholeSeconds(seconds), positionClockStyle(seconds));
}

std::int64_t duration(double seconds) {
  return std::isnan(seconds) || seconds < 0 ? 0 : static_cast<std::int64_t>(std::floor(seconds));
}

std::string durationText(double seconds, std::string_view locale) {
  const auto whole = roundedWholeSeconds(seconds);
  if (whole < 60) return measures(0, 0, whole, true, UMEASFMT_WIDTH_SHORT, locale);
  const auto minutes = static_cast<std::int64_t>(std::round(static_cast<double>(whole) / 60.0));
  return measures(minutes / 60, minutes % 60, 0, false, UMEASFMT_WIDTH_SHORT, locale);
}

std::string spokenDurationText(double seconds, std::string_view locale) {
  const auto whole = duration(seconds);
  return measures(whole / 3600, (whole / 60) % 60, whole % 60, true, UMEASFMT_WIDTH_WIDE, locale);
}

std::string concernLabel(TolvaCore::SegmentFlag flag, std::string_view language) {
  return localized(concern(flag).label, language);
}

std::string concernExplanation(TolvaCore::SegmentFlag flag, std::string_view language) {
  return localized(concern(flag).explanation, language);
}

}  // namespace tolva::ReviewUI::ReviewFormat
