#include "WordFlowLayout.hpp"

#include "TranscriptView/WordFlow.hpp"

namespace tolva::TranscriptView {

QVariantMap WordFlowLayout::arrange(const QVariantList& sizes, double maxWidth, double spacing,
                                    double lineSpacing) const {
  std::vector<WordFlow::Size> pieces;
  for (const auto& size : sizes) {
    const auto map = size.toMap();
    pieces.push_back({map.value("width").toDouble(), map.value("height").toDouble()});
  }
  const auto made = WordFlow{spacing, lineSpacing}.arrange(pieces, maxWidth);
  QVariantList positions;
  for (const auto& point : made.positions) positions.push_back(QVariantMap{{"x", point.x}, {"y", point.y}});
  return {{"positions", positions}, {"width", made.width}, {"height", made.height}};
}

}  // namespace tolva::TranscriptView
