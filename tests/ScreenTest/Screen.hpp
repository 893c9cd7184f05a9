#pragma once
#include "Gallery/ScreenHost.hpp"

#include <QImage>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QQuickItem;

namespace tolva::ScreenTest {

// One registered screen, loaded by name into an offscreen window with its
// sample data, driven the way a user would: items are found by objectName
// (the accessibility identifiers), clicked and typed into with real mouse
// and key events, and read back through their properties and the drawn image.
// Makes the test binary's QGuiApplication on the offscreen platform on first
// use, so it runs without a display. Main thread only.
class Screen {
 public:
  explicit Screen(const QString& name, const Gallery::ShowOptions& options = {});
  // A screen made by the test itself, for sample data no registered screen has.
  explicit Screen(const TolvaUI::GalleryScreen& screen, const Gallery::ShowOptions& options = {});

  // The item with this objectName anywhere in the screen. A missing item
  // fails the test (fatal) with its name.
  QQuickItem& item(const QString& objectName);
  bool has(const QString& objectName);
  // The item exists and is drawn: it and every item above it are visible.
  bool isShown(const QString& objectName);
  QVariant property(const QString& objectName, const char* property);
  QString text(const QString& objectName);

  // Mouse events at the item's centre, in window coordinates.
  void click(const QString& objectName);
  void press(const QString& objectName);
  void release(const QString& objectName);
  // Gives the item keyboard focus and types `text` into the window.
  void type(const QString& objectName, const QString& text);

  // Runs events for `milliseconds` (animations, timers), then returns.
  void wait(int milliseconds);
  // Runs events until `done` answers true, for at most `milliseconds`;
  // answers what `done` last answered.
  bool waitFor(const std::function<bool()>& done, int milliseconds = 10'000);

  QImage render();
  // The whole pixels of the window's image that the item covers.
  QImage render(const QString& objectName);

  Gallery::ScreenHost& host() { return *host_; }
  // The sample object the screen was given as its "sample" property.
  QObject* sample();

 private:
  QPoint centre(const QString& objectName);
  std::unique_ptr<Gallery::ScreenHost> host_;
};

// The touch screens' sizes, on the light palette.
inline const Gallery::ShowOptions phone{Gallery::Appearance::light, {390, 844}};
inline const Gallery::ShowOptions smallPhone{Gallery::Appearance::light, {375, 667}};
inline const Gallery::ShowOptions tablet{Gallery::Appearance::light, {820, 1180}};

// True when every pixel of the image has the same colour (or it is empty).
bool isBlank(const QImage& image);
// How many pixels are within `tolerance` (per channel) of `color`.
int countPixels(const QImage& image, const QColor& color, int tolerance = 8);
// How many pixels of two images of one size differ by more than `tolerance`
// in any channel; every pixel when the sizes differ. A tolerance absorbs the
// edge smoothing of items placed at fractional positions.
int differingPixels(const QImage& a, const QImage& b, int tolerance = 8);

}  // namespace tolva::ScreenTest
