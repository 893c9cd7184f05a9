#pragma once
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tolva::TouchReview {

// Lays its visible children out as a flow: from the leading edge, a new line
// when the next child does not fit the width, each centred in its line. Its
// implicit height follows the lines at its width.
class FlowItems : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY spacingChanged)
  Q_PROPERTY(double lineSpacing MEMBER lineSpacing_ NOTIFY spacingChanged)

 public:
  explicit FlowItems(QQuickItem* parent = nullptr);

 signals:
  void spacingChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void updatePolish() override;

 private:
  double spacing_ = 8;
  double lineSpacing_ = 4;
};

}  // namespace tolva::TouchReview
