#include "SessionReview/EditMapping.hpp"

#include "Records/Edits/EditOverlay.hpp"
#include "ReviewUI/Characters.hpp"
#include "ReviewUI/ReviewTranscriptBuilder.hpp"
#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/TextTrimming.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace tolva::SessionReview::EditMapping {
namespace {

using Records::EditAction;
using ReviewUI::SegmentEdit;

std::int64_t visibleCount(std::string_view text) {
  std::int64_t count = 0;
  for (auto character : TolvaCore::graphemeClusters(text))
    if (!ReviewUI::isWhitespaceCharacter(character)) ++count;
  return count;
}

std::string joined(const std::vector<std::string_view>& characters, std::size_t from, std::size_t to) {
  std::string text;
  for (auto i = from; i < to; ++i) text += characters[i];
  return text;
}

std::set<TolvaCore::Uuid> appliedIDs(const EditLog& log, const TolvaCore::MachineTranscript& machine) {
  const auto replayed = Records::EditOverlay::apply(machine, log);
  return {replayed.appliedEditIDs.begin(), replayed.appliedEditIDs.end()};
}

EditLog bySequence(EditLog log) {
  std::stable_sort(log.begin(), log.end(), [](const auto& a, const auto& b) { return a.sequence < b.sequence; });
  return log;
}

std::optional<EditAction> splitAction(const SegmentEdit::Split& split, const ReviewUI::ReviewTranscript& transcript,
                                      const Records::ReviewedTranscript& stored) {
  const auto displayed = transcript.segment(split.segment);
  if (!displayed) return std::nullopt;
  const auto segments = stored.segments();
  const auto found =
      std::find_if(segments.begin(), segments.end(), [&](const auto& s) { return s.id == split.segment; });
  if (found == segments.end()) return std::nullopt;

  const auto characters = TolvaCore::graphemeClusters(displayed->text);
  const auto length = static_cast<std::int64_t>(characters.size());
  const auto& words = found->words;
  if (split.offset < 1 || split.offset >= length || words.size() < 2) return std::nullopt;

  const auto offset = static_cast<std::size_t>(split.offset);
  const std::string first(TolvaCore::trimmingWhitespaceAndNewlines(joined(characters, 0, offset)));
  const std::string second(TolvaCore::trimmingWhitespaceAndNewlines(joined(characters, offset, characters.size())));
  if (first.empty() || second.empty()) return std::nullopt;

  if (!found->isTextEdited)
    if (const auto index = wordIndex(words, first))
      return EditAction{EditAction::Split{split.segment, *index, split.newSegment, std::nullopt, std::nullopt}};

  const auto count = static_cast<double>(words.size());
  const auto proportional = std::llround(static_cast<double>(split.offset) / static_cast<double>(length) * count);
  const auto index = std::clamp<std::int64_t>(proportional, 1, static_cast<std::int64_t>(words.size()) - 1);
  return EditAction{EditAction::Split{split.segment, index, split.newSegment, first, second}};
}

}  // namespace

std::optional<EditAction> action(const SegmentEdit& edit, const ReviewUI::ReviewTranscript& transcript,
                                 const Records::ReviewedTranscript& stored) {
  if (const auto* setText = std::get_if<SegmentEdit::SetText>(&edit.value))
    return EditAction{
        EditAction::SetText{setText->segment, std::string(TolvaCore::trimmingWhitespaceAndNewlines(setText->text))}};
  if (const auto* setSpeaker = std::get_if<SegmentEdit::SetSpeaker>(&edit.value))
    return EditAction{EditAction::SetSpeaker{setSpeaker->segment, setSpeaker->speaker}};
  if (const auto* setChecked = std::get_if<SegmentEdit::SetChecked>(&edit.value))
    return EditAction{EditAction::SetVerified{setChecked->segment, setChecked->isChecked}};
  if (const auto* merge = std::get_if<SegmentEdit::MergeWithPrevious>(&edit.value)) {
    const auto previous = transcript.segmentBefore(merge->segment);
    if (!previous) return std::nullopt;
    return EditAction{EditAction::Merge{previous->id, merge->segment}};
  }
  return splitAction(std::get<SegmentEdit::Split>(edit.value), transcript, stored);
}

ReviewUI::TranscriptEdits transcriptEdits(const EditLog& log, const TolvaCore::MachineTranscript& machine,
                                          std::optional<TolvaCore::Date> verifiedAt) {
  return {segmentEdits(log, machine), mergedSpeakers(log, machine), verifiedAt};
}

