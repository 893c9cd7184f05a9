#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/RecordingMode.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// The small formatting rules the library screens share. Pure functions of
// their inputs and the locale; safe from any thread.
namespace tolva::LibraryUI::LibraryFormat {

// "Session", "Meeting", "Lecture", "Conversation", in `language`.
std::string libraryTitle(TolvaCore::RecordingMode mode, std::string_view language = "en");

// Whole seconds, halves away from zero; negative and non-finite counts give 0.
std::int64_t wholeSecondsDuration(double seconds);

// A whole-second length in hours and minutes with abbreviated units, zero
// units left out ("1 hr, 5 min"); under a minute in seconds ("45 sec").
std::string durationListText(std::int64_t wholeSeconds, std::string_view locale = "en");

// Exactly `minutes` in hours and minutes with full unit names, zero units
// left out ("1 hour, 5 minutes").
std::string fullMinutesText(std::int64_t minutes, std::string_view locale = "en");

}  // namespace tolva::LibraryUI::LibraryFormat

namespace tolva::LibraryUI::PlayerClock {

// The player bar's clock: "%02d:%02d" below an hour, "%d:%02d:%02d" from an
// hour on, the count cut to whole seconds; negative and non-finite counts
// read "00:00". ASCII digits in every locale.
std::string text(double seconds);

}  // namespace tolva::LibraryUI::PlayerClock

namespace tolva::LibraryUI {

// A recording's day label relative to a reference time.
struct ListDay {
  struct Today {
    bool operator==(const Today&) const = default;
  };
  struct Yesterday {
    bool operator==(const Yesterday&) const = default;
  };
  // Two to six days before the reference day: shown by its weekday.
  struct Weekday {
    TolvaCore::Date date;
    bool operator==(const Weekday&) const = default;
  };
  // Any other day, with the year when the two days lie in different years.
  struct OnDate {
    TolvaCore::Date date;
    bool showsYear = false;
    bool operator==(const OnDate&) const = default;
  };
  std::variant<Today, Yesterday, Weekday, OnDate> value;
  bool operator==(const ListDay&) const = default;
};

}  // namespace tolva::LibraryUI
