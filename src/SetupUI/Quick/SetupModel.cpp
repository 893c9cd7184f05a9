#include "SetupUI/Quick/SetupModel.hpp"

#include "LanguagesUI/EnrolmentPassage.hpp"
#include "LanguagesUI/LanguageNames.hpp"
#include "LanguagesUI/Quick/DeviceNotSupportedModel.hpp"
#include "LanguagesUI/Quick/TranscribingDevicesModel.hpp"
#include "SettingsUI/PrivacyWording.hpp"
#include "SettingsUI/Quick/DiagnosticsScreenModel.hpp"
#include "SettingsUI/SettingsStrings.hpp"
#include "ScreenRuntime/LatestValue.hpp"
#include "SetupUI/SetupWording.hpp"
#include "TolvaUI/Quick/MotionObject.hpp"

#include <algorithm>
#include <filesystem>

namespace tolva::SetupUI {

using SettingsUI::PackDownloadFailure;
using SettingsUI::PackDownloadProgress;
using SettingsUI::VoiceEnrolmentUpdate;

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

QVariant optionalNumber(std::optional<double> value) { return value ? QVariant(*value) : QVariant(); }

const char* actionName(DownloadButton::Action action) {
  switch (action) {
    case DownloadButton::Action::download: return "download";
    case DownloadButton::Action::pause: return "pause";
    case DownloadButton::Action::resume: return "resume";
    case DownloadButton::Action::cancel: return "cancel";
    case DownloadButton::Action::retry: return "retry";
    case DownloadButton::Action::proceed: return "continue";
  }
  return "";
}

const char* lookName(DownloadButton::Look look) {
  switch (look) {
    case DownloadButton::Look::primary: return "primary";
    case DownloadButton::Look::secondary: return "secondary";
    case DownloadButton::Look::plain: return "plain";
  }
  return "";
}

}  // namespace

// Where workers leave their newest report for the main thread.
struct SetupModel::Inboxes {
  ScreenRuntime::LatestValue<PackDownloadProgress> download;
  ScreenRuntime::LatestValue<double> preparation;
  ScreenRuntime::LatestValue<VoiceEnrolmentUpdate> voice;
};

SetupModel::SetupModel(Setup setup, QObject* parent) : SetupModel(setup, SetupFlow(setup.flow), parent) {}

SetupModel::SetupModel(Setup setup, SetupFlow state, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), flow_(std::move(state)), inboxes_(std::make_shared<Inboxes>()) {
  tick_.setInterval(1000);
  connect(&tick_, &QTimer::timeout, this, [this] {
    if (lastProgress_ && flow_.download().is<DownloadPhase::Downloading>()) showProgress(*lastProgress_);
    announce();
  });
  if (flow_.step() == SetupStep::notSupported) showNotSupported();
  shown_ = snapshot();
}

SetupModel::~SetupModel() {
  // A download blocks its worker until it ends, and the reading of a voice
  // sample until its stream does; the workers are waited for when `calls_` goes.
  if (downloading_) setup_.services.stopper->stopDownload(*downloading_);
  if (updates_) updates_->finish();
}

// The frame.

bool SetupModel::isOptionalVoiceStep() const {
  return flow_.step() == SetupStep::voiceSample && flow_.appUse() != AppUse::therapy;
}

QString SetupModel::positionText() const { return q(SetupUI::positionText(flow_.stepPosition(), isOptionalVoiceStep())); }

int SetupModel::stepIndex() const {
  const auto position = flow_.stepPosition();
  return position && !isOptionalVoiceStep() ? position->index : 0;
}

int SetupModel::stepCount() const {
  const auto position = flow_.stepPosition();
  return position && !isOptionalVoiceStep() ? std::max(position->count, 1) : 0;
}

QString SetupModel::title() const { return q(stepTitle(flow_.step(), flow_.security(), isOptionalVoiceStep())); }

