#pragma once
// The new device's pairing screen over `PairingNewDevice`: its step, the
// request code, the failure's words, the paste field and the scanner. The
// host hears `back` (leave pairing) and `finished` (the key arrived). Main
// thread only; service calls run on a worker and end here.
#include "KeysUI/PairingNewDevice.hpp"
#include "KeysUI/Quick/CodeScanner.hpp"
#include "ScreenRuntime/EngineCalls.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tolva::KeysUI {

class PairingNewDeviceModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by its host")
  Q_PROPERTY(Step step READ step NOTIFY stepChanged)
  Q_PROPERTY(QString requestCode READ requestCode NOTIFY stepChanged)
  Q_PROPERTY(QString failureText READ failureText NOTIFY failureChanged)
  // Only a spent request ("already used") offers a new one from the answer step.
  Q_PROPERTY(bool offersStartAgain READ offersStartAgain NOTIFY failureChanged)
  Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
  Q_PROPERTY(QString typedCode READ typedCode WRITE setTypedCode NOTIFY typedCodeChanged)
  Q_PROPERTY(bool canUseTypedCode READ canUseTypedCode NOTIFY canUseTypedCodeChanged)
  // None: codes are only pasted.
  Q_PROPERTY(CodeScanner* scanner READ scanner CONSTANT)

 public:
  enum class Step { preparing, showRequest, scanAnswer, done };
  Q_ENUM(Step)

  // `scanner` may be null; it is not owned.
  PairingNewDeviceModel(std::shared_ptr<SyncProviding> service, CodeScanner* scanner, QObject* parent = nullptr);

  Step step() const { return static_cast<Step>(model_.step().kind); }
  QString requestCode() const { return QString::fromStdString(model_.step().code); }
  QString failureText() const;
  bool offersStartAgain() const;
  bool isWorking() const { return model_.isWorking(); }
  QString typedCode() const { return QString::fromStdString(model_.typedCode()); }
  void setTypedCode(const QString& code) { model_.setTypedCode(code.toStdString()); }
  bool canUseTypedCode() const;
  CodeScanner* scanner() const { return scanner_; }
  const PairingNewDevice& pairing() const { return model_; }

  Q_INVOKABLE void start() { model_.start(); }
  Q_INVOKABLE void goToScanAnswer() { model_.goToScanAnswer(); }
  Q_INVOKABLE void backToRequest() { model_.backToRequest(); }
  Q_INVOKABLE void accept(const QString& code) { model_.accept(code.toStdString()); }
  Q_INVOKABLE void acceptTypedCode() { model_.acceptTypedCode(); }
  Q_INVOKABLE void startAgain() { model_.startAgain(); }
  Q_INVOKABLE void copyRequestCode() const;

 signals:
  void stepChanged();
  void failureChanged();
  void isWorkingChanged();
  void typedCodeChanged();
  void canUseTypedCodeChanged();
  // The view's exits, for the host.
  void back();
  void finished();

 private:
  void changed(PairingChange change);

  ScreenRuntime::EngineCalls calls_{1};
  PairingNewDevice model_;
  QPointer<CodeScanner> scanner_;
};

}  // namespace tolva::KeysUI
