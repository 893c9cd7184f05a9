#include "Modes/SpeakerRoles.hpp"

#include "TolvaCore/Precondition.hpp"

#include <algorithm>
#include <vector>

namespace tolva::Modes::SpeakerRoles {

using TolvaCore::Diarization;
using TolvaCore::SpeakerID;
using TolvaCore::SpeakerRole;
using TolvaCore::SpeakerTurn;
using TolvaCore::Ticks;

namespace {

const SpeakerID dominantGroup{0};
const SpeakerID othersGroup{1};

std::vector<SpeakerTurn> groupedTurns(std::vector<SpeakerTurn> turns, SpeakerID dominant) {
  std::stable_sort(turns.begin(), turns.end(),
                   [](const SpeakerTurn& a, const SpeakerTurn& b) { return a.range.start < b.range.start; });
  std::vector<SpeakerTurn> grouped;
  for (auto turn : turns) {
    turn.speaker = turn.speaker == dominant ? dominantGroup : othersGroup;
    if (!grouped.empty() && grouped.back().speaker == turn.speaker && grouped.back().range.end >= turn.range.start) {
      // A later turn that ends earlier must not shorten the merged one.
      grouped.back().range.end = std::max(grouped.back().range.end, turn.range.end);
    } else {
      grouped.push_back(turn);
    }
  }
  return grouped;
}

}  // namespace

std::map<SpeakerID, Ticks> speakingTime(const Diarization& diarization) {
  std::map<SpeakerID, Ticks> time;
  for (const auto& turn : diarization.exclusiveTurns) {
    auto& total = time[turn.speaker];
    total = TolvaCore::checkedAdd(total, turn.range.length());
  }
  return time;
}

std::optional<SpeakerID> dominantSpeaker(const Diarization& diarization) {
  std::optional<SpeakerID> dominant;
  Ticks longest = 0;
  // Ascending speaker order, so a tie keeps the smaller number.
  for (const auto& [speaker, time] : speakingTime(diarization)) {
    if (!dominant || time > longest) {
      dominant = speaker;
      longest = time;
    }
  }
  return dominant;
}

Diarization reducedToTwoGroups(const Diarization& diarization) {
  const auto dominant = dominantSpeaker(diarization);
  if (!dominant) return diarization;
  Diarization reduced;
  reduced.turns = groupedTurns(diarization.turns, *dominant);
  reduced.exclusiveTurns = groupedTurns(diarization.exclusiveTurns, *dominant);
  const bool othersSpeakAlone = std::any_of(reduced.exclusiveTurns.begin(), reduced.exclusiveTurns.end(),
                                            [](const SpeakerTurn& turn) { return turn.speaker == othersGroup; });
  reduced.speakerCount = othersSpeakAlone ? 2 : 1;
  if (const auto embedding = diarization.embeddings.find(*dominant); embedding != diarization.embeddings.end())
    reduced.embeddings.emplace(dominantGroup, embedding->second);
  reduced.overlaps = diarization.overlaps;
  return reduced;
}

std::map<SpeakerID, SpeakerRole> roles(const ModePolicy& policy, const Diarization& diarization,
                                       std::optional<SpeakerID> owner) {
  std::map<SpeakerID, SpeakerRole> assigned;
  const auto dominant = dominantSpeaker(diarization);
  for (const auto& turn : diarization.exclusiveTurns) {
    switch (policy.labeling) {
      case SpeakerLabeling::ownerAndOthers:
      case SpeakerLabeling::numbered:
        assigned[turn.speaker] = turn.speaker == owner ? SpeakerRole::owner : SpeakerRole::participant;
        break;
      case SpeakerLabeling::lecturerAndAudience:
        assigned[turn.speaker] = turn.speaker == dominant ? SpeakerRole::lecturer : SpeakerRole::audience;
        break;
    }
  }
  return assigned;
}

}  // namespace tolva::Modes::SpeakerRoles
