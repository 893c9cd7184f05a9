#include "ReviewUI/ReviewTranscriptBuilder.hpp"

#include "Modes/ModePolicy.hpp"
#include "ReviewUI/SegmentEditing.hpp"
#include "TolvaCore/Normalization.hpp"
#include "TolvaCore/Timeline.hpp"

#include <algorithm>
#include <numeric>

namespace tolva::ReviewUI::ReviewTranscriptBuilder {

using TolvaCore::Marker;
using TolvaCore::SkippedSilence;
using TolvaCore::Timeline::secondsFromTicks;

namespace {

std::optional<SpeakerInfo> infoOf(SpeakerID speaker, const std::map<SpeakerID, SpeakerInfo>& infos) {
  const auto found = infos.find(speaker);
  return found == infos.end() ? std::nullopt : std::optional(found->second);
}

std::optional<SpeakerID> resolved(const std::optional<SpeakerID>& speaker, const TranscriptEdits& edits) {
  return speaker ? std::optional(edits.resolvedSpeaker(*speaker)) : std::nullopt;
}

std::vector<Entry> workingList(const TolvaCore::MachineTranscript& machine) {
  std::vector<std::size_t> order(machine.items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return machine.items[a].start() < machine.items[b].start(); });
  std::vector<Entry> entries;
  entries.reserve(order.size());
  for (auto i : order) {
    const auto& item = machine.items[i];
    if (const auto* segment = item.segment()) entries.push_back({Draft::from(*segment)});
    else if (const auto* pause = item.pause()) entries.push_back({*pause});
    else entries.push_back({*item.marker()});
  }
  return entries;
}

std::set<Uuid> bookmarkedSegments(const std::vector<Entry>& entries) {
  std::set<Uuid> bookmarked;
  for (const auto& entry : entries) {
    const auto* marker = std::get_if<Marker>(&entry.value);
    if (!marker || marker->kind != Marker::Kind::moment) continue;
    for (const auto& other : entries)
      if (const auto* draft = std::get_if<Draft>(&other.value); draft && draft->end > marker->tick) {
        bookmarked.insert(draft->id);
        break;
      }
  }
  return bookmarked;
}

ReviewSegment reviewSegment(const Draft& draft, const TranscriptEdits& edits, const std::set<Uuid>& bookmarked,
                            float uncertainBelow) {
  ReviewSegment segment;
  segment.id = draft.id;
  segment.speaker = resolved(draft.speaker, edits);
  segment.startSeconds = secondsFromTicks(draft.start);
  segment.endSeconds = secondsFromTicks(draft.end);
  segment.text = TolvaCore::nfc(draft.text);
  if (draft.words) {
    segment.runs = runs(*draft.words, uncertainBelow);
    segment.spokenWords = SpokenWord::words(*draft.words);
  } else {
    if (!draft.text.empty()) segment.runs.push_back({draft.text, false});
    segment.spokenWords = SpokenWord::estimated(draft.text, segment.startSeconds, segment.endSeconds);
  }
  for (auto& run : segment.runs) run.text = TolvaCore::nfc(run.text);
  segment.flags = draft.flags;
  segment.isChecked = draft.isChecked;
  segment.machineText = TolvaCore::nfc(draft.machineText);
  segment.machineSpeaker = resolved(draft.machineSpeaker, edits);
  segment.isBookmarked = bookmarked.contains(draft.id);
  segment.track = draft.track;
  return segment;
}

std::optional<SpeakerID> nextSegmentSpeaker(const std::vector<Entry>& entries, std::size_t after) {
  for (auto i = after + 1; i < entries.size(); ++i)
    if (const auto* draft = std::get_if<Draft>(&entries[i].value)) return draft->speaker;
  return std::nullopt;
}

}  // namespace

std::optional<SpeakerRole> role(const std::optional<SpeakerID>& speaker, const std::map<SpeakerID, SpeakerInfo>& infos,
                                const TranscriptEdits& edits) {
  if (!speaker) return std::nullopt;
  const auto info = infoOf(edits.resolvedSpeaker(*speaker), infos);
  return info ? std::optional(info->role) : std::nullopt;
}

