#pragma once
#include "ScreenRuntime/EngineCalls.hpp"
#include "SettingsUI/DiagnosticsModel.hpp"
#include "TolvaUI/Quick/MotionObject.hpp"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tolva::SettingsUI {

// The diagnostics screen's model: the report model with its service calls
// run on a worker and their answers applied on the main thread.
class DiagnosticsScreenModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  // The phase by name, for hosts and tests; the view binds the flags below.
  Q_PROPERTY(QString phase READ phase NOTIFY changed)
  Q_PROPERTY(bool isSent READ isSent NOTIFY changed)
  Q_PROPERTY(tolva::TolvaUI::MotionObject::HeroActivity heroActivity READ heroActivity NOTIFY changed)
  Q_PROPERTY(bool hasReport READ hasReport NOTIFY changed)
  Q_PROPERTY(QString reference READ reference NOTIFY changed)
  Q_PROPERTY(QString reportText READ reportText NOTIFY changed)
  Q_PROPERTY(QString filePath READ filePath NOTIFY changed)
  Q_PROPERTY(QString note READ note WRITE setNote NOTIFY changed)
  Q_PROPERTY(bool canSend READ canSend NOTIFY changed)
  Q_PROPERTY(QString sendLabel READ sendLabel NOTIFY changed)
  Q_PROPERTY(QString failureText READ failureText NOTIFY changed)
  Q_PROPERTY(QString noteWarning READ noteWarning CONSTANT)

 public:
  DiagnosticsScreenModel(std::shared_ptr<DiagnosticsProviding> service, std::filesystem::path folder,
                         bool usesTherapyWording, QObject* parent = nullptr);

  QString phase() const;
  bool isSent() const { return model_.phase().kind == DiagnosticsPhase::Kind::sent; }
  TolvaUI::MotionObject::HeroActivity heroActivity() const;
  bool hasReport() const { return model_.report().has_value(); }
  QString reference() const;
  QString reportText() const;
  QString filePath() const;
  QString note() const { return QString::fromStdString(model_.note()); }
  void setNote(const QString& note);
  bool canSend() const { return model_.canSend(); }
  QString sendLabel() const;
  QString failureText() const;
  QString noteWarning() const;

  Q_INVOKABLE void prepare();
  Q_INVOKABLE void send();
  Q_INVOKABLE void discardFile();

 signals:
  void changed();

 private:
  std::shared_ptr<DiagnosticsProviding> service_;
  DiagnosticsModel model_;
  bool therapyWording_;
  ScreenRuntime::EngineCalls calls_{2};
};

}  // namespace tolva::SettingsUI
