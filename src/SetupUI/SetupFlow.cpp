#include "SetupUI/SetupFlow.hpp"

#include "LanguagePacks/PackCatalog.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::SetupUI {

using SettingsUI::DownloadStop;
using SettingsUI::NotEnoughSpace;
using SettingsUI::VoiceEnrolmentFailure;

std::optional<SetupStep> setupStep(int rawValue) {
  if (rawValue < 0 || rawValue > static_cast<int>(SetupStep::done)) return std::nullopt;
  return static_cast<SetupStep>(rawValue);
}

namespace {

double clamped(double value, double upper) {
  if (!(value > 0)) return 0;  // not a number counts as 0
  return std::min(value, upper);
}

}  // namespace

SetupFlow::SetupFlow(Options options)
    : options_(std::move(options)),
      asksUse_(!options_.appUse),
      step_(options_.appUse ? SetupStep::welcome : SetupStep::use),
      language_(LanguagesUI::suggestedLanguage(options_.languageHint, options_.languages)),
      appUse_(options_.appUse.value_or(AppUse::general)) {
  options_.minimumSampleDuration = std::min(options_.minimumSampleDuration, options_.sampleDuration);
  if (options_.catalogue.empty()) options_.catalogue = LanguagePacks::PackCatalog::all();
}

void SetupFlow::setStep(SetupStep step) {
  if (step == step_) return;
  movedBack_ = static_cast<int>(step) < static_cast<int>(step_);
  step_ = step;
}

bool SetupFlow::includesVoiceSample() const {
  return options_.recordsVoiceSample.value_or(appUse_ == AppUse::therapy);
}

PackOffer SetupFlow::offer() const { return PackOffer::of(language_, options_.catalogue); }

bool SetupFlow::canGoBack() const {
  switch (step_) {
    case SetupStep::welcome: return asksUse_;
    case SetupStep::security: return true;
    case SetupStep::languagePack: return !download_.is<DownloadPhase::Downloading>();
    default: return false;
  }
}

std::optional<StepPosition> SetupFlow::stepPosition() const {
  const int count = includesVoiceSample() ? 3 : 2;
  switch (step_) {
    case SetupStep::languagePack: return StepPosition{1, count};
    case SetupStep::preparing: return StepPosition{2, count};
    case SetupStep::voiceSample: return StepPosition{3, count};
    default: return std::nullopt;
  }
}

std::vector<ChecklistItem> SetupFlow::checklist() const {
  using Kind = ChecklistItem::Kind;
  using State = ChecklistItem::State;
  auto state = [&](bool done, SetupStep currentOn) {
    if (done) return State::done;
    return step_ == currentOn ? State::current : State::upcoming;
  };
  std::vector<ChecklistItem> items{
      {Kind::languagePack, state(download_.is<DownloadPhase::Installed>(), SetupStep::languagePack)},
      {Kind::model, state(preparation_.is<PreparationPhase::Done>(), SetupStep::preparing)},
  };
  if (includesVoiceSample()) {
    auto voice = state(voiceSample_ == VoiceSampleOutcome::recorded, SetupStep::voiceSample);
    if (voiceSample_ == VoiceSampleOutcome::skipped) voice = State::skipped;
    items.push_back({Kind::voiceSample, voice});
  }
  return items;
}

SetupResult SetupFlow::result() const {
  return {language_, offer().pack, voiceSample_ == VoiceSampleOutcome::recorded, appUse_};
}

void SetupFlow::chooseUse(AppUse use) {
  if (step_ == SetupStep::use) appUse_ = use;
}

void SetupFlow::goBack() {
  if (!canGoBack()) return;
  switch (step_) {
    case SetupStep::welcome: setStep(SetupStep::use); break;
    case SetupStep::security: setStep(SetupStep::welcome); break;
    case SetupStep::languagePack: setStep(SetupStep::security); break;
    default: break;
  }
}

SetupFlow::AfterNext SetupFlow::next() {
  switch (step_) {
    case SetupStep::use:
      setStep(SetupStep::welcome);
      return AfterNext::nothing;
    case SetupStep::welcome:
      setStep(SetupStep::security);
      return AfterNext::readSecurity;
    case SetupStep::security:
      return AfterNext::checkSecurity;
    case SetupStep::languagePack:
      if (!download_.is<DownloadPhase::Installed>()) return AfterNext::nothing;
      if (preparation_.is<PreparationPhase::Done>()) {
        afterPreparation();
        return AfterNext::nothing;
      }
      setStep(SetupStep::preparing);
      return AfterNext::startPreparation;
    case SetupStep::preparing:
      if (preparation_.is<PreparationPhase::Done>()) afterPreparation();
      return AfterNext::nothing;
    default:
      return AfterNext::nothing;
  }
}

void SetupFlow::afterPreparation() { setStep(includesVoiceSample() ? SetupStep::voiceSample : SetupStep::done); }

void SetupFlow::securityRead(SettingsUI::DeviceSecurityStatus status) { security_ = status; }

