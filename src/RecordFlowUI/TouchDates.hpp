#pragma once
#include "TolvaCore/Calendar.hpp"
#include "TolvaCore/Date.hpp"

#include <string>

// Dates as the touch screens write them, in a locale and a calendar's zone.
namespace tolva::RecordFlowUI::TouchDates {

enum class Style {
  numericDate,      // abbreviated weekday, then day, month and year as numbers
  numericDateTime,  // day, month and year as numbers, then hour and minute
  numericDay,       // day, month and year as numbers
  weekdayTime,      // abbreviated weekday, hour and minute
};

std::string text(TolvaCore::Date moment, Style style, const std::string& locale = "en_GB",
                 const TolvaCore::Calendar& calendar = TolvaCore::Calendar::current());

}  // namespace tolva::RecordFlowUI::TouchDates
