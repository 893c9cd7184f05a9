#pragma once
#include "TolvaUI/Color.hpp"

#include <span>
#include <string_view>

namespace tolva::TolvaUI {

struct NamedColor {
  std::string_view name;  // the colour's name in code, as the palette screen lists it
  Color color;
  bool operator==(const NamedColor&) const = default;
};

// Every colour of the light palette and of the night palette, in the order
// the palette declares them.
std::span<const NamedColor> lightPalette();
std::span<const NamedColor> nightPalette();

}  // namespace tolva::TolvaUI
