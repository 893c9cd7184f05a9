#include "TolvaUI/ControlLooks.hpp"

#include "TolvaUI/Motion.hpp"
#include "TolvaUI/Theme.hpp"

namespace tolva::TolvaUI {

StepperLook stepperLook(std::int64_t value, std::int64_t lower, std::int64_t upper) {
  StepperLook look;
  look.canStepFewer = value > lower;
  look.canStepMore = value < upper;
  look.fewerSymbol = look.canStepFewer ? Theme::accent : Theme::outline;
  look.moreSymbol = look.canStepMore ? Theme::accent : Theme::outline;
  return look;
}

ChipLook chipLook(bool isSelected) {
  constexpr Color white{255, 255, 255};
  if (isSelected) return {true, white, Theme::text, Theme::text};
  return {false, Theme::text, Theme::surface, Theme::outline};
}

NoteLook noteLook(NoteTone tone) {
  switch (tone) {
    case NoteTone::calm: return {Theme::accentText, Theme::accentFill};
    case NoteTone::caution: return {Theme::cautionText, Theme::cautionFill};
  }
  return {Theme::accentText, Theme::accentFill};
}

PressLook pressLook(ButtonStyle style, bool isPressed) {
  const double scale = isPressed ? Motion::pressedScale : 1;
  switch (style) {
    case ButtonStyle::row: return {1, 1, 1, 0, isPressed};
    case ButtonStyle::card: return {scale, isPressed ? 0.85 : 1, 1, 0, false};
    case ButtonStyle::primary: return {scale, 1, isPressed ? 0.88 : 1, isPressed ? 0.1 : 0.22, false};
    case ButtonStyle::secondary: return {scale, 1, isPressed ? 0.7 : 1, 0, false};
  }
  return {};
}

double valueRowMinimumHeight(bool hasSubtitle) { return hasSubtitle ? 62 : 50; }

}  // namespace tolva::TolvaUI
