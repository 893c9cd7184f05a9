#include "ReviewUI/QualityFindings.hpp"

#include "Modes/ModePolicy.hpp"
#include "ReviewUI/ReviewStrings.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace tolva::ReviewUI {

using Tone = QualityFinding::Tone;

namespace {

struct FindingText {
  Tone tone;
  std::string_view title, detail;
};

FindingText textOf(TriageFlag flag) {
  switch (flag) {
    case TriageFlag::clipping: return {Tone::corrected, "Distorted peaks \u00B7 repaired", "The loudest moments were distorted. They were repaired before transcription."};
    case TriageFlag::dcOffset: return {Tone::corrected, "Microphone offset \u00B7 removed", "The signal was slightly off centre. This was corrected and does not affect the transcript."};
    case TriageFlag::tooQuiet: return {Tone::corrected, "Overall level \u00B7 corrected", "The recording was very quiet. The level was raised before transcription."};
    case TriageFlag::isolatedTransient: return {Tone::corrected, "Sudden loud noise \u00B7 contained", "One loud noise, such as a door or a knock, stood out. It was limited so the rest could be raised."};
    case TriageFlag::highNoiseFloor: return {Tone::caution, "Background noise \u00B7 high", "There is steady noise in the room. It was not removed, because noise removal harms transcription accuracy. Quiet words may be wrong."};
    case TriageFlag::unstableNoiseFloor: return {Tone::caution, "Background noise \u00B7 changing", "The noise in the room changed during the recording. The noisier parts may be less accurate."};
    case TriageFlag::gatedBackground: return {Tone::note, "Recording was already processed", "The recorder removed background noise before saving. Soft speech it removed cannot be brought back."};
    case TriageFlag::compressedSource: return {Tone::note, "Compressed file", "The file was saved in a format that drops detail. Nothing can be repaired, and accuracy may be a little lower."};
    case TriageFlag::mainsHum: return {Tone::corrected, "Electrical hum \u00B7 filtered", "A steady hum from the mains was found and filtered out."};
    case TriageFlag::speakerAtRisk: return {Tone::caution, "A speaker is hard to hear", "One voice is close to the background noise. Its lines are marked for checking in the transcript."};
    case TriageFlag::speakerLikelyLost: return {Tone::caution, "A speaker is almost inaudible", "One voice is about as loud as the background noise. Expect wrong and missing words in its lines."};
    case TriageFlag::speakerLevelDifference: return {Tone::corrected, "Difference between speakers \u00B7 corrected", "One voice was weaker than the other. It was raised separately."};
    case TriageFlag::largeSpeakerLevelDifference: return {Tone::caution, "Large difference between speakers", "Even after the correction, the weaker voice may be less accurate. Check its lines."};
    case TriageFlag::speakerBarelyPresent: return {Tone::caution, "A speaker is barely heard", "One voice speaks very little and is faint. Some of what was said may be missing from the transcript."};
  }
  return {Tone::note, "", ""};
}

constexpr std::array<TriageFlag, 14> findingOrder = {
    TriageFlag::tooQuiet, TriageFlag::speakerLevelDifference, TriageFlag::clipping, TriageFlag::isolatedTransient,
    TriageFlag::mainsHum, TriageFlag::dcOffset, TriageFlag::gatedBackground, TriageFlag::compressedSource,
    TriageFlag::highNoiseFloor, TriageFlag::unstableNoiseFloor, TriageFlag::largeSpeakerLevelDifference,
    TriageFlag::speakerAtRisk, TriageFlag::speakerLikelyLost, TriageFlag::speakerBarelyPresent};

bool hasAny(const TolvaCore::TriageReport& report, std::initializer_list<TriageFlag> flags) {
  return std::any_of(flags.begin(), flags.end(), [&](TriageFlag f) { return report.flags.contains(f); });
}

}  // namespace

QualityFinding QualityFinding::of(TriageFlag flag, std::string_view language) {
  const auto text = textOf(flag);
  return {flag, text.tone, localized(text.title, language), localized(text.detail, language)};
}

