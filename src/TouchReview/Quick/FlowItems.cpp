#include "FlowItems.hpp"

#include "TouchReview/FlowLayout.hpp"

namespace tolva::TouchReview {

FlowItems::FlowItems(QQuickItem* parent) : QQuickItem(parent) {
  connect(this, &FlowItems::spacingChanged, this, &QQuickItem::polish);
}

void FlowItems::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemChildAddedChange && value.item) {
    connect(value.item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
    connect(value.item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    connect(value.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
  }
  if (change == ItemChildAddedChange || change == ItemChildRemovedChange) polish();
  QQuickItem::itemChange(change, value);
}

void FlowItems::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.width() != oldGeometry.width()) polish();
}

void FlowItems::updatePolish() {
  std::vector<QQuickItem*> shown;
  std::vector<ItemSize> sizes;
  for (auto* child : childItems()) {
    if (!child->isVisible()) continue;
    shown.push_back(child);
    sizes.push_back({child->implicitWidth(), child->implicitHeight()});
  }
  const FlowLayout flow{spacing_, lineSpacing_};
  const auto places = flow.place(sizes, width());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i]->setPosition({places[i].x, places[i].y});
    shown[i]->setSize({sizes[i].width, sizes[i].height});
  }
  setImplicitWidth(flow.sizeThatFits(sizes, std::nullopt).width);
  setImplicitHeight(shown.empty() ? 0 : flow.sizeThatFits(sizes, width()).height);
}

}  // namespace tolva::TouchReview
