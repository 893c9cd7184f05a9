#include "TolvaUI/Quick/TolvaMarkItem.hpp"

#include "TolvaUI/TolvaMarkGeometry.hpp"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace tolva::TolvaUI {

namespace {

namespace G = TolvaMarkGeometry;

QPainterPath pathOf(const std::vector<G::Point>& points) {
  QPainterPath path;
  if (points.empty()) return path;
  path.moveTo(points.front().x, points.front().y);
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
  return path;
}

QPen markPen(const QColor& color, double width) {
  QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
  pen.setMiterLimit(10);
  return pen;
}

}  // namespace

void paintTolvaMark(QPainter& painter, const QRectF& space, const QColor& first, const QColor& second, double drawn) {
  const auto box = G::fitted({space.x(), space.y(), space.width(), space.height()});
  if (box.width <= 0 || box.height <= 0) return;
  const double k = box.height / G::designHeight;
  const auto upper = G::arc(true, box);
  const auto lower = G::arc(false, box);
  painter.setRenderHint(QPainter::Antialiasing);

  // Trimmed to nothing, a stroke is left out entirely so its round cap
  // leaves no dot.
  if (const double trim = G::lowerTrim(drawn); trim > 0) {
    const QRect area = space.toAlignedRect();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    QImage layer(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    QPainter group(&layer);
    group.setRenderHint(QPainter::Antialiasing);
    group.translate(-area.topLeft());
    group.strokePath(pathOf(G::trimmed(lower, trim)), markPen(second, G::lineWidth * k));
    // The whole upper arc, wider, cut out of the lower whether or not it is drawn yet.
    group.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    group.strokePath(pathOf(upper), markPen(Qt::black, G::cutWidth * k));
    group.end();
    painter.drawImage(area.topLeft(), layer);
  }
  if (const double trim = G::upperTrim(drawn); trim > 0)
    painter.strokePath(pathOf(G::trimmed(upper, trim)), markPen(first, G::lineWidth * k));
}

TolvaMarkItem::TolvaMarkItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void TolvaMarkItem::setFirst(const QColor& color) {
  if (color == first_) return;
  first_ = color;
  emit firstChanged();
  update();
}

void TolvaMarkItem::setSecond(const QColor& color) {
  if (color == second_) return;
  second_ = color;
  emit secondChanged();
  update();
}

void TolvaMarkItem::setDrawn(qreal drawn) {
  const qreal clamped = G::clampedDrawn(drawn);
  if (clamped == drawn_) return;
  drawn_ = clamped;
  emit drawnChanged();
  update();
}

void TolvaMarkItem::paint(QPainter* painter) { paintTolvaMark(*painter, boundingRect(), first_, second_, drawn_); }

}  // namespace tolva::TolvaUI
