#include "TranscriptScreenModel.hpp"

#include "ReviewUI/ReviewFormat.hpp"
#include "ReviewUI/ReviewStrings.hpp"
#include "RecordFlowUI/TouchDates.hpp"
#include "TolvaCore/GraphemeClusters.hpp"
#include "TouchReview/HeaderAndFilters.hpp"
#include "TouchReview/Navigators.hpp"
#include "TouchReview/RowTexts.hpp"
#include "TouchReview/SegmentDraft.hpp"

#include <cstdio>

namespace tolva::TouchReview {

using ReviewUI::ReviewItemID;
using ReviewUI::ReviewSegment;
using ReviewUI::TranscriptFilter;
using ReviewUI::TranscriptRow;
using TolvaCore::Uuid;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
QString idText(const Uuid& id) { return qs(id.text()); }

QVariantList texts(const std::vector<std::string>& values) {
  QVariantList list;
  for (const auto& value : values) list.append(qs(value));
  return list;
}

// The UTF-16 length of the first `characters` characters of a text.
int utf16Length(const std::string& text, std::int64_t characters) {
  int length = 0;
  const auto clusters = TolvaCore::graphemeClusters(text);
  for (std::int64_t i = 0; i < characters && i < static_cast<std::int64_t>(clusters.size()); ++i)
    length += static_cast<int>(QString::fromUtf8(clusters[static_cast<std::size_t>(i)].data(),
                                                 static_cast<qsizetype>(clusters[static_cast<std::size_t>(i)].size()))
                                   .size());
  return length;
}

QVariantMap chipMap(const FilterChip& chip) { return {{"title", qs(chip.title)}, {"isSelected", chip.isSelected}}; }

}  // namespace

TranscriptScreenModel::TranscriptScreenModel(ReviewUI::ReviewTranscript transcript, ReviewUI::TranscriptPlayback& playback,
                                             QObject* playbackObject, TranscriptActions actions,
                                             Modes::FeaturePolicy features, TranscriptFilter filter, QObject* parent)
    : QObject(parent),
      transcript_(std::move(transcript)),
      playback_(playback),
      playbackObject_(playbackObject),
      actions_(std::move(actions)),
      features_(features),
      filter_(std::move(filter)),
      wasPlaying_(playback.isPlaying()) {
  if (playbackObject) {
    connect(playbackObject, SIGNAL(currentTimeChanged()), this, SLOT(track()));
    connect(playbackObject, SIGNAL(isPlayingChanged()), this, SLOT(playingChanged()));
    connect(playbackObject, SIGNAL(rateChanged()), this, SIGNAL(playbackChanged()));
  }
  setTranscript(transcript_);
}

void TranscriptScreenModel::setTranscript(ReviewUI::ReviewTranscript transcript) {
  const bool becameApproved = transcript.isVerified && !transcript_.isVerified;
  transcript_ = std::move(transcript);
  segments_ = transcript_.segments();
  starts_.clear();
  for (const auto& segment : segments_) starts_.push_back(segment.startSeconds);
  queue_ = {ReviewUI::CheckQueue::entriesIn(transcript_)};
  if (becameApproved) {
    isCorrecting_ = false;
    if (filter_ == TranscriptFilter{TranscriptFilter::Kind::toCheck}) filter_ = {TranscriptFilter::Kind::all};
    emit approved();
  }
  rebuildRows();
  emit transcriptChanged();
  emit modeChanged();
  emit navigatorChanged();
  track();
}

