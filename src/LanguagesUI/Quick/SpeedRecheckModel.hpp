#pragma once
#include "LanguagesUI/SpeedRecheck.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tolva::LanguagesUI {

// The speed recheck row's state: the latest offer its owner handed in.
class SpeedRecheckModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the screens that offer a recheck.")
  Q_PROPERTY(QString note READ note NOTIFY changed)
  Q_PROPERTY(bool isCaution READ isCaution NOTIFY changed)
  Q_PROPERTY(bool isRunning READ isRunning NOTIFY changed)
  Q_PROPERTY(QString buttonTitle READ buttonTitle CONSTANT)

 public:
  explicit SpeedRecheckModel(SpeedRecheckOffer offer, QObject* parent = nullptr);

  QString note() const { return QString::fromStdString(speedRecheckNote(offer_.state)); }
  bool isCaution() const { return LanguagesUI::isCaution(offer_.state); }
  bool isRunning() const { return offer_.state == SpeedRecheckState::running; }
  QString buttonTitle() const;
  SpeedRecheckState state() const { return offer_.state; }

  // The owner's new snapshot.
  void setOffer(SpeedRecheckOffer offer);
  // "Check again": runs the offer unless a measurement runs already.
  Q_INVOKABLE void checkAgain();

 signals:
  void changed();

 private:
  SpeedRecheckOffer offer_;
};

}  // namespace tolva::LanguagesUI
