#pragma once
// The rules of first-run setup, without Qt and without waiting: the state the
// setup screens show and every decision about it. The setup model runs the
// service calls and hands their answers in here; each operation says what the
// model has to do next. Not thread-safe: the model keeps it on the main thread.
#include "DeviceCapacity/DeviceAssessment.hpp"
#include "LanguagePacks/PackState.hpp"
#include "LanguagesUI/PackRows.hpp"
#include "SettingsUI/ServiceValues.hpp"
#include "SetupUI/SetupValues.hpp"
#include "TolvaCore/Date.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::SetupUI {

using LanguagesUI::PackOffer;

class SetupFlow {
 public:
  struct Options {
    std::optional<std::string> languageHint;  // a language code, such as the system's language
    std::vector<LanguageCode> languages;      // offered, in the order shown
    std::optional<AppUse> appUse;             // none: the first step asks
    std::optional<bool> recordsVoiceSample;   // none: the use decides
    bool checksEligibility = false;           // an eligibility checker is at hand
    double sampleDuration = 40;               // seconds
    double minimumSampleDuration = 30;        // seconds; at most sampleDuration
    std::vector<LanguagePack> catalogue;      // empty: the built-in catalogue
  };

  // The preparing screen warns once this much foreground time has passed.
  static constexpr double slowPreparationAfter = 300;

  explicit SetupFlow(Options options);

  // Stored state.
  SetupStep step() const { return step_; }
  bool movedBack() const { return movedBack_; }
  const std::optional<SettingsUI::DeviceSecurityStatus>& security() const { return security_; }
  const LanguageCode& language() const { return language_; }
  const DownloadPhase& download() const { return download_; }
  std::optional<std::int64_t> packBytes() const { return packBytes_; }
  const PreparationPhase& preparation() const { return preparation_; }
  std::optional<TolvaCore::Date> preparationStartedAt() const { return preparationStartedAt_; }
  std::optional<TolvaCore::Date> preparationLeftAt() const { return preparationLeftAt_; }
  const EnrolmentPhase& enrolment() const { return enrolment_; }
  std::optional<VoiceSampleOutcome> voiceSample() const { return voiceSample_; }
  AppUse appUse() const { return appUse_; }
  const std::optional<DeviceCapacity::DeviceAssessment>& assessment() const { return assessment_; }
  const std::vector<LanguageCode>& languages() const { return options_.languages; }
  double sampleDuration() const { return options_.sampleDuration; }
  double minimumSampleDuration() const { return options_.minimumSampleDuration; }
  bool asksUse() const { return asksUse_; }
  std::optional<StopIntent> stopIntent() const { return stopIntent_; }

  // Derived values.
  bool includesVoiceSample() const;
  PackOffer offer() const;
  bool needsPasscode() const { return security_ && !security_->hasPasscode; }
  bool canGoBack() const;
  // Only on the language-pack, preparing and voice-sample steps.
  std::optional<StepPosition> stepPosition() const;
  std::vector<ChecklistItem> checklist() const;
  SetupResult result() const;

  // Steps. `chooseUse` acts only on the use step; `goBack` only where
  // `canGoBack` holds and never lands on the not-supported step.
  void chooseUse(AppUse use);
  void goBack();
  // What the model does after `next()` has moved (or not moved) the step.
  enum class AfterNext {
    nothing,
    readSecurity,      // read the security status into `securityRead`
    checkSecurity,     // read it, and when `mayLeaveSecurity` assess the device
    startPreparation,  // the step is now `preparing`: run `startPreparation`
  };
  AfterNext next();
  void securityRead(SettingsUI::DeviceSecurityStatus status);
  // After `securityRead` on the security step: the device has a passcode.
  bool mayLeaveSecurity() const { return step_ == SetupStep::security && security_ && security_->hasPasscode; }
  // The assessment (none without a checker); true when the pack is to be refreshed next.
  bool assessed(std::optional<DeviceCapacity::DeviceAssessment> assessment);

