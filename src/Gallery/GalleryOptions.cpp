#include "Gallery/GalleryOptions.hpp"

#include "Gallery/GalleryError.hpp"

#include <charconv>

namespace tolva::Gallery {

namespace {

[[noreturn]] void bad(const std::string& sentence) { throw GalleryError(GalleryError::Case::badOption, sentence); }

int dimension(std::string_view text, const std::string& whole) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 8192)
    bad("The size \"" + whole + "\" is not WIDTHxHEIGHT with each between 1 and 8192.");
  return value;
}

}  // namespace

GalleryOptions parseGalleryOptions(const std::vector<std::string>& arguments) {
  GalleryOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const auto& argument = arguments[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) bad("The option " + argument + " needs a value.");
      return arguments[++i];
    };
    if (argument == "--list") {
      options.list = true;
    } else if (argument == "--appearance") {
      const auto& name = value();
      if (name == "light") options.appearance = Appearance::light;
      else if (name == "dark") options.appearance = Appearance::dark;
      else bad("The appearance \"" + name + "\" is neither light nor dark.");
    } else if (argument == "--size") {
      const auto& size = value();
      const auto x = size.find('x');
      if (x == std::string::npos) bad("The size \"" + size + "\" is not WIDTHxHEIGHT.");
      options.width = dimension(std::string_view(size).substr(0, x), size);
      options.height = dimension(std::string_view(size).substr(x + 1), size);
    } else if (argument == "--output") {
      options.output = value();
    } else if (argument.starts_with("-")) {
      bad("The option " + argument + " is unknown.");
    } else if (options.screen.empty()) {
      options.screen = argument;
    } else {
      bad("Only one screen can be shown at a time.");
    }
  }
  if (!options.list && options.screen.empty()) bad("Name a screen, or ask for --list.");
  if (!options.list && options.output.empty()) bad("Give the image file with --output.");
  return options;
}

}  // namespace tolva::Gallery
