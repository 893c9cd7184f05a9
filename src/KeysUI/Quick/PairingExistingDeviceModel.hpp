#pragma once
// The existing device's pairing screen over `PairingExistingDevice`: its
// step, the answer code with its countdown, the failure's words, the paste
// field and the scanner. The host hears `closed` from "Cancel" and "Done".
// Main thread only; service calls run on a worker and end here.
#include "KeysUI/PairingExistingDevice.hpp"
#include "KeysUI/Quick/CodeCountdown.hpp"
#include "KeysUI/Quick/CodeScanner.hpp"
#include "ScreenRuntime/EngineCalls.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tolva::KeysUI {

class PairingExistingDeviceModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by its host")
  Q_PROPERTY(Step step READ step NOTIFY stepChanged)
  Q_PROPERTY(QString answerCode READ answerCode NOTIFY stepChanged)
  Q_PROPERTY(CodeCountdown* countdown READ countdown CONSTANT)
  Q_PROPERTY(QString failureText READ failureText NOTIFY failureChanged)
  Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
  Q_PROPERTY(QString typedCode READ typedCode WRITE setTypedCode NOTIFY typedCodeChanged)
  Q_PROPERTY(bool canUseTypedCode READ canUseTypedCode NOTIFY canUseTypedCodeChanged)
  // None: codes are only pasted.
  Q_PROPERTY(CodeScanner* scanner READ scanner CONSTANT)

 public:
  enum class Step { scanRequest, showAnswer };
  Q_ENUM(Step)

  // The countdown reads `wallNow` for each new answer and then counts on
  // `clock`, which must outlive the model. `scanner` may be null; it is not
  // owned.
  PairingExistingDeviceModel(std::shared_ptr<SyncProviding> service, ScreenRuntime::ScreenClock& clock,
                             CodeCountdown::WallClock wallNow, CodeScanner* scanner, QObject* parent = nullptr);

  Step step() const { return static_cast<Step>(model_.step().kind); }
  QString answerCode() const { return QString::fromStdString(model_.step().answer.code); }
  CodeCountdown* countdown() { return &countdown_; }
  QString failureText() const;
  bool isWorking() const { return model_.isWorking(); }
  QString typedCode() const { return QString::fromStdString(model_.typedCode()); }
  void setTypedCode(const QString& code) { model_.setTypedCode(code.toStdString()); }
  bool canUseTypedCode() const;
  CodeScanner* scanner() const { return scanner_; }
  const PairingExistingDevice& pairing() const { return model_; }

  Q_INVOKABLE void answer(const QString& code) { model_.answer(code.toStdString()); }
  Q_INVOKABLE void answerTypedCode() { model_.answerTypedCode(); }
  Q_INVOKABLE void makeNewCode() { model_.makeNewCode(); }
  Q_INVOKABLE void copyAnswerCode() const;

 signals:
  void stepChanged();
  void failureChanged();
  void isWorkingChanged();
  void typedCodeChanged();
  void canUseTypedCodeChanged();
  // "Cancel" or "Done", for the host.
  void closed();

 private:
  void changed(PairingChange change);

  CodeCountdown countdown_;
  ScreenRuntime::EngineCalls calls_{1};
  PairingExistingDevice model_;
  QPointer<CodeScanner> scanner_;
};

}  // namespace tolva::KeysUI
