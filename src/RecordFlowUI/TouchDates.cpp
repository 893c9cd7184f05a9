#include "RecordFlowUI/TouchDates.hpp"

#include "TolvaCore/DateText.hpp"

namespace tolva::RecordFlowUI::TouchDates {

namespace {

const char* skeleton(Style style) {
  switch (style) {
    case Style::numericDate: return "EEEdMMyyyy";
    case Style::numericDateTime: return "dMMyyyyjmm";
    case Style::numericDay: return "dMMyyyy";
    case Style::weekdayTime: return "EEEjmm";
  }
  return "dMMyyyy";
}

}  // namespace

std::string text(TolvaCore::Date moment, Style style, const std::string& locale, const TolvaCore::Calendar& calendar) {
  return TolvaCore::dateText(moment, skeleton(style), locale, calendar);
}

}  // namespace tolva::RecordFlowUI::TouchDates
