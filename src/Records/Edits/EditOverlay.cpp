#include "Records/Edits/EditOverlay.hpp"

#include "TolvaCore/TextTrimming.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace tolva::Records {

using TolvaCore::SampleRange;
using TolvaCore::Uuid;

std::vector<ReviewedSegment> ReviewedTranscript::segments() const {
  std::vector<ReviewedSegment> list;
  for (const auto& item : items)
    if (const auto* segment = item.segment()) list.push_back(*segment);
  return list;
}

namespace EditOverlay {
namespace {

std::string textOf(const std::vector<TolvaCore::RecognizedWord>& words) {
  std::string joined;
  for (const auto& word : words) joined += word.text;
  return std::string(TolvaCore::trimmingWhitespace(joined));
}

ReviewedItem reviewedItem(const TolvaCore::TranscriptItem& item) {
  if (const auto* pause = item.pause()) return {*pause};
  if (const auto* marker = item.marker()) return {*marker};
  const auto& segment = *item.segment();
  ReviewedSegment reviewed;
  reviewed.id = segment.id;
  reviewed.speaker = segment.speaker;
  reviewed.range = segment.range;
  reviewed.text = segment.text();
  reviewed.words = segment.words;
  reviewed.flags = segment.flags;
  reviewed.machineSegmentIDs = {segment.id};
  return {reviewed};
}

// Applies one action to the items; false, with the items untouched, when it
// does not apply.
class Replay {
 public:
  explicit Replay(std::vector<ReviewedItem>& items) : items_(items) {}

  bool apply(const TranscriptEdit& edit) {
    edit_ = &edit;
    return std::visit([this](const auto& action) { return on(action); }, edit.action.value);
  }

 private:
  using Index = std::optional<std::size_t>;

  ReviewedSegment& at(std::size_t index) { return *items_[index].segment(); }

  Index firstWithID(const Uuid& id) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (const auto* segment = items_[i].segment(); segment && segment->id == id) return i;
    return std::nullopt;
  }

  // By id, or else by the edit's anchor when exactly one segment has that range.
  Index locate(const Uuid& id) const {
    if (const auto found = firstWithID(id)) return found;
    if (!edit_->anchor) return std::nullopt;
    Index match;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const auto* segment = items_[i].segment();
      if (!segment || segment->range != *edit_->anchor) continue;
      if (match) return std::nullopt;
      match = i;
    }
    return match;
  }

  void mark(ReviewedSegment& segment) const { segment.editIDs.push_back(edit_->id); }

  bool on(const EditAction::SetText& action) {
    const auto index = locate(action.segment);
    if (!index) return false;
    auto& segment = at(*index);
    segment.text = action.text;
    segment.isTextEdited = true;
    mark(segment);
    return true;
  }

  bool on(const EditAction::SetSpeaker& action) {
    const auto index = locate(action.segment);
    if (!index) return false;
    auto& segment = at(*index);
    segment.speaker = action.speaker;
    segment.isSpeakerEdited = true;
    mark(segment);
    return true;
  }

  bool on(const EditAction::SetVerified& action) {
    const auto index = locate(action.segment);
    if (!index) return false;
    auto& segment = at(*index);
    segment.isVerified = action.isVerified;
    mark(segment);
    return true;
  }

