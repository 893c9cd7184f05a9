#pragma once
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tolva::TranscriptView {

// The word flow for the views: positions for pieces of the given sizes.
class WordFlowLayout final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  // `sizes` holds {width, height} maps; answers {positions: [{x, y}], width, height}.
  Q_INVOKABLE QVariantMap arrange(const QVariantList& sizes, double maxWidth, double spacing,
                                  double lineSpacing) const;
};

}  // namespace tolva::TranscriptView
