#pragma once
#include "TolvaUI/Color.hpp"

#include <cstdint>

namespace tolva::TolvaUI {

// What the shared controls draw in each of their states. The views only bind
// to these; every state rule lives here.

// The fewer and more buttons of a count stepper. A button can step while the
// value lies on the near side of its bound; its symbol colour follows only
// that bound test, and a button that cannot step is disabled.
struct StepperLook {
  bool canStepFewer = false;
  bool canStepMore = false;
  Color fewerSymbol;
  Color moreSymbol;
  bool operator==(const StepperLook&) const = default;
};
StepperLook stepperLook(std::int64_t value, std::int64_t lower, std::int64_t upper);

struct ChipLook {
  bool mediumWeight = false;
  Color text, fill, border;
  bool operator==(const ChipLook&) const = default;
};
ChipLook chipLook(bool isSelected);

enum class NoteTone { calm, caution };
struct NoteLook {
  Color symbol, background;
  bool operator==(const NoteLook&) const = default;
};
NoteLook noteLook(NoteTone tone);

enum class ButtonStyle { row, card, primary, secondary };

// A button style's look while pressed or not. None of the styles has a
// disabled look: a disabled button keeps these colours and only stops
// responding, so the look depends on the pressed state alone.
struct PressLook {
  double scale = 1;
  double opacity = 1;         // of the whole button
  double groundOpacity = 1;   // of the background shape
  double shadowOpacity = 0;   // of the background's shadow colour
  bool showsPressFill = false;  // the row style's fill behind the label
  bool operator==(const PressLook&) const = default;
};
PressLook pressLook(ButtonStyle style, bool isPressed);

// Points: a value row is at least this tall, more with a tall trailing view.
double valueRowMinimumHeight(bool hasSubtitle);

}  // namespace tolva::TolvaUI
