#include "SpeakersScreenModel.hpp"

#include "ReviewUI/ReviewStrings.hpp"
#include "TolvaCore/TextTable.hpp"

namespace tolva::TouchCorrection {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SpeakersScreenModel::SpeakersScreenModel(std::vector<SpeakerVoice> voices, std::vector<ReviewUI::JoinedVoice> joined,
                                         TolvaCore::RecordingMode mode, SpeakersActions actions, QObject* parent)
    : QObject(parent), state_(std::move(voices), std::move(joined), mode), actions_(std::move(actions)) {}

void SpeakersScreenModel::show(std::vector<SpeakerVoice> voices, std::vector<ReviewUI::JoinedVoice> joined) {
  state_.show(std::move(voices), std::move(joined));
  emit voicesChanged();
  emit joinFormChanged();
  emit confirmationChanged();
}

QString SpeakersScreenModel::title() const { return qt(state_.title()); }
QString SpeakersScreenModel::introduction() const { return qt(state_.introduction()); }
QString SpeakersScreenModel::divideTitle() const { return qt(state_.divideTitle()); }
QString SpeakersScreenModel::joinTitle() const { return qt(state_.joinTitle().value_or("")); }
QString SpeakersScreenModel::privacyNote() const { return qt(state_.privacyNote()); }
QString SpeakersScreenModel::text(const QString& key) const { return qt(ReviewUI::localized(key.toStdString())); }

QVariantList SpeakersScreenModel::voices() const {
  QVariantList rows;
  for (const auto& voice : state_.voices()) {
    const auto label = state_.currentLabel(voice).string();
    rows.append(QVariantMap{
        {"name", qt(state_.typedName(voice.speaker.id))},
        {"placeholder", qt(state_.namePlaceholder(voice))},
        {"fieldLabel", qt(TolvaCore::fillPlaces(ReviewUI::localized("Name of %@"), {state_.defaultLabel(voice).string()}))},
        {"speakingTime", qt(state_.speakingTime(voice))},
        {"hasLittleSpeech", voice.hasLittleSpeech()},
        {"playLabel", qt(TolvaCore::fillPlaces(ReviewUI::localized("Play a sample of %@"), {label}))},
        {"styleIndex", static_cast<int>(voice.speaker.styleIndex)},
        {"sameVoiceNote", qt(state_.sameVoiceNote(voice).value_or(""))},
    });
  }
  return rows;
}

QVariantList SpeakersScreenModel::joined() const {
  QVariantList rows;
  for (const auto& joined : state_.joined())
    rows.append(QVariantMap{{"label", qt(joined.label.string())}, {"joinedWith", qt(state_.joinedWith(joined))}});
  return rows;
}

QString SpeakersScreenModel::confirmationMessage() const {
  if (!suggestion_) return {};
  const auto* voice = state_.voice(*suggestion_);
  return voice ? qt(state_.joinMessage(*voice).value_or("")) : QString();
}

QVariantMap SpeakersScreenModel::chip(const SpeakerVoice& voice, bool isSelected) const {
  return {{"label", qt(state_.currentLabel(voice).string())},
          {"styleIndex", static_cast<int>(voice.speaker.styleIndex)},
          {"isSelected", isSelected}};
}

QVariantList SpeakersScreenModel::formVoices() const {
  QVariantList chips;
  for (const auto& voice : state_.voices()) chips.append(chip(voice, choice_.voice == voice.speaker.id));
  return chips;
}

QVariantList SpeakersScreenModel::formTargets() const {
  QVariantList chips;
  for (const auto& voice : choice_.targets(state_.voices())) chips.append(chip(voice, choice_.target == voice.speaker.id));
  return chips;
}

const SpeakerVoice* SpeakersScreenModel::voiceAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= state_.voices().size()) return nullptr;
  return &state_.voices()[static_cast<std::size_t>(index)];
}

void SpeakersScreenModel::type(int voice, const QString& name) {
  if (const auto* typed = voiceAt(voice)) state_.type(typed->speaker.id, name.toStdString());
}