QString SetupModel::heroSymbol() const { return q(SetupUI::heroSymbol(flow_.step())); }

int SetupModel::heroActivity() const {
  using Activity = TolvaUI::MotionObject::HeroActivity;
  auto activity = Activity::None;
  switch (flow_.step()) {
    case SetupStep::languagePack:
      if (flow_.download().is<DownloadPhase::Downloading>()) activity = Activity::Working;
      break;
    case SetupStep::preparing:
      if (!flow_.preparation().is<PreparationPhase::Failed>()) activity = Activity::Working;
      break;
    case SetupStep::voiceSample:
      if (flow_.enrolment().is<EnrolmentPhase::Recording>()) activity = Activity::Working;
      break;
    case SetupStep::done: activity = Activity::Achieved; break;
    default: break;
  }
  return static_cast<int>(activity);
}

QString SetupModel::scrollTarget() const {
  return flow_.enrolment().is<EnrolmentPhase::Recording>() ? QStringLiteral("passage") : QString();
}

QVariantList SetupModel::checklist() const {
  QVariantList rows;
  const auto name = LanguagesUI::nameIn(flow_.language().rawValue, setup_.locale);
  for (const auto& item : flow_.checklist())
    rows.append(QVariantMap{{"kind", static_cast<int>(item.kind)},
                            {"state", static_cast<int>(item.state)},
                            {"sentence", q(checklistSentence(item, name))},
                            {"stateWord", q(checklistStateWord(item.state))}});
  return rows;
}

QString SetupModel::languageName() const { return q(LanguagesUI::nameIn(flow_.language().rawValue, setup_.locale)); }

QStringList SetupModel::welcomePoints() const {
  return {q(welcomeFirstPoint(flow_.appUse())), q(SettingsUI::PrivacyWording{}.setupPromise()),
          q(SettingsUI::localized("Setting up takes about ten minutes. Most of it is waiting for a one-time download "
                                  "and preparation."))};
}

QVariantMap SetupModel::securityRows() const {
  const auto rows = SetupUI::securityRows(flow_.security());
  return {{"paragraph", q(rows.paragraph)},
          {"passwordTitle", q(rows.passwordTitle)},
          {"passwordState", static_cast<int>(rows.passwordState)},
          {"passwordValue", q(rows.passwordValue)},
          {"biometryTitle", q(rows.biometryTitle.value_or(""))},
          {"biometryValue", q(rows.biometryValue)},
          {"biometryReady", rows.biometryReady},
          {"note", q(rows.note.value_or(""))},
          {"noteIsCaution", rows.noteIsCaution},
          {"buttonTitle", q(rows.buttonTitle)},
          {"buttonEnabled", rows.buttonEnabled}};
}

// The language and its pack.

QVariantList SetupModel::languageChoices() const {
  QVariantList choices;
  for (const auto& code : flow_.languages())
    choices.append(QVariantMap{{"value", q(code.rawValue)},
                               {"label", q(LanguagesUI::nameIn(code.rawValue, setup_.locale))}});
  return choices;
}