std::string title(QualityVerdict verdict, std::string_view language) {
  switch (verdict) {
    case QualityVerdict::good: return localized("The recording is good for transcription", language);
    case QualityVerdict::needsCare: return localized("The recording can be transcribed, with care", language);
    case QualityVerdict::partsMayBeMissing: return localized("Parts of this recording may be missing", language);
  }
  return {};
}

std::vector<QualityFinding> QualityFindings::findings(const TolvaCore::TriageReport& report, std::string_view language) {
  std::vector<QualityFinding> result;
  for (const auto flag : findingOrder)
    if (report.flags.contains(flag)) result.push_back(QualityFinding::of(flag, language));
  return result;
}

QualityVerdict QualityFindings::verdict(const TolvaCore::TriageReport& report) {
  if (hasAny(report, {TriageFlag::speakerLikelyLost, TriageFlag::speakerBarelyPresent})) return QualityVerdict::partsMayBeMissing;
  for (const auto flag : report.flags)
    if (textOf(flag).tone == Tone::caution) return QualityVerdict::needsCare;
  return QualityVerdict::good;
}

std::int64_t QualityFindings::correctedCount(const TolvaCore::TriageReport& report) {
  return std::count_if(report.flags.begin(), report.flags.end(), [](TriageFlag f) { return textOf(f).tone == Tone::corrected; });
}

bool QualityFindings::isBackgroundQuiet(const TolvaCore::TriageReport& report) {
  return !hasAny(report, {TriageFlag::highNoiseFloor, TriageFlag::unstableNoiseFloor});
}

std::optional<QualityAdvice> QualityFindings::advice(const TolvaCore::TriageReport& report, TolvaCore::RecordingMode mode) {
  const auto placement = Modes::ModePolicy::of(mode).placement;
  if (hasAny(report, {TriageFlag::speakerLevelDifference, TriageFlag::largeSpeakerLevelDifference, TriageFlag::speakerAtRisk,
                      TriageFlag::speakerLikelyLost, TriageFlag::speakerBarelyPresent})) {
    switch (placement) {
      case Modes::PlacementAdvice::nearQuieterSpeaker: return QualityAdvice::moveCloserToQuieterSpeaker;
      case Modes::PlacementAdvice::centreOfTable: return QualityAdvice::centreOfTable;
      case Modes::PlacementAdvice::nearLecturer: return QualityAdvice::closerToLecturer;
    }
  }
  if (report.flags.contains(TriageFlag::tooQuiet))
    return placement == Modes::PlacementAdvice::nearLecturer ? QualityAdvice::closerToLecturer : QualityAdvice::closerToSpeakers;
  if (hasAny(report, {TriageFlag::highNoiseFloor, TriageFlag::unstableNoiseFloor, TriageFlag::mainsHum})) return QualityAdvice::quieterRoom;
  if (hasAny(report, {TriageFlag::gatedBackground, TriageFlag::compressedSource})) return QualityAdvice::recordInTheApp;
  return std::nullopt;
}

QualityFindings::Audibility QualityFindings::audibility(const TolvaCore::SpeakerLevel& level) {
  const double snr = level.signalToNoiseDB;
  if (snr < QualityThresholds::almostInaudibleDB) return Audibility::almostInaudible;
  if (snr < QualityThresholds::hardToHearDB) return Audibility::hardToHear;
  return Audibility::clear;  // a NaN compares false above and counts as clear
}

double QualityFindings::meterFraction(const TolvaCore::SpeakerLevel& level) {
  const double fraction = (level.activeLevelDB - QualityThresholds::meterLowestDB) /
                          (QualityThresholds::meterHighestDB - QualityThresholds::meterLowestDB);
  return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
}

TolvaCore::SpeakerLevel QualityFindings::overallLevel(const TolvaCore::TriageReport& report) {
  const auto& m = report.measurements;
  return {TolvaCore::SpeakerID{0}, m.integratedLoudnessLUFS, m.integratedLoudnessLUFS - m.noiseFloorDB, 1};
}

}  // namespace tolva::ReviewUI
