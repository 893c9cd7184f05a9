#include "TolvaUI/PaletteTable.hpp"
#include "TolvaUI/Theme.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace tolva::TolvaUI;

namespace {
std::map<std::string, Color> byName(std::span<const NamedColor> palette) {
  std::map<std::string, Color> colors;
  for (const auto& [name, color] : palette) EXPECT_TRUE(colors.emplace(std::string(name), color).second) << name;
  return colors;
}
}  // namespace

TEST(PaletteTest, LightPaletteHoldsEveryColourOfTheTable) {
  const std::map<std::string, Color> expected = {
      {"background", {244, 245, 247}}, {"surface", {255, 255, 255}},      {"text", {23, 28, 38}},
      {"secondaryText", {84, 91, 105}}, {"hairline", {224, 227, 232}},    {"outline", {200, 205, 214}},
      {"fill", {232, 234, 238}},        {"accent", {33, 64, 122}},         {"accentText", {23, 47, 92}},
      {"accentFill", {228, 234, 245}},  {"cautionMark", {180, 105, 14}},   {"cautionText", {122, 66, 0}},
      {"cautionFill", {252, 239, 217}}, {"danger", {140, 29, 24}},         {"shadow", {27, 42, 74, 0.07}},
      {"softShadow", {27, 42, 74, 0.06}}};
  EXPECT_EQ(byName(lightPalette()), expected);
}

TEST(PaletteTest, NightPaletteIsOpaqueAndDarkerThanTheLight) {
  const std::map<std::string, Color> expected = {
      {"background", {14, 18, 24}},      {"surface", {23, 28, 37}},        {"hairline", {43, 51, 64}},
      {"outline", {57, 67, 83}},         {"text", {230, 233, 238}},        {"secondaryText", {163, 170, 182}},
      {"fill", {37, 44, 56}},            {"accent", {127, 168, 224}},      {"accentText", {169, 196, 240}},
      {"danger", {229, 96, 79}},         {"dangerText", {255, 180, 168}},  {"cautionFill", {42, 33, 18}},
      {"cautionOutline", {74, 58, 28}},  {"cautionText", {242, 217, 168}}};
  const auto night = byName(nightPalette());
  EXPECT_EQ(night, expected);
  for (const auto& [name, color] : night) EXPECT_EQ(color.opacity, 1) << name;
  // A screen is dark only by choosing the night palette: its ground is dark,
  // its text light, the reverse of the ordinary screens.
  EXPECT_LT(night.at("background").red, Theme::background.red);
  EXPECT_GT(night.at("text").red, Theme::text.red);
}