void SpeakersScreenModel::focus(int voice) {
  const auto* chosen = voiceAt(voice);
  if (!chosen) return;
  const auto previous = focused_;
  focused_ = chosen->speaker.id;
  if (previous && *previous != *focused_)
    if (const auto* left = state_.voice(*previous)) commit(*left);
}

void SpeakersScreenModel::blur(int voice) {
  const auto* left = voiceAt(voice);
  if (!left || focused_ != left->speaker.id) return;
  focused_.reset();
  commit(*left);
}

void SpeakersScreenModel::commitName(int voice) {
  if (const auto* committed = voiceAt(voice)) commit(*committed);
}

void SpeakersScreenModel::commit(const SpeakerVoice& voice) {
  if (auto name = state_.rename(voice); name && actions_.onRenameSpeaker) actions_.onRenameSpeaker(voice.speaker.id, *name);
}

void SpeakersScreenModel::commitAllNames() {
  // The keyboard goes first, without a commit of its own: all are committed next.
  focused_.reset();
  for (const auto& [speaker, name] : state_.renames())
    if (actions_.onRenameSpeaker) actions_.onRenameSpeaker(speaker, name);
}

void SpeakersScreenModel::playSample(int voice) {
  if (const auto* played = voiceAt(voice); played && actions_.onPlaySample) actions_.onPlaySample(played->speaker.id);
}

void SpeakersScreenModel::stepDivideCount(int count) {
  const auto before = state_.divideCount();
  state_.setDivideCount(count);
  if (before != state_.divideCount()) emit divideCountChanged();
}

void SpeakersScreenModel::divideAgain() {
  commitAllNames();
  if (actions_.onDivideAgain) actions_.onDivideAgain(state_.divideCount());
}

void SpeakersScreenModel::undoJoin(int joined) {
  if (joined < 0 || static_cast<std::size_t>(joined) >= state_.joined().size() || !actions_.onUndoJoin) return;
  actions_.onUndoJoin(state_.joined()[static_cast<std::size_t>(joined)].id);
}

void SpeakersScreenModel::done() {
  commitAllNames();
  if (actions_.onDone) actions_.onDone();
}

void SpeakersScreenModel::suggestJoin(int voice) {
  const auto* suggested = voiceAt(voice);
  if (!suggested) return;
  const auto id = suggested->speaker.id;
  commitAllNames();
  suggestion_ = id;
  emit confirmationChanged();
}

void SpeakersScreenModel::confirmJoin() {
  const auto suggestion = suggestion_;
  dismissConfirmation();
  if (!suggestion) return;
  const auto* voice = state_.voice(*suggestion);
  if (voice && voice->probablySameAs && actions_.onJoinSpeakers) actions_.onJoinSpeakers(*suggestion, *voice->probablySameAs);
}

void SpeakersScreenModel::dismissConfirmation() {
  if (!suggestion_) return;
  suggestion_.reset();
  emit confirmationChanged();
}

void SpeakersScreenModel::openJoinForm() {
  commitAllNames();
  const auto* least = state_.leastHeardVoice();
  choice_ = {least ? std::optional(least->speaker.id) : std::nullopt, std::nullopt};
  isChoosingJoin_ = true;
  emit joinFormChanged();
}

void SpeakersScreenModel::chooseFormVoice(int voice) {
  if (const auto* chosen = voiceAt(voice)) {
    choice_.voice = chosen->speaker.id;
    emit joinFormChanged();
  }
}

void SpeakersScreenModel::chooseFormTarget(int target) {
  const auto targets = choice_.targets(state_.voices());
  if (target < 0 || static_cast<std::size_t>(target) >= targets.size()) return;
  choice_.target = targets[static_cast<std::size_t>(target)].speaker.id;
  emit joinFormChanged();
}

void SpeakersScreenModel::joinFromForm() {
  if (!choice_.isReady()) return;
  const auto choice = choice_;
  closeJoinForm();
  if (actions_.onJoinSpeakers) actions_.onJoinSpeakers(*choice.voice, *choice.target);
}

void SpeakersScreenModel::closeJoinForm() {
  if (!isChoosingJoin_) return;
  isChoosingJoin_ = false;
  emit joinFormChanged();
}

}  // namespace tolva::TouchCorrection