int SetupModel::languageIndex() const {
  const auto& list = flow_.languages();
  const auto found = std::find(list.begin(), list.end(), flow_.language());
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool SetupModel::canChooseLanguage() const {
  return !flow_.download().is<DownloadPhase::Downloading>() && !flow_.download().is<DownloadPhase::Paused>();
}

QString SetupModel::packTitle() const {
  return q(packRowTitle(flow_.offer().pack, LanguagesUI::nameIn(flow_.language().rawValue, setup_.locale)));
}

bool SetupModel::packInstalled() const { return flow_.download().is<DownloadPhase::Installed>(); }

QString SetupModel::packSize() const {
  const auto bytes = shownPackBytes(flow_.download(), flow_.packBytes());
  return bytes ? q(SettingsUI::byteCountText(*bytes)) : QString();
}

QString SetupModel::awaitedPackNote() const {
  if (!flow_.offer().awaitedPack) return {};
  return q(SettingsUI::localizedFormat("A dedicated %@ model is not available yet, so the multilingual model is used "
                                       "for now.",
                                       {LanguagesUI::nameIn(flow_.language().rawValue, setup_.locale)}));
}

QVariantMap SetupModel::downloadBlock() const {
  const auto& download = flow_.download();
  const PackDownloadProgress* progress = nullptr;
  if (const auto* running = download.as<DownloadPhase::Downloading>()) progress = &running->progress;
  if (const auto* paused = download.as<DownloadPhase::Paused>()) progress = &paused->progress;
  if (progress) {
    const bool isPaused = download.is<DownloadPhase::Paused>();
    return {{"kind", "progress"},
            {"fraction", progress->fraction},
            {"bytes", q(downloadedBytesText(*progress))},
            {"percent", q(percentText(progress->fraction))},
            {"pace", q(SettingsUI::downloadPaceText(*progress, isPaused))},
            {"isPaused", isPaused},
            {"footnote", q(progressFootnote(isPaused, canPause()))}};
  }
  if (const auto note = downloadNote(download))
    return {{"kind", "note"}, {"symbol", q(note->symbol)}, {"text", q(note->text)}};
  return {{"kind", "none"}};
}

QVariantList SetupModel::downloadButtons() const {
  QVariantList buttons;
  for (const auto& button : SetupUI::downloadButtons(flow_.download(), canPause()))
    buttons.append(QVariantMap{{"action", actionName(button.action)},
                               {"title", q(button.title)},
                               {"look", lookName(button.look)},
                               {"enabled", button.enabled}});
  return buttons;
}

QString SetupModel::networkNote() const {
  return q(SettingsUI::joinedText(SettingsUI::PrivacyWording{}.networkParagraphs()));
}

// The preparation.

std::optional<double> SetupModel::secondsSincePreparationStart() const {
  const auto started = flow_.preparationStartedAt();
  if (!started) return std::nullopt;
  return std::max(0.0, setup_.now().secondsSince(*started));
}

QVariantMap SetupModel::preparationView() const {
  const auto& preparation = flow_.preparation();
  const auto seconds = secondsSincePreparationStart();
  QString button;
  if (preparation.is<PreparationPhase::Waiting>()) button = q(SettingsUI::localized("Start the preparation"));
  if (preparation.is<PreparationPhase::Failed>()) button = q(SettingsUI::localized("Try again"));
  return {{"failed", preparation.is<PreparationPhase::Failed>()},
          {"fraction", optionalNumber(preparationBarFraction(preparation))},
          {"status", q(preparationStatus(preparation, seconds))},
          {"showsWarning", showsSlowWarning(preparation, seconds)},
          {"button", button}};
}

// The voice sample and the close.

QVariantMap SetupModel::voiceView() const {
  const auto& enrolment = flow_.enrolment();
  const auto wording =
      isTherapy() ? LanguagesUI::EnrolmentPassage::Wording::therapist : LanguagesUI::EnrolmentPassage::Wording::neutral;
  const auto passage = LanguagesUI::EnrolmentPassage::of(flow_.language(), wording);
  const auto view = passageView(passage, enrolment, flow_.sampleDuration());
  QString failure;
  if (const auto* failed = enrolment.as<EnrolmentPhase::Failed>())
    failure = q(enrolmentFailureText(failed->failure, flow_.minimumSampleDuration()));
  return {{"showsChecklist", !isOptionalVoiceStep()},
          {"instruction", q(voiceInstruction(flow_.appUse()))},
          {"readText", q(view.readText)},
          {"unreadText", q(view.unreadText)},
          {"isRightToLeft", passage.language.isRightToLeft()},
          {"barFraction", view.barFraction},
          {"timeText", q(view.timeText)},
          {"litBars", view.level ? litBars(*view.level) : -1},
          {"failure", failure},
          {"privacyNote", q(voicePrivacyNote(flow_.appUse()))},
          {"isRecording", enrolment.is<EnrolmentPhase::Recording>()},
          {"isSaving", enrolment.is<EnrolmentPhase::Saving>()},
          {"recordLabel", q(recordButtonLabel(enrolment))},
          {"caption", q(recordCaption(enrolment))},
          {"skipTitle", q(skipTitle(isOptionalVoiceStep()))}};
}

QString SetupModel::closingSentence() const {
  return q(SetupUI::closingSentence(flow_.voiceSample(), flow_.includesVoiceSample()));
}

QString SetupModel::offlineSentence() const { return q(SettingsUI::PrivacyWording{}.offlineSentence()); }

QVariantList SetupModel::snapshot() const {
  return {step(),          movedBack(),        canGoBack(),       positionText(),    stepIndex(),
          stepCount(),     title(),            heroSymbol(),      heroActivity(),    scrollTarget(),
          isTherapy(),     QVariant::fromValue(notSupported_),    QVariant::fromValue(transcribingDevices_),
          QVariant::fromValue(diagnostics_),   checklist(),       languageName(),    welcomePoints(),
          securityRows(),  languageIndex(),    canChooseLanguage(), packTitle(),     packInstalled(),
          packSize(),      awaitedPackNote(),  downloadBlock(),   downloadButtons(), preparationView(),
          voiceView(),     closingSentence()};
}

void SetupModel::announce() {
  auto now = snapshot();
  if (now == shown_) return;
  shown_ = std::move(now);
  emit changed();
}

// Steps.

void SetupModel::chooseUse(bool therapy) {
  flow_.chooseUse(therapy ? AppUse::therapy : AppUse::general);
  announce();
}

void SetupModel::goBack() {
  flow_.goBack();
  announce();
}

void SetupModel::next() {
  switch (flow_.next()) {
    case SetupFlow::AfterNext::nothing: break;
    case SetupFlow::AfterNext::readSecurity: readSecurity([] {}); break;
    case SetupFlow::AfterNext::checkSecurity: readSecurity([this] { assessAndGoOn(); }); break;
    case SetupFlow::AfterNext::startPreparation:
      announce();
      startPreparation();
      return;
  }
  announce();
}

void SetupModel::refreshSecurity() { readSecurity([] {}); }

void SetupModel::readSecurity(std::function<void()> then) {
  auto checker = setup_.services.securityChecker;
  calls_.run(
      this, {}, [checker](TolvaCore::StopToken) { return checker->currentStatus(); },
      [this, then](ScreenRuntime::Outcome<SettingsUI::DeviceSecurityStatus> outcome) {
        flow_.securityRead(outcome.value());
        announce();
        then();
      });
}

void SetupModel::assessAndGoOn() {
  if (!flow_.mayLeaveSecurity()) return;
  auto goOn = [this](std::optional<DeviceCapacity::DeviceAssessment> assessment) {
    const bool refreshes = flow_.assessed(std::move(assessment));
    if (flow_.step() == SetupStep::notSupported) showNotSupported();
    announce();
    if (refreshes) refreshPack();
  };
  auto eligibility = setup_.services.eligibility;
  if (!eligibility) return goOn(std::nullopt);
  calls_.run(
      this, {}, [eligibility](TolvaCore::StopToken) { return eligibility->assess(); },
      [goOn](ScreenRuntime::Outcome<DeviceCapacity::DeviceAssessment> outcome) { goOn(outcome.value()); });
}

void SetupModel::showNotSupported() {
  const auto& assessment = flow_.assessment();
  if (!assessment || notSupported_) return;
  LanguagesUI::DeviceNotSupportedModel::Callbacks callbacks{
      [this] { finish(); },
      [this, assessment = *assessment] {
        if (transcribingDevices_) return;
        transcribingDevices_ = new LanguagesUI::TranscribingDevicesModel(
            assessment, {}, std::nullopt, [this] { closeTranscribingDevices(); }, this);
        announce();
      }};
  notSupported_ =
      LanguagesUI::DeviceNotSupportedModel::make(*assessment, false, setup_.offersSync, std::nullopt, callbacks, this);
}

void SetupModel::closeTranscribingDevices() {
  if (!transcribingDevices_) return;
  transcribingDevices_->deleteLater();
  transcribingDevices_ = nullptr;
  announce();
}

void SetupModel::finish() {
  if (setup_.onFinish) setup_.onFinish(flow_.result());
  emit finished();
}

void SetupModel::noteForeground(bool isActive) {
  flow_.noteForeground(isActive, setup_.now());
  announce();
  if (isActive && flow_.step() == SetupStep::security) refreshSecurity();
}

void SetupModel::openDiagnostics() {
  if (!setup_.services.diagnostics) return;
  if (diagnostics_) diagnostics_->deleteLater();
  diagnostics_ = new SettingsUI::DiagnosticsScreenModel(setup_.services.diagnostics,
                                                        std::filesystem::temp_directory_path(), isTherapy(), this);
  announce();
}

void SetupModel::closeDiagnostics() {
  if (!diagnostics_) return;
  diagnostics_->deleteLater();
  diagnostics_ = nullptr;
  announce();
}

// The language and its pack.

void SetupModel::chooseLanguage(int index) {
  const auto& list = flow_.languages();
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  if (flow_.chooseLanguage(list[static_cast<std::size_t>(index)])) refreshPack();
  announce();
}

void SetupModel::whenIdle(std::function<void()> then) {
  if (!workRuns_) return then();
  afterWork_.push_back(std::move(then));
}

void SetupModel::workEnded() {
  workRuns_ = false;
  downloading_.reset();
  announce();
  auto waiting = std::exchange(afterWork_, {});
  for (auto& then : waiting) then();
}

void SetupModel::refreshPack() {
  const auto pack = flow_.beginRefresh();
  announce();
  whenIdle([this, pack] { readPack(pack); });
}

void SetupModel::readPack(const LanguagePack& pack) {
  struct Reading {
    LanguagePacks::PackState state;
    std::optional<std::int64_t> bytes;
  };
  auto library = setup_.services.library;
  calls_.run(
      this, {},
      [library, pack](TolvaCore::StopToken) {
        auto state = library->state(pack);
        return Reading{state, library->downloadSize(pack)};
      },
      [this, library, pack](ScreenRuntime::Outcome<Reading> outcome) {
        const auto reading = outcome.value();
        const auto after = flow_.packRead(pack, reading.state, reading.bytes);
        announce();
        if (after != SetupFlow::AfterRead::readUnfinished) return;
        calls_.run(
            this, {}, [library, pack](TolvaCore::StopToken) { return library->unfinishedDownload(pack); },
            [this, pack](ScreenRuntime::Outcome<std::optional<SettingsUI::UnfinishedDownload>> unfinished) {
              const bool follows = flow_.unfinishedRead(pack, unfinished.value());
              announce();
              if (follows) startDownload();
            });
      });
}

bool SetupModel::canPause() const { return setup_.services.library->canPause(flow_.offer().pack); }

void SetupModel::act(const QString& action) {
  if (action == "download" || action == "retry") startDownload();
  if (action == "pause") pauseDownload();
  if (action == "resume") resumeDownload();
  if (action == "cancel") cancelDownload();
  if (action == "continue") next();
}

void SetupModel::startDownload() {
  const auto start = flow_.startDownload(workRuns_);
  if (!start) return;
  announce();
  runDownload(start->totalBytes);
}

void SetupModel::resumeDownload() {
  if (flow_.download().is<DownloadPhase::Paused>()) startDownload();
}

void SetupModel::pauseDownload() {
  if (flow_.pauseDownload(canPause()) && downloading_) setup_.services.stopper->stopDownload(*downloading_);
}

void SetupModel::cancelDownload() {
  switch (flow_.cancelDownload(workRuns_)) {
    case SetupFlow::CancelStep::nothing: return;
    case SetupFlow::CancelStep::stopTask:
      if (downloading_) setup_.services.stopper->stopDownload(*downloading_);
      return;
    case SetupFlow::CancelStep::discardPaused:
      workRuns_ = true;
      announce();
      discardUnfinished(std::nullopt);
      return;
  }
}

void SetupModel::runDownload(std::optional<std::int64_t> size) {
  workRuns_ = true;
  const auto pack = flow_.offer().pack;
  downloading_ = pack;
  downloadSize_ = size;
  meter_ = {};
  lastProgress_.reset();
  tick_.start();
  auto library = setup_.services.library;
  auto inboxes = inboxes_;
  calls_.run(
      this, {},
      [this, library, pack, inboxes](TolvaCore::StopToken) -> std::optional<PackDownloadFailure> {
        try {
          library->download(pack, [&](const PackDownloadProgress& progress) {
            if (!inboxes->download.put(progress)) return;
            QMetaObject::invokeMethod(
                this,
                [this, inboxes] {
                  if (const auto progress = inboxes->download.take()) showProgress(*progress);
                },
                Qt::QueuedConnection);
          });
          return std::nullopt;
        } catch (const SettingsUI::PackDownloadError& error) {
          return error.failure;
        }
      },
      [this, size](ScreenRuntime::Outcome<std::optional<PackDownloadFailure>> outcome) {
        tick_.stop();
        if (const auto progress = inboxes_->download.take()) showProgress(*progress);
        // A library that breaks its contract by throwing something else
        // still ends as a failed download rather than taking the screen down.
        const auto failure =
            outcome.succeeded() ? outcome.value() : PackDownloadFailure{SettingsUI::DownloadStop::failed};
        switch (flow_.downloadEnded(failure)) {
          case SetupFlow::AfterDownload::prepare:
            downloading_.reset();
            runPreparation();
            return;
          case SetupFlow::AfterDownload::settled: workEnded(); return;
          case SetupFlow::AfterDownload::discard: discardUnfinished(size); return;
        }
      });
}

void SetupModel::showProgress(const PackDownloadProgress& progress) {
  lastProgress_ = progress;
  const auto total = progress.totalBytes ? progress.totalBytes : downloadSize_;
  std::optional<SettingsUI::DownloadPace> pace;
  if (total && *total > 0)
    pace = meter_.record(progress.fraction * static_cast<double>(*total), static_cast<double>(*total),
                         setup_.paceClock());
  flow_.downloadProgressed({progress.fraction, progress.totalBytes, pace});
  announce();
}

void SetupModel::discardUnfinished(std::optional<std::int64_t> size) {
  auto library = setup_.services.library;
  const auto pack = flow_.offer().pack;
  const bool afterRun = downloading_.has_value();
  calls_.run(
      this, {}, [library, pack](TolvaCore::StopToken) { library->discardUnfinished(pack); },
      [this, size, afterRun](ScreenRuntime::Outcome<void>) {
        if (afterRun) flow_.discarded(size);
        workEnded();
      });
}

// The preparation.

void SetupModel::startPreparation() {
  if (!flow_.startPreparation(workRuns_)) return;
  workRuns_ = true;
  runPreparation();
}

void SetupModel::runPreparation() {
  const auto pack = flow_.offer().pack;
  flow_.preparationBegan(setup_.now());
  announce();
  tick_.start();
  auto preparer = setup_.services.preparer;
  auto inboxes = inboxes_;
  auto take = [this, inboxes] {
    if (const auto fraction = inboxes->preparation.take()) {
      flow_.preparationProgressed(*fraction);
      announce();
    }
  };
  calls_.run(
      this, {},
      [this, preparer, pack, inboxes, take](TolvaCore::StopToken) {
        preparer->prepare(pack, [&](double fraction) {
          if (inboxes->preparation.put(fraction)) QMetaObject::invokeMethod(this, take, Qt::QueuedConnection);
        });
      },
      [this, take](ScreenRuntime::Outcome<void> outcome) {
        take();  // what was reported shows before the outcome
        tick_.stop();
        // Why a preparation failed is not shown; the step offers to try again.
        flow_.preparationEnded(outcome.succeeded());
        workEnded();
      });
}

// The voice sample.

void SetupModel::pressRecord() {
  if (flow_.enrolment().is<EnrolmentPhase::Recording>())
    stopRecording();
  else
    startRecording();
}

void SetupModel::startRecording() {
  if (!flow_.startRecording(recordingRuns())) return;
  startingRecording_ = true;
  auto enroller = setup_.services.enroller;
  calls_.run(
      this, {}, [enroller](TolvaCore::StopToken) { return enroller->record(); },
      [this](ScreenRuntime::Outcome<std::shared_ptr<SettingsUI::VoiceEnrolmentUpdates>> outcome) {
        startingRecording_ = false;
        try {
          updates_ = outcome.value();
        } catch (const SettingsUI::VoiceEnrolmentError& error) {
          flow_.recordingFailed(error.failure());
          announce();
          return;
        }
        flow_.recordingBegan();
        announce();
        readUpdates(updates_);
      });
}

void SetupModel::readUpdates(std::shared_ptr<SettingsUI::VoiceEnrolmentUpdates> updates) {
  readingUpdates_ = true;
  auto inboxes = inboxes_;
  calls_.run(
      this, {},
      [this, updates, inboxes](TolvaCore::StopToken stop) {
        while (const auto update = updates->next(stop))
          if (inboxes->voice.put(*update)) QMetaObject::invokeMethod(this, [this] { takeUpdate(); }, Qt::QueuedConnection);
      },
      [this](ScreenRuntime::Outcome<void>) {
        takeUpdate();
        readingUpdates_ = false;
        // The stream ended by itself: the recording ends at its length.
        if (const auto elapsed = flow_.stopRecording()) finishSample(*elapsed);
        announce();
      });
}

void SetupModel::takeUpdate() {
  const auto update = inboxes_->voice.take();
  if (!update) return;
  if (flow_.recordingUpdated(*update) == SetupFlow::AfterUpdate::finish) finishSample(*flow_.stopRecording());
  announce();
}

void SetupModel::stopRecording() {
  if (const auto elapsed = flow_.stopRecording()) finishSample(*elapsed);
}

void SetupModel::finishSample(double elapsed) {
  const auto finish = flow_.finishSample(elapsed);
  if (finish == SetupFlow::Finish::nothing) return;
  announce();
  finishingSample_ = true;
  auto enroller = setup_.services.enroller;
  const bool saves = finish == SetupFlow::Finish::save;
  calls_.run(
      this, {},
      [enroller, saves](TolvaCore::StopToken) {
        if (saves)
          enroller->saveSample();
        else
          enroller->cancelSample();
      },
      [this, saves](ScreenRuntime::Outcome<void> outcome) {
        finishingSample_ = false;
        if (saves) {
          try {
            outcome.value();
            flow_.sampleSaved();
          } catch (const SettingsUI::VoiceEnrolmentError& error) {
            flow_.sampleSaveFailed(error.failure());
          }
        }
        announce();
      });
}

void SetupModel::skipVoiceSample() {
  if (!flow_.skipVoiceSample()) return;
  announce();
  auto enroller = setup_.services.enroller;
  calls_.run(this, {}, [enroller](TolvaCore::StopToken) { enroller->cancelSample(); }, [](ScreenRuntime::Outcome<void>) {});
}

}  // namespace tolva::SetupUI
