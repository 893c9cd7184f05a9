#include "TranscriptViewScreens/TranscriptScreen.hpp"

#include "TranscriptView/Screens/TranscriptViewScreens.hpp"
#include "Support/EventLoop.hpp"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tolva_TolvaUIPlugin)
Q_IMPORT_QML_PLUGIN(Tolva_TranscriptViewPlugin)

namespace tolva::TranscriptView::Testing {

namespace {

TolvaUI::GalleryScreen named(const QString& name) {
  for (const auto& screen : transcriptScreens())
    if (screen.name == name) return screen;
  ADD_FAILURE() << "No screen is named " << name.toStdString();
  throw std::runtime_error("missing screen");
}

QQuickItem* find(QQuickItem* item, const QString& objectName) {
  if (item->objectName() == objectName) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = find(child, objectName)) return found;
  return nullptr;
}

}  // namespace

Screen::Screen(const QString& name) : Screen(named(name)) {}

Screen::Screen(const TolvaUI::GalleryScreen& screen) {
  if (QQuickWindow::graphicsApi() != QSGRendererInterface::Software)
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  window_ = std::make_unique<QQuickWindow>();
  QQmlComponent component(&engine_);
  component.setData(QStringLiteral("import %1\n%2 {}\n").arg(screen.module, screen.component).toUtf8(), QUrl());
  samples_ = std::make_unique<QObject>();
  const auto properties = screen.sample ? screen.sample(samples_.get()) : QVariantMap();
  root_.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
  if (!root_) {
    ADD_FAILURE() << component.errorString().toStdString();
    throw std::runtime_error("the screen did not load");
  }
  root_->setParentItem(window_->contentItem());
  root_->setSize(QSizeF(1000, 720));
  window_->resize(1000, 720);
  window_->show();
  window_->requestActivate();
  processEventsUntil([this] { return window_->isExposed(); });
}

Screen::~Screen() {
  root_.reset();
  samples_.reset();
}

QQuickItem& Screen::item(const QString& objectName) {
  QQuickItem* found = find(window_->contentItem(), objectName);
  if (!found) {
    ADD_FAILURE() << "No item is named " << objectName.toStdString();
    throw std::runtime_error("missing item " + objectName.toStdString());
  }
  return *found;
}

bool Screen::has(const QString& objectName) { return find(window_->contentItem(), objectName) != nullptr; }

QVariant Screen::property(const QString& objectName, const char* property) {
  return item(objectName).property(property);
}

QString Screen::text(const QString& objectName) { return property(objectName, "text").toString(); }

void Screen::click(const QString& objectName) {
  render();
  QQuickItem& target = item(objectName);
  const auto at = target.mapToScene(QPointF(target.width() / 2, target.height() / 2)).toPoint();
  QTest::mouseClick(window_.get(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
}

QImage Screen::render() {
  QCoreApplication::processEvents();
  return window_->grabWindow();
}

}  // namespace tolva::TranscriptView::Testing