std::vector<SegmentEdit> segmentEdits(const EditLog& log, const TolvaCore::MachineTranscript& machine) {
  const auto applied = appliedIDs(log, machine);
  EditLog kept;
  for (const auto& edit : bySequence(log))
    if (!edit.action.revert() && applied.contains(edit.id)) kept.push_back(edit);

  std::vector<SegmentEdit> answer;
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const auto& value = kept[k].action.value;
    if (const auto* setText = std::get_if<EditAction::SetText>(&value)) {
      answer.push_back({SegmentEdit::SetText{setText->segment, setText->text}});
    } else if (const auto* setSpeaker = std::get_if<EditAction::SetSpeaker>(&value)) {
      answer.push_back({SegmentEdit::SetSpeaker{setSpeaker->segment, setSpeaker->speaker}});
    } else if (const auto* setVerified = std::get_if<EditAction::SetVerified>(&value)) {
      answer.push_back({SegmentEdit::SetChecked{setVerified->segment, setVerified->isVerified}});
    } else if (const auto* merge = std::get_if<EditAction::Merge>(&value)) {
      answer.push_back({SegmentEdit::MergeWithPrevious{merge->second}});
    } else if (const auto* split = std::get_if<EditAction::Split>(&value)) {
      std::optional<std::int64_t> offset;
      if (split->firstText) {
        offset = static_cast<std::int64_t>(TolvaCore::graphemeCount(*split->firstText));
      } else {
        const EditLog before(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(k));
        offset = textOffset(split->atWordIndex, split->segment, before, answer, machine);
      }
      if (offset) answer.push_back({SegmentEdit::Split{split->segment, *offset, split->newSegmentID}});
    }
  }
  return answer;
}

std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerID> mergedSpeakers(const EditLog& log,
                                                                    const TolvaCore::MachineTranscript& machine) {
  const auto applied = appliedIDs(log, machine);
  std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerID> merged;
  for (const auto& edit : bySequence(log))
    if (const auto* join = std::get_if<EditAction::JoinSpeaker>(&edit.action.value); join && applied.contains(edit.id))
      merged.insert_or_assign(join->speaker, join->into);
  return merged;
}

std::optional<TolvaCore::Uuid> joinInEffect(TolvaCore::SpeakerID speaker, const EditLog& history,
                                            const TolvaCore::MachineTranscript& machine) {
  const auto applied = appliedIDs(history, machine);
  const auto sorted = bySequence(history);
  for (auto edit = sorted.rbegin(); edit != sorted.rend(); ++edit)
    if (const auto* join = std::get_if<EditAction::JoinSpeaker>(&edit->action.value);
        join && join->speaker == speaker && applied.contains(edit->id))
      return edit->id;
  return std::nullopt;
}

std::optional<std::int64_t> wordIndex(const std::vector<TolvaCore::RecognizedWord>& words, std::string_view text) {
  const auto n = visibleCount(text);
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i >= 1 && sum == n) return static_cast<std::int64_t>(i);
    if (sum > n) return std::nullopt;
    sum += visibleCount(words[i].text);
  }
  return std::nullopt;
}

std::optional<std::int64_t> textOffset(std::int64_t wordIndex, const TolvaCore::Uuid& segment, const EditLog& history,
                                       const std::vector<SegmentEdit>& edits,
                                       const TolvaCore::MachineTranscript& machine) {
  const auto segments = Records::EditOverlay::apply(machine, history).segments();
  const auto found = std::find_if(segments.begin(), segments.end(), [&](const auto& s) { return s.id == segment; });
  if (found == segments.end()) return std::nullopt;
  if (wordIndex < 1 || wordIndex >= static_cast<std::int64_t>(found->words.size())) return std::nullopt;
  std::int64_t n = 0;
  for (std::int64_t i = 0; i < wordIndex; ++i) n += visibleCount(found->words[static_cast<std::size_t>(i)].text);

  const auto rebuilt = ReviewUI::ReviewTranscriptBuilder::build(machine, {}, {edits, {}, std::nullopt},
                                                                TolvaCore::RecordingMode::meeting, std::nullopt,
                                                                machine.createdAt, 0, 0.5f);
  const auto displayed = rebuilt.segment(segment);
  if (!displayed) return std::nullopt;

  std::int64_t counted = 0;
  std::int64_t position = 0;
  std::int64_t stepped = 0;
  for (auto character : TolvaCore::graphemeClusters(displayed->text)) {
    if (counted == n) return position;
    ++stepped;
    if (!ReviewUI::isWhitespaceCharacter(character)) {
      ++counted;
      position = stepped;
    }
  }
  return std::nullopt;
}

std::map<TolvaCore::SpeakerID, ReviewUI::SpeakerInfo> speakerInfos(const Records::Session& session) {
  std::map<TolvaCore::SpeakerID, ReviewUI::SpeakerInfo> infos;
  for (const auto& [speaker, label] : session.speakers)
    infos.emplace(speaker, ReviewUI::SpeakerInfo{label.name, label.role.value_or(TolvaCore::SpeakerRole::participant)});
  return infos;
}

}  // namespace tolva::SessionReview::EditMapping
