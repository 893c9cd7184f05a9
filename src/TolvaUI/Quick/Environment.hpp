#pragma once
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQuickItem;

namespace tolva::TolvaUI {

// Values that flow down the item tree, as the attached type `Environment`:
// an item reads the value that its nearest enclosing writer set, or the
// default. `Environment.drawsWithoutMotion: true` on a screen stills every
// view inside it.
class Environment : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Environment is read and written as an attached property.")
  QML_ATTACHED(tolva::TolvaUI::Environment)
  Q_PROPERTY(bool drawsWithoutMotion READ drawsWithoutMotion WRITE setDrawsWithoutMotion NOTIFY changed)
  Q_PROPERTY(bool isFoldedPartway READ isFoldedPartway WRITE setIsFoldedPartway NOTIFY changed)
  Q_PROPERTY(tolva::TolvaUI::Environment::LibraryReach libraryReach READ libraryReach WRITE setLibraryReach NOTIFY changed)

 public:
  enum class LibraryReach { ThisDevice, ICloud };
  Q_ENUM(LibraryReach)

  explicit Environment(QObject* owner);
  static Environment* qmlAttachedProperties(QObject* object);

  bool drawsWithoutMotion() const;
  void setDrawsWithoutMotion(bool on);
  bool isFoldedPartway() const;
  void setIsFoldedPartway(bool on);
  LibraryReach libraryReach() const;
  void setLibraryReach(LibraryReach reach);

 signals:
  // One signal for all values: a change upstream reaches every reader.
  void changed();

 private:
  void relink();

  QQuickItem* item_ = nullptr;
  QPointer<Environment> upstream_;
  std::optional<bool> drawsWithoutMotion_;
  std::optional<bool> isFoldedPartway_;
  std::optional<LibraryReach> libraryReach_;
};

}  // namespace tolva::TolvaUI
