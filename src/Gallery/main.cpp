// tolva-gallery: lists the registered screens, or renders one with sample
// data to a PNG file without a display.
#include "Gallery/GalleryError.hpp"
#include "Gallery/GalleryOptions.hpp"
#include "Gallery/ScreenCatalog.hpp"
#include "Gallery/ScreenHost.hpp"

#include <QGuiApplication>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  using namespace tolva::Gallery;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  GalleryOptions options;
  try {
    options = parseGalleryOptions(arguments);
  } catch (const GalleryError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
  if (options.list) {
    for (const auto& screen : allScreens()) std::printf("%s\n", screen.name.toUtf8().constData());
    return 0;
  }

  // Rendering never needs a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  try {
    ScreenHost host;
    host.show(screenNamed(QString::fromStdString(options.screen)),
              {options.appearance, QSize(options.width, options.height), true, false});
    const auto image = host.render();
    if (!image.save(QString::fromStdString(options.output), "PNG")) {
      std::fprintf(stderr, "Could not write the image to %s.\n", options.output.c_str());
      return 1;
    }
  } catch (const GalleryError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::printf("%s\n", options.output.c_str());
  return 0;
}
