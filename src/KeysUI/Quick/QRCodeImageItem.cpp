#include "KeysUI/Quick/QRCodeImageItem.hpp"

#include "KeysUI/QRCodeImage.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

namespace tolva::KeysUI {

QRCodeImageItem::QRCodeImageItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setImplicitSize(220, 220);
  setAntialiasing(false);
}

void QRCodeImageItem::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  emit textChanged();
  update();
}

void QRCodeImageItem::paint(QPainter* painter) {
  const int side = static_cast<int>(std::floor(std::min(width(), height())));
  if (side <= 0) return;
  // Drawn at the device's pixel size, so no scaling blurs the modules.
  const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  QImage card = qrCodeCard(text_.toStdString(), static_cast<int>(std::round(side * ratio)));
  card.setDevicePixelRatio(ratio);
  QPainterPath rounded;
  rounded.addRoundedRect(QRectF((width() - side) / 2, (height() - side) / 2, side, side), 16, 16);
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setClipPath(rounded);
  painter->drawImage(QPointF((width() - side) / 2, (height() - side) / 2), card);
}

}  // namespace tolva::KeysUI
