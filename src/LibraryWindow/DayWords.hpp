#pragma once
#include "LibraryUI/LibraryFormat.hpp"
#include "TolvaCore/Calendar.hpp"
#include "TolvaCore/Date.hpp"

#include <string>

// The day a recording row names, chosen in the user's calendar and time
// zone, and its words. Pure functions; safe from any thread.
namespace tolva::LibraryWindow::DayWords {

// Today for the day of `now` (or a count that cannot be worked out),
// yesterday one day before, the weekday two to six days before, else the
// date, with the year when it lies in another year than `now`. A day after
// today is shown by its date.
LibraryUI::ListDay listDay(TolvaCore::Date date, TolvaCore::Date now, const TolvaCore::Calendar& calendar);

// "Today", "Yesterday", the abbreviated weekday, day and abbreviated month,
// or day, abbreviated month and year, in `locale` ("en", "de-CH").
std::string text(const LibraryUI::ListDay& day, const std::string& locale, const TolvaCore::Calendar& calendar);

}  // namespace tolva::LibraryWindow::DayWords
