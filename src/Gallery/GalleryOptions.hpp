#pragma once
#include <string>
#include <vector>

namespace tolva::Gallery {

// The desktop appearance a screen is shown under. The design system's
// colours do not follow it; stock controls and the window do.
enum class Appearance { light, dark };

// What the command line asks for:
//   tolva-gallery --list
//   tolva-gallery <name> [--appearance light|dark] [--size WxH] --output file.png
struct GalleryOptions {
  bool list = false;
  std::string screen;
  Appearance appearance = Appearance::light;
  int width = 1180;
  int height = 760;
  std::string output;
  bool operator==(const GalleryOptions&) const = default;
};

// Reads the arguments after the program name. Throws GalleryError::badOption
// with a sentence naming what is wrong.
GalleryOptions parseGalleryOptions(const std::vector<std::string>& arguments);

}  // namespace tolva::Gallery
