#include "AudioTriage/TriageAnalyzer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "AudioTriage/BlockReading.hpp"
#include "AudioTriage/ClippedRuns.hpp"
#include "AudioTriage/Decibels.hpp"
#include "AudioTriage/Decimator.hpp"
#include "AudioTriage/FrameAnalysis.hpp"
#include "AudioTriage/LoudnessMeter.hpp"
#include "AudioTriage/NoiseFloor.hpp"
#include "AudioTriage/PeakTracker.hpp"
#include "AudioTriage/SpeechBandLevels.hpp"
#include "AudioTriage/TriageThresholds.hpp"
#include "AudioTriage/WelchSpectrum.hpp"
#include "TolvaCore/Precondition.hpp"

namespace tolva::AudioTriage {

using TolvaCore::TriageFlag;

namespace {

constexpr std::int64_t spectrumSize = 4096;
// The hum spectrum runs near 1 kHz, where 4096 points give bins of about
// 0.24 Hz, fine enough to tell a mains line from its neighbours.
constexpr double humSpectrumRate = 1000;
constexpr double humPassbandHz = 200;

bool isListedLossy(const std::optional<std::string>& codec) {
  if (!codec) return false;
  std::string lower = *codec;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return TriageThresholds::lossyCodecs().contains(lower);
}

}  // namespace

TolvaCore::TriageReport TriageAnalyzer::measure(TolvaCore::PCMSource& source, const std::optional<std::string>& codec,
                                                bool isLossy, const TolvaCore::ProgressHandler& progress) {
  const double fs = source.sampleRate();
  TolvaCore::precondition(std::isfinite(fs) && fs > 0, "triage needs a positive, finite sample rate");
  const std::int64_t total = source.frameCount();
  const std::int64_t factor = std::max<std::int64_t>(std::int64_t(fs / humSpectrumRate), 1);

  PeakTracker peaks(fs);
  LoudnessMeter loudness(fs);
  SpeechBandLevels speechBand(fs);
  WelchSpectrum spectrum(spectrumSize);
  Decimator decimator(factor, fs, humPassbandHz);
  WelchSpectrum humSpectrum(spectrumSize);
  ClippedRuns clipped;
  double sampleSum = 0;
  std::vector<double> wide;

  const std::int64_t read = readInBlocks(source, [&](std::span<const float> block, std::int64_t framesRead) {
    clipped.add(block);
    peaks.process(block);
    spectrum.add(block);
    humSpectrum.add(decimator.process(block));
    wide.assign(block.begin(), block.end());
    sampleSum = std::accumulate(wide.begin(), wide.end(), sampleSum);
    loudness.process(wide);
    speechBand.process(wide);
    if (progress) progress(double(framesRead) / double(total));
  });

  TolvaCore::TriageMeasurements m;
  const PeakTracker::Summary peak = peaks.finish();
  m.truePeakDBTP = peak.truePeakDB;
  m.hasIsolatedTransient = peak.isolatedTransient;
  const NoiseFloor floor = NoiseFloor::of(speechBand.windowLevelsDB());
  m.noiseFloorDB = floor.floorDB;
  m.noiseFloorJumpDB = floor.jumpDB;
  if (const auto hum = humSpectrum.hum(fs / double(factor))) {
    m.humProminenceDB = hum->prominenceDB;
    m.humFrequencyHz = hum->frequencyHz;
  }
  m.integratedLoudnessLUFS = loudness.integratedLoudness();
  m.clippedFraction = 0;
  m.dcOffsetDB = TriageThresholds::floorDB;
  if (read >= 1) {
    m.clippedFraction = double(clipped.clippedSamples()) / double(read);
    m.dcOffsetDB = magnitudeDB(std::abs(sampleSum / double(read)));
  }
  m.bandwidthHz = spectrum.bandwidth(fs);
  m.sourceCodec = codec;
  m.sourceIsLossy = isLossy || isListedLossy(codec);
  m.durationSeconds = double(read) / fs;
  return TolvaCore::TriageReport{.measurements = m, .flags = flags(m), .speakerLevels = {}};
}

std::set<TriageFlag> TriageAnalyzer::flags(const TolvaCore::TriageMeasurements& m) {
  namespace T = TriageThresholds;
  std::set<TriageFlag> raised;
  if (m.clippedFraction > T::clippedFractionLimit) raised.insert(TriageFlag::clipping);
  if (m.dcOffsetDB > T::dcOffsetLimitDB) raised.insert(TriageFlag::dcOffset);
  if (m.integratedLoudnessLUFS < T::tooQuietLUFS) raised.insert(TriageFlag::tooQuiet);
  if (m.hasIsolatedTransient) raised.insert(TriageFlag::isolatedTransient);
  if (m.noiseFloorDB > T::highNoiseFloorDB) raised.insert(TriageFlag::highNoiseFloor);
  const bool gated = m.noiseFloorDB < T::gatedBackgroundDB;
  if (gated) raised.insert(TriageFlag::gatedBackground);
  // The floor of a gated recording jumps with the gate, not with the room.
  if (!gated && m.noiseFloorJumpDB > T::noiseFloorJumpLimitDB) raised.insert(TriageFlag::unstableNoiseFloor);
  if (m.sourceIsLossy || (m.bandwidthHz && *m.bandwidthHz < T::compressedBandwidthHz)) {
    raised.insert(TriageFlag::compressedSource);
  }
  if (m.humProminenceDB && *m.humProminenceDB >= T::mainsHumProminenceDB) raised.insert(TriageFlag::mainsHum);
  return raised;
}

const std::set<TriageFlag>& TriageAnalyzer::speakerFlags() {
  static const std::set<TriageFlag> flags{TriageFlag::speakerAtRisk, TriageFlag::speakerLikelyLost,
                                          TriageFlag::speakerLevelDifference,
                                          TriageFlag::largeSpeakerLevelDifference, TriageFlag::speakerBarelyPresent};
  return flags;
}

TolvaCore::FrameFeatures TriageAnalyzer::frameFeatures(TolvaCore::PCMSource& source,
                                                       const TolvaCore::ProgressHandler& progress) {
  return FrameAnalysis::features(source, progress);
}

}  // namespace tolva::AudioTriage
