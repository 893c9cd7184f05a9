#pragma once
#ifndef Q_MOC_RUN
#include "AppModel/AppModel.hpp"
#endif
#include "SyncUI/Quick/SyncModel.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tolva::MacShell {

// The library window's sync card above the recording list: the sync
// settings' model while the library is open and sync is available, and
// which card its home card is ("problem", "progress", or empty for none).
// The model is made once sync has been opened and kept until the library
// closes or locks; the cards' buttons act on it. Main thread only; `app`
// outlives it.
class LibrarySyncCard : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the shell.")
  Q_PROPERTY(tolva::SyncUI::SyncModel* model READ model NOTIFY changed)
  Q_PROPERTY(QString card READ card NOTIFY changed)

 public:
  explicit LibrarySyncCard(AppModel::AppModel& app, QObject* parent = nullptr);

  SyncUI::SyncModel* model() const { return model_; }
  QString card() const;

 signals:
  void changed();

 private:
  void follow();
  void drop();

  AppModel::AppModel& app_;
  QPointer<SyncUI::SyncModel> model_;
};

}  // namespace tolva::MacShell
