#include "TranscriptViewModel.hpp"

#include "ReviewUI/ReviewFormat.hpp"
#include "ReviewUI/ReviewStrings.hpp"
#include "TranscriptView/PlaybackFollowing.hpp"
#include "TranscriptView/SegmentCorrections.hpp"
#include "TranscriptView/SegmentRowLook.hpp"
#include "TranscriptView/TranscriptTexts.hpp"
#include "TranscriptView/WordPiece.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QUndoCommand>

namespace tolva::TranscriptView {

namespace {

using ReviewUI::SegmentEdit;

QString qt(const std::string& text) { return QString::fromStdString(text); }
QString qt(const TolvaCore::Uuid& id) { return QString::fromStdString(id.text()); }

QString lookName(SegmentRowLook::Background background) {
  switch (background) {
    case SegmentRowLook::Background::surface: return "surface";
    case SegmentRowLook::Background::theMatch: return "theMatch";
    case SegmentRowLook::Background::found: return "found";
    case SegmentRowLook::Background::current: return "current";
    case SegmentRowLook::Background::clear: break;
  }
  return "clear";
}

// One correction and the edit that takes it back; pushing it applies it.
class Correction final : public QUndoCommand {
 public:
  Correction(TranscriptSession& session, SegmentEdit edit, SegmentEdit inverse)
      : QUndoCommand(qt(ReviewUI::localized("Correction"))), session_(session), edit_(std::move(edit)),
        inverse_(std::move(inverse)) {}
  void redo() override { session_.apply({edit_}); }
  void undo() override { session_.apply({inverse_}); }

