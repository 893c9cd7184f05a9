#pragma once
#include "SettingsWindow/Quick/SettingsHost.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tolva::SettingsWindow {

class GeneralPaneModel;
class PrivacyPaneModel;
class RecordingPaneModel;
class SyncPaneModel;

// The settings window: its tabs while the library is open, else the locked
// notice. The selected pane starts at General and stays while the window
// lives; the languages and diagnostics screens' models are made when their
// pane is first shown and dropped when the library closes. A deletion that
// sync carried out is followed by erasing the library here.
class SettingsWindowModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  Q_PROPERTY(bool isOpen READ isOpen NOTIFY openChanged)
  // [{name, title, symbol}] in tab order.
  Q_PROPERTY(QVariantList panes READ panes NOTIFY panesChanged)
  Q_PROPERTY(QString pane READ pane WRITE setPane NOTIFY paneChanged)
  Q_PROPERTY(QObject* general READ general CONSTANT)
  Q_PROPERTY(QObject* recording READ recording CONSTANT)
  Q_PROPERTY(QObject* privacy READ privacy CONSTANT)
  Q_PROPERTY(QObject* sync READ sync CONSTANT)
  Q_PROPERTY(QObject* languages READ languages NOTIFY screensChanged)
  Q_PROPERTY(QObject* diagnostics READ diagnostics NOTIFY screensChanged)

 public:
  explicit SettingsWindowModel(SettingsHost& host, QObject* parent = nullptr);

  bool isOpen() const { return host_.isOpen(); }
  QVariantList panes() const;
  QString pane() const { return pane_; }
  // Leaving the languages pane tells the host; showing a pane makes its model.
  void setPane(const QString& pane);
  QObject* general() const;
  QObject* recording() const;
  QObject* privacy() const;
  QObject* sync() const;
  QObject* languages() const { return languages_; }
  QObject* diagnostics() const { return diagnostics_; }

 signals:
  void openChanged();
  void panesChanged();
  void paneChanged();
  void screensChanged();

 private:
  void makeScreenModel();
  void followSyncDeletion();
  void syncDeletionFinished(bool succeeded, bool everywhere);

  SettingsHost& host_;
  QString pane_ = QStringLiteral("general");
  GeneralPaneModel* general_;
  RecordingPaneModel* recording_;
  PrivacyPaneModel* privacy_;
  SyncPaneModel* sync_;
  QObject* languages_ = nullptr;
  QObject* diagnostics_ = nullptr;
};

}  // namespace tolva::SettingsWindow
