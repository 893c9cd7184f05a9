#include "RecordingScreens/Quick/RecordingScreenModel.hpp"

#include "RecordingScreens/NewRecordingForm.hpp"
#include "RecordingScreens/PermissionView.hpp"
#include "RecordingScreens/RecordingWindowView.hpp"

#include <QGuiApplication>
#include <QLocale>
#include <QVariantList>

namespace tolva::RecordingScreens {

namespace {

using DesktopRecording::MacRecordingState;
using DesktopRecording::PermissionState;

QString text(const std::string& value) { return QString::fromStdString(value); }
QString text(const std::optional<std::string>& value) { return value ? text(*value) : QString(); }

QVariantMap choice(const Choice& choice) {
  QStringList labels;
  for (const auto& label : choice.labels) labels.append(text(label));
  return {{"labels", labels}, {"index", choice.index}};
}

QVariantMap meter(const std::optional<Meter>& meter) {
  if (!meter) return {{"shown", false}};
  return {{"shown", true},
          {"title", text(meter->title)},
          {"stateWord", text(meter->stateWord)},
          {"fraction", meter->fraction},
          {"accessibleName", text(meter->accessibleName)}};
}

QString stateName(PermissionState state) {
  switch (state) {
    case PermissionState::allowed: return "allowed";
    case PermissionState::refused: return "refused";
    case PermissionState::notAsked: break;
  }
  return "notAsked";
}

template <class T>
bool inRange(int index, const std::vector<T>& list) {
  return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

QString languageName(const QString& code) {
  const QLocale locale(code);
  if (locale.language() == QLocale::C || (locale.language() == QLocale::English && !code.startsWith("en"))) return code;
  return QLocale::languageToString(locale.language());
}

RecordingScreenModel::RecordingScreenModel(DesktopRecording::MacRecordingModel& model,
                                           ScreenRuntime::EngineCalls& calls, QObject* parent)
    : QObject(parent), model_(model), calls_(calls) {
  connect(&model_, &DesktopRecording::MacRecordingModel::changed, this, &RecordingScreenModel::changed);
  // Coming back from the desktop's settings shows what was allowed there.
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
      if (state == Qt::ApplicationActive) refreshPermissions();
    });
}

QString RecordingScreenModel::phase() const {
  switch (model_.state().phase) {
    case MacRecordingState::Phase::setup: return "setup";
    case MacRecordingState::Phase::permissions: return "permissions";
    case MacRecordingState::Phase::starting: return "starting";
    case MacRecordingState::Phase::recording: return "recording";
    case MacRecordingState::Phase::finishing: return "finishing";
  }
  return {};
}

QVariantMap RecordingScreenModel::form() const {
  const auto form = NewRecordingForm::of(model_.state());
  QVariantList sources;
  for (const auto& card : form.sources)
    sources.append(QVariantMap{{"title", text(card.title)}, {"detail", text(card.detail)}, {"isChosen", card.isChosen}});
  auto language = choice(form.language);
  QStringList names;
  for (const auto& code : language["labels"].toStringList()) names.append(languageName(code));
  language["labels"] = names;
  return {
      {"sources", sources},
      {"showsSoundFrom", form.showsSoundFrom},
      {"soundFrom", choice(form.soundFrom)},
      {"showsMicrophone", form.showsMicrophone},
      {"noMicrophone", text(form.noMicrophone)},
      {"microphone", choice(form.microphone)},
      {"soundNote", text(form.soundNote)},
      {"bluetoothAdvice", text(form.bluetoothAdvice)},
      {"offersBuiltInMicrophone", form.offersBuiltInMicrophone},
      {"speakerAdvice", text(form.speakerAdvice)},
      {"mode", choice(form.mode)},
      {"speakersCaption", text(form.speakersCaption)},
      {"speakersText", text(form.speakersText)},
      {"speakers", choice(form.speakers)},
      {"language", language},
      {"showsPatient", form.showsPatient},
      {"noPatients", text(form.noPatients)},
      {"patient", choice(form.patient)},
      {"sessionType", choice(form.sessionType)},
      {"asksAboutPatients", form.asksAboutPatients},
      {"discussesPatients", choice(form.discussesPatients)},
      {"consentNote", text(form.consentNote)},
      {"failure", text(form.failure)},
      {"canStart", form.canStart},
  };
}

QVariantMap RecordingScreenModel::permission() const {
  const auto view = PermissionView::of(model_.state());
  QVariantList rows;
  for (const auto& row : view.rows)
    rows.append(QVariantMap{{"symbol", text(row.symbol)},
                            {"title", text(row.title)},
                            {"description", text(row.description)},
                            {"state", stateName(row.state)},
                            {"stateText", text(permissionStateText(row.state))},
                            {"settingsIndex", static_cast<int>(row.permission)}});
  const auto card = [](const std::optional<PermissionCard>& card) {
    if (!card) return QVariantMap{{"shown", false}};
    return QVariantMap{{"shown", true}, {"title", text(card->title)}, {"text", text(card->text)}};
  };
  return {{"title", text(view.title)},
          {"explanation", text(view.explanation)},
          {"rows", rows},
          {"microphoneCard", card(view.microphoneCard)},
          {"systemAudioCard", card(view.systemAudioCard)},
          {"silenceNote", text(view.silenceNote)},
          {"offersMicrophoneOnly", view.offersMicrophoneOnly},
          {"canContinue", view.canContinue}};
}

QVariantMap RecordingScreenModel::window() const {
  const auto& state = model_.state();
  const auto language = state.running ? state.running->language : state.language;
  const auto view =
      RecordingWindowView::of(state, languageName(QString::fromStdString(language.rawValue)).toStdString());
  return {{"status", text(view.status)},
          {"pausedLook", view.pausedLook},
          {"modeAndLanguage", text(view.modeAndLanguage)},
          {"clock", text(view.clock)},
          {"microphone", meter(view.microphone)},
          {"systemSound", meter(view.systemSound)},
          {"noSoundNote", text(view.noSoundNote)},
          {"otherSoundsNote", text(view.otherSoundsNote)},
          {"canMark", view.canMark},
          {"canPauseOrResume", view.canPauseOrResume},
          {"pauseTitle", text(view.pauseTitle)},
          {"canFinish", view.canFinish},
          {"isSaving", view.isSaving},
          {"markers", static_cast<int>(state.markers.size())}};
}

void RecordingScreenModel::chooseSource(int index) {
  if (index >= 0 && index < static_cast<int>(Capture::allMacRecordingSources.size()))
    model_.setSource(Capture::allMacRecordingSources[static_cast<std::size_t>(index)]);
}

void RecordingScreenModel::chooseSoundFrom(int index) {
  const auto& apps = model_.state().apps;
  if (index == 0) model_.setSoundFrom(SystemAudio::TapTarget::everythingExceptTolva());
  if (inRange(index - 1, apps)) model_.setSoundFrom(SystemAudio::TapTarget::app(apps[std::size_t(index - 1)].id));
}

void RecordingScreenModel::chooseMicrophone(int index) {
  const auto& microphones = model_.state().microphones;
  if (inRange(index, microphones)) model_.setMicrophoneUID(microphones[std::size_t(index)].uid);
}

void RecordingScreenModel::useBuiltInMicrophone() {
  if (const auto builtIn = model_.state().builtInMicrophone()) model_.setMicrophoneUID(builtIn->uid);
}

void RecordingScreenModel::chooseMode(int index) {
  const auto& modes = model_.state().modes;
  if (inRange(index, modes)) model_.setMode(modes[std::size_t(index)]);
}

void RecordingScreenModel::chooseSpeakers(int index) { model_.setSpeakers(speakersAt(index)); }

void RecordingScreenModel::chooseLanguage(int index) {
  const auto& languages = model_.state().languages;
  if (inRange(index, languages)) model_.setLanguage(languages[std::size_t(index)]);
}

void RecordingScreenModel::choosePatient(int index) {
  if (const auto id = patientAt(model_.state(), index)) model_.setPatientFolderID(id);
}

void RecordingScreenModel::chooseSessionType(int index) {
  if (index >= 0 && index <= static_cast<int>(TolvaCore::SessionType::family))
    model_.setSessionType(static_cast<TolvaCore::SessionType>(index));
}

void RecordingScreenModel::chooseDiscussesPatients(int index) { model_.setDiscussesPatients(index == 1); }
void RecordingScreenModel::cancel() { model_.cancelSetup(); }
void RecordingScreenModel::start() { model_.start(); }

void RecordingScreenModel::allow(int index) {
  const auto needed = DesktopRecording::permissions(model_.state().source);
  if (!inRange(index, needed) || model_.state().phase != MacRecordingState::Phase::permissions) return;
  const auto which = needed[std::size_t(index)];
  // The desktop may show its own dialog: the answer comes back later.
  calls_.run(
      this, {}, [this, which](TolvaCore::StopToken) { return model_.service().requestPermission(which); },
      [this, which](ScreenRuntime::Outcome<PermissionState> outcome) {
        if (outcome.succeeded()) model_.updatePermission(which, outcome.value());
      });
}

void RecordingScreenModel::openSettings(int index) {
  if (index == 0 || index == 1) model_.service().openSettings(static_cast<DesktopRecording::RecordingPermission>(index));
}

void RecordingScreenModel::recordMicrophoneOnly() { model_.recordMicrophoneOnly(); }

void RecordingScreenModel::continueRecording() {
  // Continuing begins the recording only once every permission is given.
  if (model_.state().permissionsGranted()) model_.beginRecording();
}

void RecordingScreenModel::refreshPermissions() { model_.refreshPermissions(); }
void RecordingScreenModel::markMoment() { model_.markMoment(); }
void RecordingScreenModel::pauseOrResume() { model_.togglePause(); }
void RecordingScreenModel::finish() { model_.finish(); }

}  // namespace tolva::RecordingScreens
