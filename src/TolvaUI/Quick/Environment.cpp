#include "TolvaUI/Quick/Environment.hpp"

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace tolva::TolvaUI {

Environment::Environment(QObject* owner) : QObject(owner), item_(qobject_cast<QQuickItem*>(owner)) {
  if (item_) connect(item_, &QQuickItem::parentChanged, this, &Environment::relink);
  relink();
}

Environment* Environment::qmlAttachedProperties(QObject* object) { return new Environment(object); }

void Environment::relink() {
  if (upstream_) disconnect(upstream_, &Environment::changed, this, nullptr);
  // Every item between a reader and the root carries an environment, so a
  // writer added later anywhere above is seen.
  QQuickItem* parent = item_ ? item_->parentItem() : nullptr;
  upstream_ = parent ? qobject_cast<Environment*>(qmlAttachedPropertiesObject<Environment>(parent, true)) : nullptr;
  if (upstream_) connect(upstream_, &Environment::changed, this, [this] {
      if (!drawsWithoutMotion_ || !isFoldedPartway_ || !libraryReach_) emit changed();
    });
  emit changed();
}

bool Environment::drawsWithoutMotion() const {
  if (drawsWithoutMotion_) return *drawsWithoutMotion_;
  return upstream_ ? upstream_->drawsWithoutMotion() : false;
}

void Environment::setDrawsWithoutMotion(bool on) {
  drawsWithoutMotion_ = on;
  emit changed();
}

bool Environment::isFoldedPartway() const {
  if (isFoldedPartway_) return *isFoldedPartway_;
  return upstream_ ? upstream_->isFoldedPartway() : false;
}

void Environment::setIsFoldedPartway(bool on) {
  isFoldedPartway_ = on;
  emit changed();
}

Environment::LibraryReach Environment::libraryReach() const {
  if (libraryReach_) return *libraryReach_;
  return upstream_ ? upstream_->libraryReach() : LibraryReach::ThisDevice;
}

void Environment::setLibraryReach(LibraryReach reach) {
  libraryReach_ = reach;
  emit changed();
}

}  // namespace tolva::TolvaUI