  // Language and pack. `chooseLanguage` answers whether the pack is to be refreshed.
  bool chooseLanguage(const LanguageCode& language);
  // Starts a refresh: `download` becomes checking; answers the pack to read.
  LanguagePack beginRefresh();
  enum class AfterRead { settled, readUnfinished, overtaken };
  // The library's answer for `pack`. `overtaken` when the offer changed or a
  // download started meanwhile: then nothing changed.
  AfterRead packRead(const LanguagePack& pack, const LanguagePacks::PackState& state,
                     std::optional<std::int64_t> bytes);
  // The pack's unfinished download; true when that download still runs and
  // is to be followed at once (`startDownload`).
  bool unfinishedRead(const LanguagePack& pack, const std::optional<SettingsUI::UnfinishedDownload>& unfinished);

  // The download. `taskRuns`: the model's one work task is busy.
  struct DownloadStart {
    std::optional<std::int64_t> totalBytes;
    bool operator==(const DownloadStart&) const = default;
  };
  // None when no download may start now; else `download` is downloading.
  std::optional<DownloadStart> startDownload(bool taskRuns);
  // Progress only moves a running download on, and never back.
  void downloadProgressed(const PackDownloadProgress& progress);
  // True when the running download is to be stopped (first intent only).
  bool pauseDownload(bool canPause);
  enum class CancelStep { nothing, stopTask, discardPaused };
  // `discardPaused`: `download` is already not installed; the model discards
  // the unfinished data as its work task.
  CancelStep cancelDownload(bool taskRuns);
  enum class AfterDownload { prepare, settled, discard };
  // The download's outcome (none: finished). `prepare`: installed and now on
  // the preparing step; `discard`: the model discards the unfinished data and
  // then calls `discarded` with `totalBytes` of the run.
  AfterDownload downloadEnded(const std::optional<SettingsUI::PackDownloadFailure>& failure);
  void discarded(std::optional<std::int64_t> totalBytes);

  // The preparation.
  bool startPreparation(bool taskRuns);
  void preparationBegan(TolvaCore::Date now);
  void preparationProgressed(double fraction);
  void preparationEnded(bool succeeded);
  void noteForeground(bool isActive, TolvaCore::Date now);

  // The voice sample.
  bool startRecording(bool taskRuns) const;
  void recordingFailed(SettingsUI::VoiceEnrolmentFailure failure);
  void recordingBegan();
  enum class AfterUpdate { keepReading, stopReading, finish };
  // `finish`: the sample reached its full length; the model ends it with
  // `finishSample` at the elapsed time now shown.
  AfterUpdate recordingUpdated(const SettingsUI::VoiceEnrolmentUpdate& update);
  enum class Finish { nothing, save, discard };
  // Ends a recording at `elapsed`: long enough, the sample is saved; shorter,
  // it fails as too short and the model discards it.
  Finish finishSample(double elapsed);
  // The elapsed time a stop by the user ends the recording at, while recording.
  std::optional<double> stopRecording() const;
  void sampleSaved();
  void sampleSaveFailed(SettingsUI::VoiceEnrolmentFailure failure);
  // True when setup moved on without a sample; the model then discards it.
  bool skipVoiceSample();

 private:
  void setStep(SetupStep step);
  void afterPreparation();

  Options options_;
  bool asksUse_;
  SetupStep step_;
  bool movedBack_ = false;
  std::optional<SettingsUI::DeviceSecurityStatus> security_;
  LanguageCode language_;
  DownloadPhase download_{DownloadPhase::Checking{}};
  std::optional<std::int64_t> packBytes_;
  PreparationPhase preparation_{PreparationPhase::Waiting{}};
  std::optional<TolvaCore::Date> preparationStartedAt_;
  std::optional<TolvaCore::Date> preparationLeftAt_;
  EnrolmentPhase enrolment_{EnrolmentPhase::Ready{}};
  std::optional<VoiceSampleOutcome> voiceSample_;
  AppUse appUse_;
  std::optional<DeviceCapacity::DeviceAssessment> assessment_;
  std::optional<StopIntent> stopIntent_;
};

}  // namespace tolva::SetupUI
