#pragma once
#include <cstdint>

namespace tolva::TolvaUI {

// A fixed sRGB colour: whole-number components 0 to 255 and an opacity.
struct Color {
  std::uint8_t red = 0, green = 0, blue = 0;
  double opacity = 1;
  bool operator==(const Color&) const = default;
};

}  // namespace tolva::TolvaUI