bool SetupFlow::assessed(std::optional<DeviceCapacity::DeviceAssessment> assessment) {
  // The user may have gone back while the assessment was read.
  if (!mayLeaveSecurity()) return false;
  assessment_ = std::move(assessment);
  if (assessment_ && assessment_->blocker) {
    setStep(SetupStep::notSupported);
    return false;
  }
  setStep(SetupStep::languagePack);
  return true;
}

bool SetupFlow::chooseLanguage(const LanguageCode& language) {
  if (step_ != SetupStep::languagePack) return false;
  if (download_.is<DownloadPhase::Downloading>() || download_.is<DownloadPhase::Paused>()) return false;
  if (std::find(languages().begin(), languages().end(), language) == languages().end()) return false;
  language_ = language;
  return true;
}

LanguagePack SetupFlow::beginRefresh() {
  download_ = {DownloadPhase::Checking{}};
  return offer().pack;
}

SetupFlow::AfterRead SetupFlow::packRead(const LanguagePack& pack, const LanguagePacks::PackState& state,
                                         std::optional<std::int64_t> bytes) {
  using LanguagePacks::PackState;
  if (offer().pack.id != pack.id || download_.is<DownloadPhase::Downloading>()) return AfterRead::overtaken;
  packBytes_ = bytes;
  if (std::holds_alternative<PackState::NeedsPreparation>(state.value)) {
    download_ = {DownloadPhase::Installed{}};
    preparation_ = {PreparationPhase::Waiting{}};
  } else if (std::holds_alternative<PackState::Ready>(state.value)) {
    download_ = {DownloadPhase::Installed{}};
    preparation_ = {PreparationPhase::Done{}};
  } else if (std::holds_alternative<PackState::Unavailable>(state.value)) {
    download_ = {DownloadPhase::Failed{}};
    preparation_ = {PreparationPhase::Waiting{}};
  } else {
    preparation_ = {PreparationPhase::Waiting{}};
    return AfterRead::readUnfinished;
  }
  return AfterRead::settled;
}

bool SetupFlow::unfinishedRead(const LanguagePack& pack,
                               const std::optional<SettingsUI::UnfinishedDownload>& unfinished) {
  if (offer().pack.id != pack.id || download_.is<DownloadPhase::Downloading>()) return false;
  if (!unfinished) {
    download_ = {DownloadPhase::NotInstalled{packBytes_}};
    return false;
  }
  download_ = {DownloadPhase::Paused{{unfinished->fraction, packBytes_, std::nullopt}}};
  return unfinished->isRunning;
}

std::optional<SetupFlow::DownloadStart> SetupFlow::startDownload(bool taskRuns) {
  if (step_ != SetupStep::languagePack || taskRuns) return std::nullopt;
  double fraction = 0;
  std::optional<std::int64_t> size;
  if (const auto* phase = download_.as<DownloadPhase::NotInstalled>()) {
    size = phase->bytes;
  } else if (const auto* paused = download_.as<DownloadPhase::Paused>()) {
    fraction = paused->progress.fraction;
    size = paused->progress.totalBytes ? paused->progress.totalBytes : packBytes_;
  } else if (download_.is<DownloadPhase::NotEnoughSpace>() || download_.is<DownloadPhase::Failed>() ||
             download_.is<DownloadPhase::NoConnection>()) {
    size = packBytes_;
  } else {
    return std::nullopt;
  }
  stopIntent_.reset();
  download_ = {DownloadPhase::Downloading{{fraction, size, std::nullopt}}};
  return DownloadStart{size};
}

void SetupFlow::downloadProgressed(const PackDownloadProgress& progress) {
  const auto* running = download_.as<DownloadPhase::Downloading>();
  if (!running) return;
  const double fraction = std::max(progress.fraction, running->progress.fraction);
  download_ = {DownloadPhase::Downloading{{fraction, progress.totalBytes, progress.pace}}};
}

bool SetupFlow::pauseDownload(bool canPause) {
  if (!download_.is<DownloadPhase::Downloading>() || !canPause || stopIntent_) return false;
  stopIntent_ = StopIntent::pause;
  return true;
}

SetupFlow::CancelStep SetupFlow::cancelDownload(bool taskRuns) {
  if (download_.is<DownloadPhase::Downloading>()) {
    if (stopIntent_) return CancelStep::nothing;
    stopIntent_ = StopIntent::cancel;
    return CancelStep::stopTask;
  }
  if (const auto* paused = download_.as<DownloadPhase::Paused>(); paused && !taskRuns) {
    const auto bytes = paused->progress.totalBytes ? paused->progress.totalBytes : packBytes_;
    download_ = {DownloadPhase::NotInstalled{bytes}};
    return CancelStep::discardPaused;
  }
  return CancelStep::nothing;
}

