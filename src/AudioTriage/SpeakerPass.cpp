// The second, cheaper triage pass: speaker levels once the speakers are known.
#include <algorithm>
#include <cmath>
#include <map>

#include "AudioTriage/BlockReading.hpp"
#include "AudioTriage/Decibels.hpp"
#include "AudioTriage/Percentile.hpp"
#include "AudioTriage/SpeechBandLevels.hpp"
#include "AudioTriage/TriageAnalyzer.hpp"
#include "AudioTriage/TriageThresholds.hpp"
#include "TolvaCore/Precondition.hpp"

namespace tolva::AudioTriage {

using TolvaCore::SampleRange;
using TolvaCore::SpeakerID;
using TolvaCore::SpeakerLevel;
using TolvaCore::SpeakerTurn;
using TolvaCore::TriageFlag;

namespace {

// One speech-band window per 10 ms of timeline.
constexpr TolvaCore::Ticks windowTicks = 480;

using Mask = std::vector<char>;

std::int64_t floorDivide(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && a < 0); }
std::int64_t ceilDivide(std::int64_t a, std::int64_t b) { return a / b + (a % b != 0 && a > 0); }

void mark(Mask& mask, const SampleRange& range) {
  const auto size = std::int64_t(mask.size());
  const std::int64_t first = std::max<std::int64_t>(floorDivide(range.start, windowTicks), 0);
  const std::int64_t end = std::min(ceilDivide(range.end, windowTicks), size);
  for (std::int64_t i = first; i < end; ++i) mask[std::size_t(i)] = 1;
}

// Windows where nobody was given a turn and no speech was detected, when
// there are enough of them; otherwise the quietest tenth of the recording.
double noiseReference(const std::vector<double>& levels, const Mask& speech, const Mask& turns) {
  std::vector<double> background;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!speech[i] && !turns[i]) background.push_back(levels[i]);
  }
  if (std::int64_t(background.size()) > TriageThresholds::minimumBackgroundWindows) {
    return percentile(background, 50);
  }
  return percentile(levels, TriageThresholds::floorPercentile);
}

// Clean speech when there is enough of it, then any window the speaker has
// alone, then every window of the speaker's turns.
std::vector<std::size_t> levelWindows(const Mask& own, const Mask& others, const Mask& overlaps, const Mask& speech) {
  std::vector<std::size_t> clean, preferred, all;
  for (std::size_t i = 0; i < own.size(); ++i) {
    if (!own[i]) continue;
    all.push_back(i);
    if (others[i] || overlaps[i]) continue;
    clean.push_back(i);
    if (speech[i]) preferred.push_back(i);
  }
  const auto enough = [](const std::vector<std::size_t>& windows) {
    return std::int64_t(windows.size()) > TriageThresholds::minimumSpeakerWindows;
  };
  if (enough(preferred)) return preferred;
  if (enough(clean)) return clean;
  return all;
}

}  // namespace

std::set<TriageFlag> TriageAnalyzer::flags(const std::vector<SpeakerLevel>& levels) {
  namespace T = TriageThresholds;
  std::set<TriageFlag> raised;
  if (levels.size() > 1) {
    const auto [quietest, loudest] = std::minmax_element(
        levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.activeLevelDB < b.activeLevelDB; });
    const double spread = loudest->activeLevelDB - quietest->activeLevelDB;
    if (spread > T::speakerLevelDifferenceDB) raised.insert(TriageFlag::speakerLevelDifference);
    if (spread > T::largeSpeakerLevelDifferenceDB) raised.insert(TriageFlag::largeSpeakerLevelDifference);
  }
  for (const SpeakerLevel& level : levels) {
    if (level.signalToNoiseDB < T::speakerLostSNRDB) {
      raised.insert(TriageFlag::speakerLikelyLost);
    } else if (level.signalToNoiseDB < T::speakerAtRiskSNRDB) {
      raised.insert(TriageFlag::speakerAtRisk);
    }
    if (level.signalToNoiseDB < T::speakerAtRiskSNRDB && level.speakingShare < T::barelyPresentShare) {
      raised.insert(TriageFlag::speakerBarelyPresent);
    }
  }
  return raised;
}

TolvaCore::TriageReport TriageAnalyzer::addSpeakerLevels(TolvaCore::TriageReport report, TolvaCore::PCMSource& source,
                                                         const TolvaCore::Diarization& diarization,
                                                         const std::vector<TolvaCore::SpeechRegion>& speech) {
  TolvaCore::precondition(std::isfinite(source.sampleRate()) && source.sampleRate() > 0,
                          "triage needs a positive, finite sample rate");
  for (const TriageFlag flag : speakerFlags()) report.flags.erase(flag);
  report.speakerLevels.clear();
  const std::vector<SpeakerTurn>& turns = diarization.turns.empty() ? diarization.exclusiveTurns : diarization.turns;
  if (turns.empty()) return report;

  SpeechBandLevels speechBand(source.sampleRate());
  std::vector<double> wide;
  readInBlocks(source, [&](std::span<const float> block, std::int64_t) {
    wide.assign(block.begin(), block.end());
    speechBand.process(wide);
  });
  const std::vector<double> energies = speechBand.windowEnergies();
  if (energies.empty()) return report;
  const std::size_t windows = energies.size();
  std::vector<double> levels(windows);
  std::transform(energies.begin(), energies.end(), levels.begin(), powerDB);

  Mask speechMask(windows), overlapMask(windows), turnMask(windows);
  for (const auto& region : speech) mark(speechMask, region.range);
  for (const auto& overlap : diarization.overlaps) mark(overlapMask, overlap);
  std::map<SpeakerID, Mask> own;  // ascending speaker order
  std::map<SpeakerID, TolvaCore::Ticks> spoken;
  TolvaCore::Ticks totalSpoken = 0;
  for (const SpeakerTurn& turn : turns) {
    mark(turnMask, turn.range);
    auto [entry, added] = own.try_emplace(turn.speaker, windows);
    mark(entry->second, turn.range);
    spoken[turn.speaker] = TolvaCore::checkedAdd(spoken[turn.speaker], turn.range.length());
    totalSpoken = TolvaCore::checkedAdd(totalSpoken, turn.range.length());
  }
  const double reference = noiseReference(levels, speechMask, turnMask);

  // How many speakers hold each window, to tell "someone else" apart fast.
  std::vector<int> holders(windows);
  for (const auto& [speaker, mask] : own) {
    for (std::size_t i = 0; i < windows; ++i) holders[i] += mask[i];
  }
  for (const auto& [speaker, mask] : own) {
    Mask others(windows);
    for (std::size_t i = 0; i < windows; ++i) others[i] = holders[i] - mask[i] > 0;
    const std::vector<std::size_t> used = levelWindows(mask, others, overlapMask, speechMask);
    if (used.empty()) continue;
    double sum = 0;
    for (const std::size_t i : used) sum += energies[i];
    const double active = powerDB(sum / double(used.size()));
    report.speakerLevels.push_back(SpeakerLevel{
        .speaker = speaker,
        .activeLevelDB = active,
        .signalToNoiseDB = active - reference,
        .speakingShare = totalSpoken > 0 ? double(spoken[speaker]) / double(totalSpoken) : 0.0,
    });
  }
  report.flags.merge(flags(report.speakerLevels));
  return report;
}

}  // namespace tolva::AudioTriage
