#pragma once
#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace tolva::TolvaUI {

// Paints the product mark into `space`: the lower arc with the upper arc cut
// out of it (a destination-out group, which the scene graph cannot express),
// then the upper arc. `drawn` is clamped to 0...1.
void paintTolvaMark(QPainter& painter, const QRectF& space, const QColor& first, const QColor& second, double drawn);

// The mark as the QML type `TolvaMark`; hidden from accessibility.
class TolvaMarkItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(TolvaMark)
  Q_PROPERTY(QColor first READ first WRITE setFirst NOTIFY firstChanged)
  Q_PROPERTY(QColor second READ second WRITE setSecond NOTIFY secondChanged)
  Q_PROPERTY(qreal drawn READ drawn WRITE setDrawn NOTIFY drawnChanged)

 public:
  explicit TolvaMarkItem(QQuickItem* parent = nullptr);

  QColor first() const { return first_; }
  void setFirst(const QColor& color);
  QColor second() const { return second_; }
  void setSecond(const QColor& color);
  qreal drawn() const { return drawn_; }
  void setDrawn(qreal drawn);

  void paint(QPainter* painter) override;

 signals:
  void firstChanged();
  void secondChanged();
  void drawnChanged();

 private:
  QColor first_, second_;
  qreal drawn_ = 1;
};

}  // namespace tolva::TolvaUI