SetupFlow::AfterDownload SetupFlow::downloadEnded(const std::optional<SettingsUI::PackDownloadFailure>& failure) {
  const auto intent = std::exchange(stopIntent_, std::nullopt);
  if (!failure) {
    download_ = {DownloadPhase::Installed{}};
    setStep(SetupStep::preparing);
    return AfterDownload::prepare;
  }
  if (const auto* space = std::get_if<NotEnoughSpace>(&*failure)) {
    download_ = {DownloadPhase::NotEnoughSpace{space->neededBytes, space->availableBytes}};
    return AfterDownload::settled;
  }
  switch (std::get<DownloadStop>(*failure)) {
    case DownloadStop::noConnection: download_ = {DownloadPhase::NoConnection{}}; return AfterDownload::settled;
    case DownloadStop::failed: download_ = {DownloadPhase::Failed{}}; return AfterDownload::settled;
    case DownloadStop::cancelled: break;
  }
  const auto* running = download_.as<DownloadPhase::Downloading>();
  if (intent == StopIntent::pause && running) {
    download_ = {DownloadPhase::Paused{{running->progress.fraction, running->progress.totalBytes, std::nullopt}}};
    return AfterDownload::settled;
  }
  return AfterDownload::discard;
}

void SetupFlow::discarded(std::optional<std::int64_t> totalBytes) {
  download_ = {DownloadPhase::NotInstalled{totalBytes}};
}

bool SetupFlow::startPreparation(bool taskRuns) {
  if (step_ != SetupStep::preparing || taskRuns) return false;
  if (!preparation_.is<PreparationPhase::Waiting>() && !preparation_.is<PreparationPhase::Failed>()) return false;
  preparation_ = {PreparationPhase::Running{}};
  return true;
}

void SetupFlow::preparationBegan(TolvaCore::Date now) {
  preparation_ = {PreparationPhase::Running{}};
  preparationStartedAt_ = now;
  preparationLeftAt_.reset();
}

void SetupFlow::preparationProgressed(double fraction) {
  if (!preparation_.is<PreparationPhase::Running>()) return;
  preparation_ = {PreparationPhase::Running{clamped(fraction, 1)}};
}

void SetupFlow::preparationEnded(bool succeeded) {
  if (!succeeded) {
    preparation_ = {PreparationPhase::Failed{}};
    return;
  }
  preparation_ = {PreparationPhase::Done{}};
  afterPreparation();
}

void SetupFlow::noteForeground(bool isActive, TolvaCore::Date now) {
  if (!preparation_.is<PreparationPhase::Running>()) {
    preparationLeftAt_.reset();
    return;
  }
  if (!isActive) {
    if (!preparationLeftAt_) preparationLeftAt_ = now;
    return;
  }
  if (!preparationLeftAt_) return;
  if (preparationStartedAt_)
    preparationStartedAt_ = preparationStartedAt_->advanced(now.secondsSince(*preparationLeftAt_));
  preparationLeftAt_.reset();
}

bool SetupFlow::startRecording(bool taskRuns) const {
  return step_ == SetupStep::voiceSample && !taskRuns &&
         (enrolment_.is<EnrolmentPhase::Ready>() || enrolment_.is<EnrolmentPhase::Failed>());
}

void SetupFlow::recordingFailed(VoiceEnrolmentFailure failure) { enrolment_ = {EnrolmentPhase::Failed{failure}}; }

void SetupFlow::recordingBegan() { enrolment_ = {EnrolmentPhase::Recording{0, 0}}; }

SetupFlow::AfterUpdate SetupFlow::recordingUpdated(const SettingsUI::VoiceEnrolmentUpdate& update) {
  if (!enrolment_.is<EnrolmentPhase::Recording>()) return AfterUpdate::stopReading;
  const double elapsed = clamped(update.elapsed, sampleDuration());
  enrolment_ = {EnrolmentPhase::Recording{elapsed, clamped(update.level, 1)}};
  return elapsed >= sampleDuration() ? AfterUpdate::finish : AfterUpdate::keepReading;
}

SetupFlow::Finish SetupFlow::finishSample(double elapsed) {
  if (!enrolment_.is<EnrolmentPhase::Recording>()) return Finish::nothing;
  if (elapsed >= minimumSampleDuration()) {
    enrolment_ = {EnrolmentPhase::Saving{}};
    return Finish::save;
  }
  enrolment_ = {EnrolmentPhase::Failed{VoiceEnrolmentFailure::tooShort}};
  return Finish::discard;
}

std::optional<double> SetupFlow::stopRecording() const {
  if (const auto* recording = enrolment_.as<EnrolmentPhase::Recording>()) return recording->elapsed;
  return std::nullopt;
}

void SetupFlow::sampleSaved() {
  if (step_ != SetupStep::voiceSample) return;
  enrolment_ = {EnrolmentPhase::Ready{}};
  voiceSample_ = VoiceSampleOutcome::recorded;
  setStep(SetupStep::done);
}

void SetupFlow::sampleSaveFailed(VoiceEnrolmentFailure failure) { enrolment_ = {EnrolmentPhase::Failed{failure}}; }

bool SetupFlow::skipVoiceSample() {
  if (step_ != SetupStep::voiceSample || enrolment_.is<EnrolmentPhase::Saving>()) return false;
  enrolment_ = {EnrolmentPhase::Ready{}};
  voiceSample_ = VoiceSampleOutcome::skipped;
  setStep(SetupStep::done);
  return true;
}

}  // namespace tolva::SetupUI