 private:
  TranscriptSession& session_;
  SegmentEdit edit_, inverse_;
};

}  // namespace

TranscriptViewModel::TranscriptViewModel(TranscriptSession& session, bool showsApproval, std::string locale,
                                         QObject* parent)
    : QObject(parent), session_(session), showsApproval_(showsApproval), locale_(std::move(locale)) {
  session_.onChange = [this] { reload(); };
  session_.onPlaybackTick = [this] { followPlayback(); };
  for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
    connect(&undo_, signal, this, &TranscriptViewModel::undoChanged);
  connect(&undo_, &QUndoStack::indexChanged, this, &TranscriptViewModel::undoChanged);
  reload();
}

QString TranscriptViewModel::title() const {
  return transcript_ ? qt(TranscriptTexts::title(*transcript_, locale_, TolvaCore::Calendar::current())) : QString();
}

QString TranscriptViewModel::placesToCheck() const {
  const auto text = transcript_ ? TranscriptTexts::placesToCheck(*transcript_) : std::nullopt;
  return text ? qt(*text) : QString();
}

bool TranscriptViewModel::isReadOnly() const {
  return transcript_ && TranscriptTexts::isReadOnly(*transcript_, showsApproval_);
}

bool TranscriptViewModel::isRightToLeft() const {
  return transcript_ && TranscriptTexts::isRightToLeft(transcript_->language);
}

QVariantList TranscriptViewModel::speakers() const {
  QVariantList list;
  if (!transcript_) return list;
  for (const auto& speaker : ReviewDetailRules::speakers(*transcript_))
    list.push_back(QVariantMap{{"id", static_cast<int>(speaker.id.rawValue)},
                               {"label", qt(speaker.label)},
                               {"name", speaker.name ? qt(*speaker.name) : QString()},
                               {"styleIndex", static_cast<int>(speaker.styleIndex)},
                               {"speaking", qt(ReviewUI::ReviewFormat::durationText(speaker.speakingSeconds))}});
  return list;
}

void TranscriptViewModel::setFinding(bool finding) {
  if (finding == isFinding_) return;
  isFinding_ = finding;
  if (!finding) findText_.clear();
  refind();
}

void TranscriptViewModel::setFindText(const QString& text) {
  if (text == findText_) return;
  findText_ = text;
  refind();
}

QString TranscriptViewModel::findCounter() const {
  const auto text = found_.counter(findText_.toStdString(), foundIndex_);
  return text ? qt(*text) : QString();
}

QString TranscriptViewModel::selectedMatch() const {
  const auto id = found_.selected(foundIndex_);
  return id ? qt(*id) : QString();
}

void TranscriptViewModel::setDraft(const QString& draft) {
  if (draft == draft_) return;
  draft_ = draft;
  emit draftChanged();
}

int TranscriptViewModel::currentWord() const {
  const auto shown = segment(current_);
  if (!shown) return -1;
  const auto index = PlaybackFollowing::currentWord(*shown, true, position());
  return index ? static_cast<int>(*index) : -1;
}

QString TranscriptViewModel::positionText() const {
  return qt(ReviewUI::ReviewFormat::positionText(position(), locale_) + " / " +
            ReviewUI::ReviewFormat::positionText(duration(), locale_));
}

QString TranscriptViewModel::soundNote() const {
  const auto note = ReviewDetailRules::soundNote(false, session_.sound(), session_.audio());
  return note ? qt(*note) : QString();
}

void TranscriptViewModel::play(double seconds) { session_.playback().play(seconds); }

void TranscriptViewModel::beginEditing(const QString& id) {
  const auto shown = segment(id);
  if (isReadOnly() || !shown) return;
  setDraft(qt(shown->text));
  editing_ = id;
  rebuildItems();
}

void TranscriptViewModel::save() {
  const auto shown = segment(editing_);
  editing_.clear();
  rebuildItems();
  if (!shown) return;
  if (const auto saved = SegmentCorrections::saving(*shown, draft_.toStdString()))
    sendUndoable(saved->edit, saved->inverse);
}

void TranscriptViewModel::cancel() {
  editing_.clear();
  rebuildItems();
}

void TranscriptViewModel::setSpeaker(const QString& id, int speaker) {
  const auto shown = segment(id);
  if (!shown) return;
  const auto chosen = speaker < 0 ? std::nullopt : std::optional(TolvaCore::SpeakerID{speaker});
  if (const auto change = SegmentCorrections::settingSpeaker(*shown, chosen))
    sendUndoable(change->edit, change->inverse);
}

void TranscriptViewModel::setChecked(const QString& id, bool isChecked) {
  const auto shown = segment(id);
  if (!shown) return;
  const auto change = SegmentCorrections::settingChecked(*shown, isChecked);
  sendUndoable(change.edit, change.inverse);
}

void TranscriptViewModel::joinWithPrevious(const QString& id) {
  const auto shown = segment(id);
  if (!shown || !transcript_->segmentBefore(shown->id)) return;
  session_.apply({{SegmentEdit::MergeWithPrevious{shown->id}}});
}

void TranscriptViewModel::split(const QString& id, int offset) {
  const auto shown = segment(id);
  if (!shown) return;
  session_.apply({{SegmentEdit::Split{shown->id, offset, TolvaCore::Uuid::random()}}});
}

QString TranscriptViewModel::segmentText(const QString& id) const {
  const auto shown = segment(id);
  return shown ? qt(shown->text) : QString();
}

void TranscriptViewModel::copySegment(const QString& id) const {
  if (const auto shown = segment(id)) QGuiApplication::clipboard()->setText(qt(shown->text));
}

void TranscriptViewModel::togglePlayback() {
  auto& playback = session_.playback();
  if (playback.isPlaying()) playback.pause();
  else playback.play();
}

void TranscriptViewModel::renameSpeaker(int speaker, const QString& name) {
  session_.rename(TolvaCore::SpeakerID{speaker}, name.toStdString());
}

void TranscriptViewModel::reload() {
  transcript_ = session_.transcript();
  segments_ = transcript_ ? transcript_->segments() : std::vector<ReviewUI::ReviewSegment>{};
  emit transcriptChanged();
  found_ = TranscriptFind::of(segments_, findText_.toStdString());
  emit findChanged();
  rebuildItems();
  followPlayback();
}

void TranscriptViewModel::rebuildItems() {
  items_.clear();
  if (transcript_) {
    const auto selected = found_.selected(foundIndex_);
    const auto readOnly = isReadOnly();
    for (const auto& item : transcript_->items) {
      QVariantMap row;
      if (const auto* s = std::get_if<ReviewUI::ReviewSegment>(&item.value)) {
        const auto speaker = transcript_->speaker(s->speaker);
        SegmentRowLook::Flags flags{readOnly, false, found_.matchSet.contains(s->id), selected == s->id,
                                    qt(s->id) == editing_, transcript_->segmentBefore(s->id).has_value()};
        QVariantList pieces;
        for (const auto& piece : WordPiece::pieces(*s))
          pieces.push_back(QVariantMap{{"text", qt(piece.text)},
                                       {"start", piece.startSeconds},
                                       {"uncertain", piece.isUncertain},
                                       {"offset", static_cast<int>(piece.startOffset)}});
        const auto look = lookName(SegmentRowLook::background(flags));
        flags.isCurrent = true;
        row = {{"kind", "segment"},
               {"id", qt(s->id)},
               {"start", s->startSeconds},
               {"text", qt(s->text)},
               {"speaker", s->speaker ? static_cast<int>(s->speaker->rawValue) : -1},
               {"speakerName", qt(SegmentRowLook::speakerName(speaker))},
               {"styleIndex", speaker ? static_cast<int>(speaker->styleIndex) : 0},
               {"startText", qt(SegmentRowLook::startText(s->startSeconds, locale_))},
               {"trackNote", qt(SegmentRowLook::trackNote(*s).value_or(""))},
               {"needsChecking", s->needsChecking()},
               {"hasConcerns", s->hasConcerns()},
               {"isChecked", s->isChecked},
               {"isBookmarked", s->isBookmarked},
               {"canJoin", flags.canJoin},
               {"isEditing", flags.isEditing},
               {"look", look},
               {"lookWhenCurrent", lookName(SegmentRowLook::background(flags))},
               {"pieces", pieces}};
      } else if (const auto* pause = std::get_if<ReviewUI::ReviewPause>(&item.value)) {
        row = {{"kind", "pause"}, {"text", qt(TranscriptTexts::pauseText(*pause, locale_))}};
      } else if (const auto* marker = std::get_if<ReviewUI::ReviewMarker>(&item.value)) {
        row = {{"kind", "marker"},
               {"start", marker->seconds},
               {"isQuestion", marker->kind == ReviewUI::ReviewMarker::Kind::question},
               {"text", qt(TranscriptTexts::markerText(*marker, locale_))}};
      } else if (const auto* chapter = std::get_if<ReviewUI::ReviewChapter>(&item.value)) {
        row = {{"kind", "chapter"}, {"text", qt(TranscriptTexts::chapterText(*chapter))}};
      }
      items_.push_back(row);
    }
  }
  emit itemsChanged();
}

void TranscriptViewModel::refind() {
  found_ = TranscriptFind::of(segments_, findText_.toStdString());
  foundIndex_ = 0;
  emit findChanged();
  rebuildItems();
  if (const auto id = found_.selected(foundIndex_)) emit scrollTo(qt(*id));
}

void TranscriptViewModel::moveMatch(int step) {
  if (found_.matches.empty()) return;
  foundIndex_ = found_.moved(foundIndex_, step);
  emit findChanged();
  rebuildItems();
  if (const auto id = found_.selected(foundIndex_)) emit scrollTo(qt(*id));
}

void TranscriptViewModel::followPlayback() {
  const auto heard = PlaybackFollowing::segmentHeard(segments_, position(), isPlaying());
  setCurrent(heard ? qt(*heard) : QString());
  emit playbackChanged();
}

void TranscriptViewModel::setCurrent(const QString& current) {
  if (current == current_) return;
  current_ = current;
  if (!current_.isEmpty() && isPlaying() && editing_.isEmpty()) emit scrollTo(current_);
}

void TranscriptViewModel::sendUndoable(const SegmentEdit& edit, const SegmentEdit& inverse) {
  undo_.push(new Correction(session_, edit, inverse));
}

std::optional<ReviewUI::ReviewSegment> TranscriptViewModel::segment(const QString& id) const {
  const auto parsed = TolvaCore::Uuid::parse(id.toStdString());
  if (!parsed || !transcript_) return std::nullopt;
  for (const auto& s : segments_)
    if (s.id == *parsed) return s;
  return std::nullopt;
}

}  // namespace tolva::TranscriptView
