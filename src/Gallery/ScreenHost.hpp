#pragma once
#include "Gallery/GalleryOptions.hpp"
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <QImage>
#include <QQmlEngine>
#include <QSize>

#include <memory>

class QQuickItem;
class QQuickWindow;

namespace tolva::Gallery {

struct ShowOptions {
  Appearance appearance = Appearance::light;
  QSize size{1180, 760};
  // Still every view (arrivals, springs) so the first frame is the final one.
  bool drawsWithoutMotion = true;
  // The reduce-motion setting the screen sees, fixed so renders repeat.
  bool reduceMotion = false;
};

// Shows one screen at a time in an offscreen window drawn by the software
// renderer, so it runs without a display or GPU. Needs a QGuiApplication and
// must live on the main thread; make it before any other Qt Quick window.
class ScreenHost {
 public:
  ScreenHost();
  ~ScreenHost();
  ScreenHost(const ScreenHost&) = delete;
  ScreenHost& operator=(const ScreenHost&) = delete;

  // Replaces the shown screen with `screen` and its sample data. Throws
  // GalleryError::loadFailed with the QML errors when it cannot be made.
  void show(const TolvaUI::GalleryScreen& screen, const ShowOptions& options = {});

  // The screen as drawn now, at the window's size.
  QImage render();

  QQuickWindow& window();
  QQuickItem& root();  // the shown screen; valid after show()
  QQmlEngine& engine();

 private:
  struct Shown;
  QQmlEngine engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<Shown> shown_;
};

}  // namespace tolva::Gallery