  bool on(const EditAction::Split& action) {
    const auto index = locate(action.segment);
    if (!index) return false;
    const auto whole = at(*index);
    const auto k = action.atWordIndex;
    if (k <= 0 || k >= static_cast<std::int64_t>(whole.words.size())) return false;
    if (firstWithID(action.newSegmentID)) return false;
    const auto cut = std::min(whole.range.end, std::max(whole.range.start, whole.words[k].range.start));

    auto first = whole;
    first.range = SampleRange::unchecked(whole.range.start, cut);
    first.words.assign(whole.words.begin(), whole.words.begin() + k);
    first.text = action.firstText.value_or(textOf(first.words));
    first.isTextEdited = action.firstText.has_value();
    first.isVerified = false;
    mark(first);

    auto second = whole;
    second.id = action.newSegmentID;
    second.range = SampleRange::unchecked(cut, whole.range.end);
    second.words.assign(whole.words.begin() + k, whole.words.end());
    second.text = action.secondText.value_or(textOf(second.words));
    second.isTextEdited = action.secondText.has_value();
    second.isVerified = false;
    mark(second);

    items_[*index] = {std::move(first)};
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(*index) + 1, ReviewedItem{std::move(second)});
    return true;
  }

  bool on(const EditAction::Merge& action) {
    const auto a = locate(action.first);
    const auto b = firstWithID(action.second);
    if (!a || !b || *a >= *b) return false;
    for (auto i = *a + 1; i < *b; ++i)
      if (items_[i].segment()) return false;
    const auto& first = at(*a);
    const auto& second = at(*b);

    auto merged = first;
    merged.range = SampleRange::unchecked(std::min(first.range.start, second.range.start),
                                          std::max(first.range.end, second.range.end));
    merged.words.insert(merged.words.end(), second.words.begin(), second.words.end());
    merged.flags.insert(second.flags.begin(), second.flags.end());
    merged.isVerified = first.isVerified && second.isVerified;
    merged.isSpeakerEdited = first.isSpeakerEdited || second.isSpeakerEdited;
    merged.machineSegmentIDs.insert(merged.machineSegmentIDs.end(), second.machineSegmentIDs.begin(),
                                    second.machineSegmentIDs.end());
    merged.editIDs.insert(merged.editIDs.end(), second.editIDs.begin(), second.editIDs.end());
    mark(merged);
    if (first.isTextEdited || second.isTextEdited) {
      std::string text;
      for (const auto* part : {&first.text, &second.text}) {
        if (part->empty()) continue;
        if (!text.empty()) text += ' ';
        text += *part;
      }
      merged.text = std::move(text);
      merged.isTextEdited = true;
    } else {
      merged.text = textOf(merged.words);
      merged.isTextEdited = false;
    }
    items_[*a] = {std::move(merged)};
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(*b));
    return true;
  }

  bool on(const EditAction::JoinSpeaker& action) {
    if (action.speaker == action.into) return false;
    for (auto& item : items_) {
      auto* segment = item.segment();
      if (!segment || segment->speaker != action.speaker) continue;
      segment->speaker = action.into;
      segment->isSpeakerEdited = true;
      mark(*segment);
    }
    return true;
  }

  // Reverts are settled before any action is applied.
  bool on(const EditAction::Revert&) { return false; }

  std::vector<ReviewedItem>& items_;
  const TranscriptEdit* edit_ = nullptr;
};

}  // namespace

ReviewedTranscript apply(const TolvaCore::MachineTranscript& machine, const std::vector<TranscriptEdit>& edits) {
  ReviewedTranscript result;
  result.language = machine.language;
  result.modelID = machine.modelID;
  for (const auto& item : machine.items) result.items.push_back(reviewedItem(item));

  auto sorted = edits;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TranscriptEdit& a, const TranscriptEdit& b) { return a.sequence < b.sequence; });
  std::unordered_map<Uuid, const TranscriptEdit*> byID;
  for (const auto& edit : sorted) byID.try_emplace(edit.id, &edit);

  std::unordered_set<Uuid> reverted;
  std::unordered_set<Uuid> unapplied;
  for (const auto& edit : sorted) {
    const auto* revert = edit.action.revert();
    if (!revert) continue;
    const auto target = byID.find(revert->edit);
    const bool takesEffect = target != byID.end() && target->second->sequence < edit.sequence &&
                             !target->second->action.revert() && !reverted.contains(revert->edit);
    if (takesEffect)
      reverted.insert(revert->edit);
    else
      unapplied.insert(edit.id);
  }

  Replay replay(result.items);
  for (const auto& edit : sorted) {
    if (reverted.contains(edit.id) || edit.action.revert()) continue;
    if (!replay.apply(edit)) unapplied.insert(edit.id);
  }

  for (const auto& edit : sorted) {
    if (reverted.contains(edit.id))
      result.revertedEditIDs.push_back(edit.id);
    else if (unapplied.contains(edit.id))
      result.unappliedEditIDs.push_back(edit.id);
    else
      result.appliedEditIDs.push_back(edit.id);
  }
  return result;
}

std::optional<SampleRange> anchor(const EditAction& action, const std::vector<TranscriptEdit>& edits,
                                  const TolvaCore::MachineTranscript& machine) {
  const auto target = action.segmentID();
  if (!target) return std::nullopt;
  for (const auto& item : apply(machine, edits).items)
    if (const auto* segment = item.segment(); segment && segment->id == *target) return segment->range;
  return std::nullopt;
}

std::set<Uuid> editedMachineSegmentIDs(const std::vector<TranscriptEdit>& edits,
                                       const TolvaCore::MachineTranscript& machine) {
  const auto reviewed = apply(machine, edits);
  const std::unordered_set<Uuid> applied(reviewed.appliedEditIDs.begin(), reviewed.appliedEditIDs.end());
  std::unordered_set<Uuid> counted;
  for (const auto& edit : edits)
    if (applied.contains(edit.id) && edit.action.isTextEdit()) counted.insert(edit.id);
  std::set<Uuid> result;
  for (const auto& segment : reviewed.segments()) {
    const bool changed = std::any_of(segment.editIDs.begin(), segment.editIDs.end(),
                                     [&](const Uuid& id) { return counted.contains(id); });
    if (changed) result.insert(segment.machineSegmentIDs.begin(), segment.machineSegmentIDs.end());
  }
  return result;
}

}  // namespace EditOverlay
}  // namespace tolva::Records