void TranscriptScreenModel::rebuildRows() {
  rowValues_ = ReviewUI::TranscriptRows::rows(transcript_, filter_);
  const bool showsConcerns = !isReading();
  const auto headingOf = [&](const ReviewSegment& segment, bool withConcerns, std::optional<std::string> name) {
    const auto speaker = transcript_.speaker(segment.speaker);
    QVariantMap heading{
        {"name", qs(name ? *name
                         : (speaker ? speaker->label : ReviewUI::SpeakerLabel{ReviewUI::SpeakerLabel::Fixed::unknown})
                               .string())},
        {"hasStyle", speaker.has_value()},
        {"styleIndex", speaker ? static_cast<int>(speaker->styleIndex) : 0},
        {"time", qs(ReviewUI::ReviewFormat::clockText(segment.startSeconds))},
        {"fromMicrophone", segment.isFromMicrophone()}};
    const auto concerns = withConcerns ? RowTexts::concerns(segment) : RowTexts::Concerns{};
    heading.insert("isChecked", concerns.isChecked);
    heading.insert("concerns", texts(concerns.tags));
    return heading;
  };
  const auto segmentMap = [&](const ReviewSegment& segment, bool tagsBelow) {
    QVariantList runs;
    for (const auto& run : segment.runs)
      runs.append(QVariantMap{{"text", qs(run.text)}, {"isUncertain", run.isUncertain}});
    // Tags under a paragraph need flags; an uncertain run alone shows none.
    const auto concerns =
        tagsBelow && showsConcerns && !segment.flags.empty() ? RowTexts::concerns(segment) : RowTexts::Concerns{};
    return QVariantMap{{"id", idText(segment.id)},
                       {"text", qs(segment.text)},
                       {"runs", runs},
                       {"marksUncertain", showsConcerns && !segment.isChecked},
                       {"isChecked", concerns.isChecked},
                       {"concerns", texts(concerns.tags)}};
  };

  rows_.clear();
  for (const auto& row : rowValues_) {
    QVariantMap map;
    if (const auto* turn = std::get_if<TranscriptRow::Turn>(&row.value)) {
      map = {{"kind", "turn"}, {"heading", headingOf(turn->segment, showsConcerns, std::nullopt)},
             {"segments", QVariantList{segmentMap(turn->segment, false)}}};
    } else if (const auto* block = std::get_if<ReviewUI::SpeechBlock>(&row.value)) {
      QVariantList paragraphs;
      for (const auto& paragraph : block->paragraphs) paragraphs.append(segmentMap(paragraph, true));
      map = {{"kind", "speech"}, {"segments", paragraphs}};
      if (!block->paragraphs.empty()) map.insert("heading", headingOf(block->paragraphs.front(), false, std::nullopt));
    } else if (const auto* question = std::get_if<TranscriptRow::Question>(&row.value)) {
      map = {{"kind", "question"},
             {"heading", headingOf(question->segment, showsConcerns, ReviewUI::localized("Audience question"))},
             {"segments", QVariantList{segmentMap(question->segment, false)}}};
    } else if (const auto* pause = std::get_if<ReviewUI::ReviewPause>(&row.value)) {
      map = {{"kind", "pause"}, {"text", qs(RowTexts::pause(*pause))}};
    } else if (const auto* marker = std::get_if<ReviewUI::ReviewMarker>(&row.value)) {
      map = {{"kind", "marker"},
             {"isQuestion", marker->kind == ReviewUI::ReviewMarker::Kind::question},
             {"text", qs(RowTexts::marker(*marker, transcript_.mode))},
             {"time", qs(ReviewUI::ReviewFormat::clockText(marker->seconds))}};
    } else if (const auto* chapter = std::get_if<ReviewUI::ReviewChapter>(&row.value)) {
      map = {{"kind", "chapter"},
             {"id", idText(chapter->id)},
             {"text", qs(RowTexts::chapter(*chapter))},
             {"time", qs(ReviewUI::ReviewFormat::clockText(chapter->seconds))}};
    }
    rows_.append(map);
  }
  emit rowsChanged();
}

QString TranscriptScreenModel::text(const QString& key) const { return qs(ReviewUI::localized(key.toStdString())); }

QVariantList TranscriptScreenModel::chips() const {
  QVariantList list;
  for (const auto& chip : filterChips(transcript_, ReviewUI::TranscriptCounts::of(transcript_), !isReading(), filter_))
    list.append(chipMap(chip));
  return list;
}

QVariantList TranscriptScreenModel::speakerChips() const {
  QVariantList list;
  for (const auto& chip : TouchReview::speakerChips(transcript_, filter_)) list.append(chipMap(chip));
  return list;
}

QVariantMap TranscriptScreenModel::header() const {
  using RecordFlowUI::TouchDates::Style;
  const auto texts = TranscriptHeaderTexts::of(transcript_, features_.showsApproval,
                                               RecordFlowUI::TouchDates::text(transcript_.date, Style::numericDay),
                                               RecordFlowUI::TouchDates::text(transcript_.date, Style::numericDate));
  return {{"title", qs(texts.title)},
          {"subtitle", qs(texts.subtitle)},
          {"namingBanner", qs(texts.namingBanner.value_or(""))}};
}

