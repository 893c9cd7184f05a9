#pragma once
#include "DeviceCapacity/DeviceEligibilityChecking.hpp"
#include "LanguagesUI/PackServices.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "SettingsUI/DiagnosticsProviding.hpp"
#include "SettingsUI/DownloadPace.hpp"
#include "SettingsUI/ServiceContracts.hpp"
#include "SettingsUI/VoiceEnrolling.hpp"
#include "SetupUI/SetupFlow.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace tolva::SetupUI {

// What setup needs of the application. `eligibility` and `diagnostics` may
// be absent; every other service is required.
struct SetupServices {
  std::shared_ptr<SettingsUI::PackLibraryProviding> library;
  std::shared_ptr<LanguagesUI::PackDownloadStopping> stopper;
  std::shared_ptr<SettingsUI::ModelPreparing> preparer;
  std::shared_ptr<SettingsUI::VoiceEnrolling> enroller;
  std::shared_ptr<SettingsUI::DeviceSecurityChecking> securityChecker;
  std::shared_ptr<DeviceCapacity::DeviceEligibilityChecking> eligibility;
  std::shared_ptr<SettingsUI::DiagnosticsProviding> diagnostics;
};

// The first-run setup as the setup screen shows it: the setup flow's state
// and everything the views say about it, and the operations its buttons
// call. Service calls run on the screen runtime's workers and their answers
// come back here on the main thread; at most one pack task (download,
// preparation or discard) and one voice-sample recording run at a time.
// Views are told of a change only when something they show changed.
class SetupModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")

  // The frame.
  Q_PROPERTY(int step READ step NOTIFY changed)
  Q_PROPERTY(bool movedBack READ movedBack NOTIFY changed)
  Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
  Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
  Q_PROPERTY(int stepIndex READ stepIndex NOTIFY changed)
  Q_PROPERTY(int stepCount READ stepCount NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString heroSymbol READ heroSymbol NOTIFY changed)
  Q_PROPERTY(int heroActivity READ heroActivity NOTIFY changed)
  Q_PROPERTY(QString scrollTarget READ scrollTarget NOTIFY changed)
  Q_PROPERTY(bool isTherapy READ isTherapy NOTIFY changed)
  Q_PROPERTY(QObject* notSupported READ notSupported NOTIFY changed)
  Q_PROPERTY(QObject* transcribingDevices READ transcribingDevices NOTIFY changed)
  Q_PROPERTY(bool hasDiagnostics READ hasDiagnostics CONSTANT)
  Q_PROPERTY(QObject* diagnostics READ diagnostics NOTIFY changed)
  Q_PROPERTY(QVariantList checklist READ checklist NOTIFY changed)
  Q_PROPERTY(QString languageName READ languageName NOTIFY changed)

  // Use, welcome and security.
  Q_PROPERTY(QStringList welcomePoints READ welcomePoints NOTIFY changed)
  Q_PROPERTY(QVariantMap securityRows READ securityRows NOTIFY changed)

  // The language and its pack.
  Q_PROPERTY(QVariantList languageChoices READ languageChoices CONSTANT)
  Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
  Q_PROPERTY(bool canChooseLanguage READ canChooseLanguage NOTIFY changed)
  Q_PROPERTY(QString packTitle READ packTitle NOTIFY changed)
  Q_PROPERTY(bool packInstalled READ packInstalled NOTIFY changed)
  Q_PROPERTY(QString packSize READ packSize NOTIFY changed)
  Q_PROPERTY(QString awaitedPackNote READ awaitedPackNote NOTIFY changed)
  Q_PROPERTY(QVariantMap downloadBlock READ downloadBlock NOTIFY changed)
  Q_PROPERTY(QVariantList downloadButtons READ downloadButtons NOTIFY changed)
  Q_PROPERTY(QString networkNote READ networkNote CONSTANT)

  // The preparation.
  Q_PROPERTY(QVariantMap preparationView READ preparationView NOTIFY changed)

  // The voice sample and the close.
  Q_PROPERTY(QVariantMap voiceView READ voiceView NOTIFY changed)
  Q_PROPERTY(QString closingSentence READ closingSentence NOTIFY changed)
  Q_PROPERTY(QString offlineSentence READ offlineSentence CONSTANT)

 public:
  struct Setup {
    SetupServices services;
    SetupFlow::Options flow;
    std::function<double()> paceClock;           // seconds, for the download pace
    std::function<TolvaCore::Date()> now;        // wall time, for the preparation clock
    std::string locale = "en";                   // names languages
    bool offersSync = false;                     // worded on the not-supported screen
    std::function<void(const SetupResult&)> onFinish;
  };
  explicit SetupModel(Setup setup, QObject* parent = nullptr);
  // Resumes a flow already under way (the gallery shows each step so);
  // nothing of it is re-read until the screen asks.
  SetupModel(Setup setup, SetupFlow state, QObject* parent = nullptr);
  // Stops a download under way and ends the reading of a voice sample; the
  // workers are waited for.
  ~SetupModel() override;

  const SetupFlow& flow() const { return flow_; }
  SetupResult result() const { return flow_.result(); }
  // Whether the pack task or the recording task runs.
  bool isWorking() const { return workRuns_ || recordingRuns(); }

  int step() const { return static_cast<int>(flow_.step()); }
  bool movedBack() const { return flow_.movedBack(); }
  bool canGoBack() const { return flow_.canGoBack(); }
  bool isOptionalVoiceStep() const;
  QString positionText() const;
  int stepIndex() const;
  int stepCount() const;
  QString title() const;
  QString heroSymbol() const;
  int heroActivity() const;
  QString scrollTarget() const;
  bool isTherapy() const { return flow_.appUse() == AppUse::therapy; }
  QObject* notSupported() const { return notSupported_; }
  QObject* transcribingDevices() const { return transcribingDevices_; }
  bool hasDiagnostics() const { return static_cast<bool>(setup_.services.diagnostics); }
  QObject* diagnostics() const { return diagnostics_; }
  QVariantList checklist() const;
  QString languageName() const;
  QStringList welcomePoints() const;
  QVariantMap securityRows() const;
  QVariantList languageChoices() const;
  int languageIndex() const;
  bool canChooseLanguage() const;
  QString packTitle() const;
  bool packInstalled() const;
  QString packSize() const;
  QString awaitedPackNote() const;
  QVariantMap downloadBlock() const;
  QVariantList downloadButtons() const;
  QString networkNote() const;
  QVariantMap preparationView() const;
  QVariantMap voiceView() const;
  QString closingSentence() const;
  QString offlineSentence() const;

  // The operations of the steps.
  Q_INVOKABLE void chooseUse(bool therapy);
  Q_INVOKABLE void next();
  Q_INVOKABLE void goBack();
  Q_INVOKABLE void refreshSecurity();
  Q_INVOKABLE void chooseLanguage(int index);
  Q_INVOKABLE void refreshPack();
  // A download button by its action: "download", "pause", "resume",
  // "cancel", "retry" or "continue".
  Q_INVOKABLE void act(const QString& action);
  Q_INVOKABLE void startPreparation();
  // The record button: starts a recording, or ends the one under way.
  Q_INVOKABLE void pressRecord();
  Q_INVOKABLE void skipVoiceSample();
  // Hands the result to the application.
  Q_INVOKABLE void finish();
  Q_INVOKABLE void noteForeground(bool isActive);
  Q_INVOKABLE void openDiagnostics();
  Q_INVOKABLE void closeDiagnostics();
  Q_INVOKABLE void closeTranscribingDevices();

  void startDownload();
  void pauseDownload();
  void resumeDownload();
  void cancelDownload();
  bool canPause() const;
  void startRecording();
  void stopRecording();

 signals:
  void changed();
  void finished();

 private:
  void readSecurity(std::function<void()> then);
  void assessAndGoOn();
  void runDownload(std::optional<std::int64_t> size);
  void showProgress(const SettingsUI::PackDownloadProgress& progress);
  void runPreparation();
  void discardUnfinished(std::optional<std::int64_t> size);
  void workEnded();
  void whenIdle(std::function<void()> then);
  void readPack(const LanguagePack& pack);
  void readUpdates(std::shared_ptr<SettingsUI::VoiceEnrolmentUpdates> updates);
  void takeUpdate();
  void finishSample(double elapsed);
  bool recordingRuns() const { return startingRecording_ || readingUpdates_ || finishingSample_; }
  std::optional<double> secondsSincePreparationStart() const;
  void showNotSupported();
  QVariantList snapshot() const;
  void announce();

  Setup setup_;
  SetupFlow flow_;
  bool workRuns_ = false;
  std::vector<std::function<void()>> afterWork_;
  // The download under way.
  std::optional<LanguagePack> downloading_;
  std::optional<std::int64_t> downloadSize_;
  SettingsUI::DownloadPaceMeter meter_;
  std::optional<SettingsUI::PackDownloadProgress> lastProgress_;
  QTimer tick_;  // samples the pace, and runs the preparation's clock
  // The voice sample under way.
  bool startingRecording_ = false;
  bool readingUpdates_ = false;
  bool finishingSample_ = false;
  std::shared_ptr<SettingsUI::VoiceEnrolmentUpdates> updates_;
  struct Inboxes;
  std::shared_ptr<Inboxes> inboxes_;
  QObject* notSupported_ = nullptr;
  QObject* transcribingDevices_ = nullptr;
  QObject* diagnostics_ = nullptr;
  QVariantList shown_;
  ScreenRuntime::EngineCalls calls_{4};
};

}  // namespace tolva::SetupUI
