#include "LibraryUI/LibraryFormat.hpp"

#include "LibraryUI/LibraryStrings.hpp"
#include "ReviewUI/ReviewFormat.hpp"

#include <cmath>

namespace tolva::LibraryUI::LibraryFormat {

std::string libraryTitle(TolvaCore::RecordingMode mode, std::string_view language) {
  using enum TolvaCore::RecordingMode;
  switch (mode) {
    case session: return localized("Session", language);
    case meeting: return localized("Meeting", language);
    case lecture: return localized("Lecture", language);
    case conversation: return localized("Conversation", language);
  }
  return {};
}

std::int64_t wholeSecondsDuration(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) return 0;
  return static_cast<std::int64_t>(std::round(seconds));
}

// The review screens already word lengths this way.
std::string durationListText(std::int64_t wholeSeconds, std::string_view locale) {
  return ReviewUI::ReviewFormat::durationText(static_cast<double>(wholeSeconds), locale);
}

std::string fullMinutesText(std::int64_t minutes, std::string_view locale) {
  return ReviewUI::ReviewFormat::spokenDurationText(static_cast<double>(minutes) * 60.0, locale);
}

}  // namespace tolva::LibraryUI::LibraryFormat

namespace tolva::LibraryUI::PlayerClock {

std::string text(double seconds) {
  return ReviewUI::ReviewFormat::clockText(std::isfinite(seconds) && seconds > 0 ? seconds : 0.0);
}

}  // namespace tolva::LibraryUI::PlayerClock