QVariantMap TranscriptScreenModel::navigator() const {
  const bool showsChapters = transcript_.layout == TolvaCore::TranscriptLayout::prose &&
                             !transcript_.chapters().empty() &&
                             filter_ != TranscriptFilter{TranscriptFilter::Kind::toCheck};
  const auto row = showsChapters ? chapterNavigator(transcript_, playback_.currentTime())
                                 : checkNavigator(queue_, transcript_.isVerified, isReading(), cursor_,
                                                  features_.showsApproval);
  return {{"status", qs(row.status)}, {"icon", qs(row.icon.value_or(""))}, {"next", qs(row.next.value_or(""))}};
}

void TranscriptScreenModel::navigate() {
  const bool showsChapters = transcript_.layout == TolvaCore::TranscriptLayout::prose &&
                             !transcript_.chapters().empty() &&
                             filter_ != TranscriptFilter{TranscriptFilter::Kind::toCheck};
  if (showsChapters) return goToNextChapter();
  switch (checkNavigator(queue_, transcript_.isVerified, isReading(), cursor_, features_.showsApproval).onward) {
    case NavigatorRow::Onward::nextPart: return goToNextToCheck();
    case NavigatorRow::Onward::correct: return correct();
    case NavigatorRow::Onward::done: return endCorrecting();
    case NavigatorRow::Onward::nextChapter: return goToNextChapter();
    case NavigatorRow::Onward::none: return;
  }
}

QString TranscriptScreenModel::activeSegment() const {
  return playing_.segment ? idText(*playing_.segment) : QString();
}

std::pair<int, int> TranscriptScreenModel::activeWordRange() const {
  if (!playing_.segment || !playing_.word) return {-1, -1};
  const auto* segment = segmentNamed(idText(*playing_.segment));
  if (!segment) return {-1, -1};
  const auto range = segment->characterRange(static_cast<std::int64_t>(*playing_.word));
  if (!range) return {-1, -1};
  return {utf16Length(segment->text, range->first), utf16Length(segment->text, range->second)};
}

QString TranscriptScreenModel::positionText() const {
  return qs(ReviewUI::ReviewFormat::positionText(playback_.currentTime()));
}

QString TranscriptScreenModel::durationText() const {
  return qs(ReviewUI::ReviewFormat::positionText(playback_.duration()));
}

QString TranscriptScreenModel::rateText() const {
  char text[16];
  std::snprintf(text, sizeof text, "%g×", playback_.rate());
  return QString::fromUtf8(text);
}

double TranscriptScreenModel::progress() const {
  const double duration = playback_.duration();
  return duration > 0 ? std::clamp(playback_.currentTime() / duration, 0.0, 1.0) : 0;
}

QString TranscriptScreenModel::approvalControl() const {
  if (features_.showsApproval && !transcript_.isVerified) return "approve";
  if (features_.showsApproval && isCorrecting_) return "done";
  if (transcript_.isVerified) return "approved";
  return {};
}

QString TranscriptScreenModel::approvedMenuItem() const {
  return qs(ReviewUI::localized(features_.showsApproval ? "Make corrections" : "Edit again"));
}

QString TranscriptScreenModel::approvalMessage() const {
  if (queue_.isEmpty()) return qs(ReviewUI::localized("You confirm that you read the transcript and corrected what needed correcting."));
  return qs(ReviewUI::localizedNumber("%lld parts are still waiting to be checked. You can approve anyway.",
                                      static_cast<long long>(queue_.entries.size())));
}

QVariantMap TranscriptScreenModel::editing() const {
  if (!editing_) return {};
  const auto segment = transcript_.segment(*editing_);
  if (!segment) return {};
  return {{"id", idText(segment->id)}, {"text", qs(segment->text)}, {"isChecked", segment->isChecked || segment->hasConcerns()}};
}

const ReviewSegment* TranscriptScreenModel::segmentNamed(const QString& id) const {
  const auto parsed = Uuid::parse(id.toStdString());
  if (!parsed) return nullptr;
  for (const auto& segment : segments_)
    if (segment.id == *parsed) return &segment;
  return nullptr;
}

