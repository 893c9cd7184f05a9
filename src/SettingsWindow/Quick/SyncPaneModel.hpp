#pragma once
#include "SettingsWindow/Quick/SettingsHost.hpp"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tolva::SettingsWindow {

// The sync pane: the sync settings screen over the host's sync model, the
// switch by which this computer transcribes arrivals, and the turn-on flow
// opened from here, shown in this window only.
class SyncPaneModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the settings window.")
  Q_PROPERTY(QObject* syncModel READ syncModel NOTIFY changed)
  Q_PROPERTY(bool showsTranscribeArrivals READ showsTranscribeArrivals NOTIFY changed)
  Q_PROPERTY(bool transcribesArrivals READ transcribesArrivals WRITE setTranscribesArrivals NOTIFY changed)
  Q_PROPERTY(QObject* turnOn READ turnOn NOTIFY turnOnChanged)

 public:
  explicit SyncPaneModel(SettingsHost& host, QObject* parent = nullptr);

  QObject* syncModel() const;
  bool showsTranscribeArrivals() const;
  bool transcribesArrivals() const { return host_.transcribesArrivals(); }
  void setTranscribesArrivals(bool on) { host_.setTranscribesArrivals(on); }
  // The open flow while it was opened from this pane.
  QObject* turnOn() const;

  // Opens a flow here unless one is open already, wherever it was opened.
  Q_INVOKABLE void beginTurnOn();
  // The flow's screen finished with an outcome (`SyncTurnOnModel::Outcome`).
  Q_INVOKABLE void finishTurnOn(int outcome);
  // The sheet was closed before the flow finished.
  Q_INVOKABLE void closeTurnOn();

 signals:
  void changed();
  void turnOnChanged();

 private:
  SettingsHost& host_;
  bool opensHere_ = false;
};

}  // namespace tolva::SettingsWindow
