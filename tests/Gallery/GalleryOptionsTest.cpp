#include "Gallery/GalleryError.hpp"
#include "Gallery/GalleryOptions.hpp"

#include <gtest/gtest.h>

using namespace tolva::Gallery;

TEST(GalleryOptionsTest, ReadsAScreenRequest) {
  GalleryOptions expected;
  expected.screen = "design.controls";
  expected.appearance = Appearance::dark;
  expected.width = 800;
  expected.height = 600;
  expected.output = "out.png";
  EXPECT_EQ(parseGalleryOptions({"design.controls", "--appearance", "dark", "--size", "800x600", "--output", "out.png"}),
            expected);
  EXPECT_TRUE(parseGalleryOptions({"--list"}).list);
  // Light at the main window's size unless asked otherwise.
  const auto plain = parseGalleryOptions({"design.logo", "--output", "a.png"});
  EXPECT_EQ(plain.appearance, Appearance::light);
  EXPECT_EQ(plain.width, 1180);
  EXPECT_EQ(plain.height, 760);
}

TEST(GalleryOptionsTest, RefusesWhatItCannotDo) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"design.logo"},
      {"design.logo", "--output"},
      {"design.logo", "--output", "a.png", "--appearance", "dim"},
      {"design.logo", "--output", "a.png", "--size", "800"},
      {"design.logo", "--output", "a.png", "--size", "0x600"},
      {"design.logo", "--output", "a.png", "--size", "800x60000"},
      {"design.logo", "--output", "a.png", "--size", "80ax600"},
      {"design.logo", "design.palette", "--output", "a.png"},
      {"design.logo", "--output", "a.png", "--scale", "2"},
  };
  for (const auto& arguments : bad) {
    try {
      parseGalleryOptions(arguments);
      ADD_FAILURE() << "accepted " << testing::PrintToString(arguments);
    } catch (const GalleryError& error) {
      EXPECT_EQ(error.which, GalleryError::Case::badOption);
    }
  }
}