std::vector<ReviewSpeaker> speakers(const std::set<SpeakerID>& ids, const std::map<SpeakerID, SpeakerInfo>& infos) {
  std::optional<SpeakerID> lead;
  for (SpeakerRole wanted : {SpeakerRole::owner, SpeakerRole::lecturer}) {
    for (const auto id : ids)
      if (const auto info = infoOf(id, infos); info && info->role == wanted) {
        lead = id;
        break;
      }
    if (lead) break;
  }
  std::vector<ReviewSpeaker> result;
  std::int64_t counter = lead ? 1 : 0;
  for (const auto id : ids) {
    const auto info = infoOf(id, infos);
    const std::int64_t style = lead == id ? 0 : counter++;
    result.push_back({id, SpeakerPresentation::label(id, info), info ? info->role : SpeakerRole::participant, style});
  }
  return result;
}

ReviewTranscript build(const TolvaCore::MachineTranscript& machine, const std::map<SpeakerID, SpeakerInfo>& infos,
                       const TranscriptEdits& edits, TolvaCore::RecordingMode mode, const std::optional<std::string>& title,
                       TolvaCore::Date date, double durationSeconds, float uncertainBelow) {
  auto entries = workingList(machine);
  for (const auto& edit : edits.segmentEdits) apply(edit, entries);
  const auto bookmarked = bookmarkedSegments(entries);

  std::set<SpeakerID> known;
  for (const auto& [id, info] : infos) known.insert(edits.resolvedSpeaker(id));

  ReviewTranscript transcript;
  std::int64_t chapterCount = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    if (const auto* pause = std::get_if<SkippedSilence>(&entry.value)) {
      transcript.items.push_back({ReviewPause{secondsFromTicks(pause->startSample),
                                              secondsFromTicks(pause->endSample - pause->startSample)}});
    } else if (const auto* marker = std::get_if<Marker>(&entry.value)) {
      const double seconds = secondsFromTicks(marker->tick);
      switch (marker->kind) {
        case Marker::Kind::chapter:
          transcript.items.push_back({ReviewChapter{marker->id, ++chapterCount, marker->title, seconds}});
          break;
        case Marker::Kind::moment:
          transcript.items.push_back({ReviewMarker{marker->id, ReviewMarker::Kind::moment, seconds, marker->title}});
          break;
        case Marker::Kind::audienceQuestion:
          // A question the audience can be heard asking needs no marker of its own.
          if (role(nextSegmentSpeaker(entries, i), infos, edits) == SpeakerRole::audience) break;
          transcript.items.push_back({ReviewMarker{marker->id, ReviewMarker::Kind::question, seconds, marker->title}});
          break;
      }
    } else {
      const auto& draft = std::get<Draft>(entry.value);
      auto segment = reviewSegment(draft, edits, bookmarked, uncertainBelow);
      if (segment.speaker) known.insert(*segment.speaker);
      transcript.items.push_back({std::move(segment)});
    }
  }

  std::set<SpeakerID> joined;
  for (const auto& [from, into] : edits.mergedSpeakers)
    if (edits.resolvedSpeaker(from) != from) joined.insert(from);
  for (const auto id : joined) known.erase(id);

  transcript.mode = mode;
  transcript.layout = Modes::ModePolicy::of(mode).layout;
  transcript.language = machine.language;
  transcript.title = title;
  transcript.date = date;
  transcript.durationSeconds = durationSeconds;
  transcript.speakers = speakers(known, infos);
  for (const auto id : joined)
    transcript.joinedSpeakers.push_back({id, SpeakerPresentation::label(id, infoOf(id, infos)), edits.resolvedSpeaker(id)});
  transcript.isVerified = edits.approvedAt.has_value();
  return transcript;
}

}  // namespace tolva::ReviewUI::ReviewTranscriptBuilder
