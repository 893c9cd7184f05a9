#include "TolvaUI/PaletteTable.hpp"

#include "TolvaUI/Theme.hpp"

#include <array>

namespace tolva::TolvaUI {

std::span<const NamedColor> lightPalette() {
  static constexpr std::array<NamedColor, 16> colors = {{
      {"background", Theme::background},   {"surface", Theme::surface},
      {"text", Theme::text},               {"secondaryText", Theme::secondaryText},
      {"hairline", Theme::hairline},       {"outline", Theme::outline},
      {"fill", Theme::fill},               {"accent", Theme::accent},
      {"accentText", Theme::accentText},   {"accentFill", Theme::accentFill},
      {"cautionMark", Theme::cautionMark}, {"cautionText", Theme::cautionText},
      {"cautionFill", Theme::cautionFill}, {"danger", Theme::danger},
      {"shadow", Theme::shadow},           {"softShadow", Theme::softShadow},
  }};
  return colors;
}

std::span<const NamedColor> nightPalette() {
  namespace N = Theme::Night;
  static constexpr std::array<NamedColor, 14> colors = {{
      {"background", N::background},   {"surface", N::surface},         {"hairline", N::hairline},
      {"outline", N::outline},         {"text", N::text},               {"secondaryText", N::secondaryText},
      {"fill", N::fill},               {"accent", N::accent},           {"accentText", N::accentText},
      {"danger", N::danger},           {"dangerText", N::dangerText},   {"cautionFill", N::cautionFill},
      {"cautionOutline", N::cautionOutline}, {"cautionText", N::cautionText},
  }};
  return colors;
}

}  // namespace tolva::TolvaUI