void TranscriptScreenModel::setFilter(TranscriptFilter filter) {
  if (filter == filter_) return;
  filter_ = std::move(filter);
  rebuildRows();
  emit navigatorChanged();
}

void TranscriptScreenModel::chooseChip(int index) {
  const auto chips = filterChips(transcript_, ReviewUI::TranscriptCounts::of(transcript_), !isReading(), filter_);
  if (index >= 0 && index < static_cast<int>(chips.size())) setFilter(chips[static_cast<std::size_t>(index)].filter);
}

void TranscriptScreenModel::chooseSpeakerChip(int index) {
  const auto chips = TouchReview::speakerChips(transcript_, filter_);
  if (index >= 0 && index < static_cast<int>(chips.size())) setFilter(chips[static_cast<std::size_t>(index)].filter);
}

void TranscriptScreenModel::measure(const QString& segment, const QVariantList& glyphs) {
  const auto id = Uuid::parse(segment.toStdString());
  if (!id) return;
  std::vector<WordFinder::Glyph> list;
  for (const auto& value : glyphs) {
    const auto glyph = value.toMap();
    const Box rect{glyph["x"].toDouble(), glyph["y"].toDouble(), glyph["width"].toDouble(), glyph["height"].toDouble()};
    const Box line{rect.x, glyph["lineY"].toDouble(), rect.width, glyph["lineHeight"].toDouble()};
    list.push_back({rect, line, glyph["offset"].toLongLong()});
  }
  finders_[*id].replace(std::move(list));
}

void TranscriptScreenModel::tap(const QString& id, double x, double y) {
  const auto* segment = segmentNamed(id);
  if (!segment) return;
  const auto copy = *segment;
  std::optional<double> from;
  if (const auto found = finders_.find(copy.id); found != finders_.end())
    if (const auto offset = found->second.offset(x, y))
      if (const auto word = copy.wordIndexAtTextOffset(*offset))
        from = std::max(copy.spokenWords[*word].startSeconds, copy.startSeconds);
  play(copy, from);
}

void TranscriptScreenModel::hold(const QString& id) {
  if (isReading()) return;
  if (const auto* segment = segmentNamed(id)) edit(ReviewSegment(*segment));
}

void TranscriptScreenModel::play(const ReviewSegment& segment, std::optional<double> from) {
  setFollowing(true);
  playback_.play(from.value_or(segment.startSeconds));
  setCursor(segment.startSeconds);
}

void TranscriptScreenModel::edit(const ReviewSegment& segment) {
  playback_.play(segment.startSeconds);
  setCursor(segment.startSeconds);
  setEditing(segment.id);
}

void TranscriptScreenModel::setCursor(double seconds) {
  if (cursor_ == seconds) return;
  cursor_ = seconds;
  emit navigatorChanged();
}

void TranscriptScreenModel::setFollowing(bool following) {
  if (isFollowing_ == following) return;
  isFollowing_ = following;
  emit followingChanged();
}

void TranscriptScreenModel::setEditing(std::optional<Uuid> editing) {
  if (editing_ == editing) return;
  editing_ = editing;
  emit editingChanged();
}

bool TranscriptScreenModel::rowsShow(const Uuid& segment) const {
  for (const auto& row : rowValues_) {
    if (const auto* turn = std::get_if<TranscriptRow::Turn>(&row.value); turn && turn->segment.id == segment) return true;
    if (const auto* q = std::get_if<TranscriptRow::Question>(&row.value); q && q->segment.id == segment) return true;
    if (const auto* block = std::get_if<ReviewUI::SpeechBlock>(&row.value))
      for (const auto& paragraph : block->paragraphs)
        if (paragraph.id == segment) return true;
  }
  return false;
}

void TranscriptScreenModel::scrollTo(const ReviewItemID& item) {
  for (std::size_t i = 0; i < rowValues_.size(); ++i) {
    const auto& row = rowValues_[i];
    bool holds = row.id() == item;
    if (const auto* block = std::get_if<ReviewUI::SpeechBlock>(&row.value); block && item.kind == ReviewItemID::Kind::segment)
      for (const auto& paragraph : block->paragraphs) holds = holds || paragraph.id == item.id;
    if (holds) return emit scrollRequested(static_cast<int>(i));
  }
}

