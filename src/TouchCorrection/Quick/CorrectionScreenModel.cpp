#include "CorrectionScreenModel.hpp"

#include "ReviewUI/ReviewStrings.hpp"
#include "TouchCorrection/CorrectionTexts.hpp"

namespace tolva::TouchCorrection {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CorrectionScreenModel::CorrectionScreenModel(ReviewUI::ReviewSegment segment, std::vector<ReviewUI::ReviewSpeaker> speakers,
                                             TolvaCore::LanguageCode language, bool canMergeWithPrevious,
                                             bool hasNextToCheck, bool showsOriginal,
                                             ReviewUI::TranscriptPlayback& playback, QObject* playbackObject,
                                             EditSegmentActions actions, QObject* parent)
    : QObject(parent),
      segment_(std::move(segment)),
      speakers_(std::move(speakers)),
      canMergeWithPrevious_(canMergeWithPrevious),
      hasNextToCheck_(hasNextToCheck),
      isRightToLeft_(CorrectionTexts::isRightToLeft(language.rawValue)),
      actions_(std::move(actions)),
      draft_(CorrectionTexts::initialDraft(segment_)),
      showsOriginal_(showsOriginal),
      replay_(playback, segment_.startSeconds, segment_.endSeconds) {
  if (playbackObject) {
    connect(playbackObject, SIGNAL(currentTimeChanged()), this, SLOT(positionChanged()));
    connect(playbackObject, SIGNAL(isPlayingChanged()), this, SLOT(playingChanged()));
  }
}

std::optional<std::int64_t> CorrectionScreenModel::splitOffset() const {
  return TouchCorrection::splitOffset(draft_.text, selection_);
}

QString CorrectionScreenModel::timeRange() const { return qt(CorrectionTexts::timeRange(segment_)); }

QVariantList CorrectionScreenModel::speakerChoices() const {
  QVariantList choices;
  for (const auto& speaker : speakers_)
    choices.append(QVariantMap{{"label", qt(speaker.label.string())},
                               {"styleIndex", static_cast<int>(speaker.styleIndex)},
                               {"isSelected", draft_.speaker == speaker.id}});
  return choices;
}

bool CorrectionScreenModel::picksWithChips() const { return CorrectionTexts::picksSpeakerWithChips(speakers_.size()); }

QStringList CorrectionScreenModel::concernNotes() const {
  QStringList notes;
  for (const auto& note : CorrectionTexts::concernNotes(segment_, draft_.text)) notes.append(qt(note));
  return notes;
}

QString CorrectionScreenModel::originalRowTitle() const { return qt(CorrectionTexts::originalRowTitle(showsOriginal_)); }

QString CorrectionScreenModel::machineSpeakerLine() const {
  return qt(CorrectionTexts::machineSpeakerLine(segment_, draft_.speaker, speakers_).value_or(""));
}

QString CorrectionScreenModel::saveTitle() const { return qt(CorrectionTexts::saveTitle(hasNextToCheck_)); }

QString CorrectionScreenModel::text(const QString& key) const { return qt(ReviewUI::localized(key.toStdString())); }

QString CorrectionScreenModel::splitHint() const {
  return canSplit() ? QString() : text(QStringLiteral("Tap in the text where the second part begins."));
}

QString CorrectionScreenModel::replayTitle() const {
  return text(isReplaying() ? QStringLiteral("Stop") : QStringLiteral("Listen to this part"));
}

void CorrectionScreenModel::setText(const QString& text) {
  auto draft = draft_;
  draft.text = text.toStdString();
  setDraft(std::move(draft));
  emit splitChanged();
}

void CorrectionScreenModel::select(int start, int end) {
  setSelection(std::vector<SelectedRange>{{std::min(start, end), std::max(start, end)}});
}

void CorrectionScreenModel::clearSelection() { setSelection(std::nullopt); }

void CorrectionScreenModel::setSelection(std::optional<std::vector<SelectedRange>> selection) {
  if (selection == selection_) return;
  selection_ = std::move(selection);
  emit splitChanged();
}

void CorrectionScreenModel::chooseSpeaker(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= speakers_.size()) return;
  auto draft = draft_;
  draft.speaker = speakers_[static_cast<std::size_t>(index)].id;
  setDraft(std::move(draft));
}

void CorrectionScreenModel::toggleChecked() {
  auto draft = draft_;
  draft.isChecked = !draft.isChecked;
  setDraft(std::move(draft));
}

void CorrectionScreenModel::toggleOriginal() {
  showsOriginal_ = !showsOriginal_;
  emit showsOriginalChanged();
}

void CorrectionScreenModel::useOriginalText() { setText(machineText()); }

void CorrectionScreenModel::splitAtCursor() {
  if (const auto offset = splitOffset(); offset && actions_.onSplit) actions_.onSplit(draft_, *offset);
}

void CorrectionScreenModel::mergeWithPrevious() {
  if (canMergeWithPrevious_ && actions_.onMergeWithPrevious) actions_.onMergeWithPrevious();
}

void CorrectionScreenModel::swapSpeakers() {
  if (actions_.onSwapSpeakers) actions_.onSwapSpeakers();
}

void CorrectionScreenModel::save() {
  if (actions_.onSave) actions_.onSave(draft_, hasNextToCheck_);
}

void CorrectionScreenModel::cancel() {
  if (actions_.onCancel) actions_.onCancel();
}

void CorrectionScreenModel::replay() {
  replay_.tap();
  emit replayingChanged();
}

void CorrectionScreenModel::positionChanged() {
  const bool was = replay_.isReplaying();
  replay_.positionChanged();
  if (was != replay_.isReplaying()) emit replayingChanged();
}

void CorrectionScreenModel::playingChanged() {
  const bool was = replay_.isReplaying();
  replay_.playingChanged();
  if (was != replay_.isReplaying()) emit replayingChanged();
}

void CorrectionScreenModel::setDraft(TouchReview::SegmentDraft draft) {
  if (draft == draft_) return;
  draft_ = std::move(draft);
  emit draftChanged();
}

}  // namespace tolva::TouchCorrection
