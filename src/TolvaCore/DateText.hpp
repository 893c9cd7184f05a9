#pragma once
#include "TolvaCore/Calendar.hpp"
#include "TolvaCore/Date.hpp"

#include <string>

namespace tolva::TolvaCore {

// `moment` written by an ICU skeleton ("EEE", "jmm", "yMMMd") in `locale`
// and the calendar's time zone; empty when ICU cannot form it.
std::string dateText(Date moment, const char* skeleton, const std::string& locale, const Calendar& calendar);

}  // namespace tolva::TolvaCore