void TranscriptScreenModel::openChapter(const QString& id) {
  const auto parsed = Uuid::parse(id.toStdString());
  if (!parsed) return;
  for (const auto& chapter : transcript_.chapters()) {
    if (chapter.id != *parsed) continue;
    setFilter({TranscriptFilter::Kind::all});
    playback_.seek(chapter.seconds);
    scrollTo({ReviewItemID::Kind::chapter, chapter.id});
    return;
  }
}

void TranscriptScreenModel::goToNextToCheck() {
  const auto id = queue_.nextID(cursor_.value_or(0), !cursor_);
  if (!id) return;
  const auto segment = transcript_.segment(*id);
  if (!segment) return;
  if (!rowsShow(*id)) setFilter({TranscriptFilter::Kind::all});
  setFollowing(true);
  scrollTo({ReviewItemID::Kind::segment, *id});
  edit(*segment);
}

void TranscriptScreenModel::goToNextChapter() {
  const auto chapter = transcript_.nextChapter(playback_.currentTime());
  if (chapter) openChapter(idText(chapter->id));
}

void TranscriptScreenModel::editActivePart() {
  if (isReading() || segments_.empty()) return;
  const auto id = playing_.segment.value_or(segments_.front().id);
  const auto segment = transcript_.segment(id);
  if (!segment) return;
  setCursor(segment->startSeconds);
  setEditing(segment->id);
}

void TranscriptScreenModel::correct() {
  if (!features_.showsApproval) return call(actions_.onEditAgain);
  isCorrecting_ = true;
  rebuildRows();
  emit modeChanged();
  emit navigatorChanged();
}

void TranscriptScreenModel::endCorrecting() {
  isCorrecting_ = false;
  if (filter_ == TranscriptFilter{TranscriptFilter::Kind::toCheck}) filter_ = {TranscriptFilter::Kind::all};
  rebuildRows();
  emit modeChanged();
  emit navigatorChanged();
}

void TranscriptScreenModel::confirmApproval() {
  isConfirmingApproval_ = true;
  emit modeChanged();
}

void TranscriptScreenModel::answerApproval(bool approves) {
  isConfirmingApproval_ = false;
  emit modeChanged();
  if (approves) call(actions_.onApprove);
}

void TranscriptScreenModel::chooseApprovedMenuItem() { correct(); }

void TranscriptScreenModel::saveCorrection(const QString& text, bool isChecked) {
  if (!editing_) return;
  const auto segment = transcript_.segment(*editing_);
  setEditing(std::nullopt);
  if (!segment) return;
  auto draft = SegmentDraft::of(*segment);
  draft.text = text.toStdString();
  draft.isChecked = isChecked;
  if (auto edits = draft.edits(*segment); !edits.empty() && actions_.onEdit) actions_.onEdit(std::move(edits));
}

void TranscriptScreenModel::cancelCorrection() { setEditing(std::nullopt); }

void TranscriptScreenModel::togglePlaying() {
  if (playback_.isPlaying()) playback_.pause();
  else playback_.play();
}

void TranscriptScreenModel::seekFraction(double fraction) {
  playback_.seek(std::clamp(fraction, 0.0, 1.0) * playback_.duration());
}

void TranscriptScreenModel::stopFollowing() { setFollowing(false); }

void TranscriptScreenModel::resumeFollowing() {
  setFollowing(true);
  followActive();
}

void TranscriptScreenModel::followActive() {
  if (isFollowing_ && playing_.segment) scrollTo({ReviewItemID::Kind::segment, *playing_.segment});
}

void TranscriptScreenModel::track() {
  const auto now = PlayingPlace::at(playback_.currentTime(), starts_, segments_);
  const bool segmentMoved = now.segment != playing_.segment;
  const bool wordMoved = now.word != playing_.word;
  playing_ = now;
  if (segmentMoved) emit activeSegmentChanged();
  if (segmentMoved || wordMoved) emit activeWordChanged();
  if (segmentMoved || wordMoved) followActive();
  emit playbackChanged();
  if (transcript_.layout == TolvaCore::TranscriptLayout::prose) emit navigatorChanged();
}

void TranscriptScreenModel::playingChanged() {
  const bool playing = playback_.isPlaying();
  if (playing && !wasPlaying_) resumeFollowing();
  wasPlaying_ = playing;
  emit playbackChanged();
}

}  // namespace tolva::TouchReview
