#include "Gallery/ScreenHost.hpp"

#include "Gallery/GalleryError.hpp"
#include "TolvaUI/Quick/Environment.hpp"
#include "TolvaUI/Quick/MotionObject.hpp"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace tolva::Gallery {

struct ScreenHost::Shown {
  std::unique_ptr<QObject> samples;
  std::unique_ptr<QQuickItem> item;
};

namespace {

// What a dark desktop hands to applications; a light one gives Qt's default.
QPalette desktopPalette(Appearance appearance) {
  if (appearance == Appearance::light) return QPalette();
  QPalette dark(QColor(53, 53, 53), QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  return dark;
}

void waitUntil(const std::function<bool()>& done) {
  QDeadlineTimer deadline(5000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

ScreenHost::ScreenHost() {
  // The software renderer draws the same pixels with or without a GPU.
  if (QQuickWindow::graphicsApi() != QSGRendererInterface::Software)
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  window_ = std::make_unique<QQuickWindow>();
}

ScreenHost::~ScreenHost() = default;

void ScreenHost::show(const TolvaUI::GalleryScreen& screen, const ShowOptions& options) {
  shown_.reset();
  QGuiApplication::setPalette(desktopPalette(options.appearance));
  window_->setColor(QGuiApplication::palette().color(QPalette::Window));

  const int motionType = qmlTypeId("Tolva.TolvaUI", 1, 0, "Motion");
  if (auto* motion = engine_.singletonInstance<TolvaUI::MotionObject*>(motionType))
    motion->setReduceMotion(options.reduceMotion);

  QQmlComponent component(&engine_);
  component.setData(QStringLiteral("import %1\n%2 {}\n").arg(screen.module, screen.component).toUtf8(), QUrl());
  if (component.isError())
    throw GalleryError(GalleryError::Case::loadFailed, component.errorString().toStdString());

  auto shown = std::make_unique<Shown>();
  shown->samples = std::make_unique<QObject>();
  const QVariantMap properties = screen.sample ? screen.sample(shown->samples.get()) : QVariantMap();

  QObject* made = component.beginCreate(engine_.rootContext());
  auto* item = qobject_cast<QQuickItem*>(made);
  if (!item) {
    delete made;
    throw GalleryError(GalleryError::Case::loadFailed, component.errorString().toStdString());
  }
  shown->item.reset(item);
  component.setInitialProperties(item, properties);
  qobject_cast<TolvaUI::Environment*>(qmlAttachedPropertiesObject<TolvaUI::Environment>(item, true))
      ->setDrawsWithoutMotion(options.drawsWithoutMotion);
  item->setParentItem(window_->contentItem());
  item->setSize(options.size);
  component.completeCreate();
  if (component.isError())
    throw GalleryError(GalleryError::Case::loadFailed, component.errorString().toStdString());
  shown_ = std::move(shown);

  window_->resize(options.size);
  window_->show();
  waitUntil([this] { return window_->isExposed(); });
}

QImage ScreenHost::render() {
  // Let bindings, layouts and painted items settle before the frame is taken.
  QCoreApplication::processEvents();
  return window_->grabWindow();
}

QQuickWindow& ScreenHost::window() { return *window_; }

QQuickItem& ScreenHost::root() {
  if (!shown_) throw GalleryError(GalleryError::Case::loadFailed, "No screen is shown.");
  return *shown_->item;
}

QQmlEngine& ScreenHost::engine() { return engine_; }

}  // namespace tolva::Gallery
