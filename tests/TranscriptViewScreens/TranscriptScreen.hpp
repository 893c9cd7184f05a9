#pragma once
#include "TolvaUI/Screens/GalleryScreen.hpp"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <memory>

namespace tolva::TranscriptView::Testing {

// One transcript screen shown offscreen with its sample data, found by the
// gallery name or given by the test, and driven by objectName. The test
// binary's main makes the application on the offscreen platform.
class Screen {
 public:
  explicit Screen(const QString& name);
  explicit Screen(const TolvaUI::GalleryScreen& screen);
  ~Screen();

  QQuickItem& item(const QString& objectName);
  bool has(const QString& objectName);
  QVariant property(const QString& objectName, const char* property);
  QString text(const QString& objectName);
  void click(const QString& objectName);
  QImage render();
  QQuickWindow& window() { return *window_; }
  QQuickItem& root() { return *root_; }
  QObject* sample() { return root_->property("sample").value<QObject*>(); }

 private:
  std::unique_ptr<QQuickWindow> window_;
  QQmlEngine engine_;
  std::unique_ptr<QObject> samples_;
  std::unique_ptr<QQuickItem> root_;
};

}  // namespace tolva::TranscriptView::Testing
