#pragma once
#include "SettingsWindow/Quick/SettingsHost.hpp"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tolva::SettingsWindow {

// The activity log sheet: reads the log once when made; until the answer an
// empty list shows, not the note for an empty log.
class ActivityLogModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the privacy pane.")
  Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY linesChanged)
  Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY linesChanged)
  // [{id, text, date}] newest first, the date in the screen's locale.
  Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)

 public:
  explicit ActivityLogModel(SettingsHost& host, QObject* parent = nullptr);

  bool isLoaded() const { return lines_.has_value(); }
  bool isEmpty() const { return lines_ && lines_->isEmpty(); }
  QVariantList lines() const { return lines_.value_or(QVariantList{}); }

 signals:
  void linesChanged();

 private:
  std::optional<QVariantList> lines_;
};

}  // namespace tolva::SettingsWindow
