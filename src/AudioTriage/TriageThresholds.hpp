#pragma once
#include <array>
#include <set>
#include <string>

namespace tolva::AudioTriage {

// Every constant of the triage, in one place.
namespace TriageThresholds {
inline constexpr double speechBandLowHz = 300;
inline constexpr double speechBandHighHz = 3400;
inline constexpr int speechBandOrder = 4;
inline constexpr double speechHopSeconds = 0.01;
inline constexpr int speechWindowHops = 3;
inline constexpr double floorDB = -120;
inline constexpr double floorChunkSeconds = 30;
inline constexpr double floorPercentile = 10;
inline constexpr double quietChunkActiveShare = 0.9;
inline constexpr double activityMarginDB = 9;
inline constexpr int gapFillWindows = 30;
inline constexpr int minimumActiveWindows = 15;
inline constexpr double bandWidthHz = 250;
inline constexpr double referenceBandLowHz = 1000;
inline constexpr double referenceBandHighHz = 3000;
inline constexpr double bandwidthDropDB = 50;
inline constexpr double bandwidthSearchStartHz = 3000;
// Mains-hum candidates, the 50 Hz family first: on equal prominence it wins.
inline constexpr std::array<std::array<double, 3>, 2> humFrequencies{{{50, 100, 150}, {60, 120, 180}}};
inline constexpr double humSearchHz = 8;
inline constexpr double humPeakToleranceHz = 0.5;
inline constexpr double humNeighbourGapHz = 2;
inline constexpr double loudnessHopSeconds = 0.1;
inline constexpr double loudnessBlockSeconds = 0.4;
inline constexpr double absoluteGateLUFS = -70;
inline constexpr double relativeGateDB = -10;
inline constexpr float clipLevel = 0.999f;
inline constexpr int minimumClipRun = 3;
inline constexpr double peakHalfWindowSeconds = 0.05;
inline constexpr double peakBlockSeconds = 300;
inline constexpr int minimumPeakBlocks = 3;
inline constexpr double transientMarginDB = 10;
inline constexpr int minimumHalfWindow = 4;
inline constexpr int minimumBackgroundWindows = 100;
inline constexpr int minimumSpeakerWindows = 20;
inline constexpr double speakerLevelDifferenceDB = 6;
inline constexpr double largeSpeakerLevelDifferenceDB = 12;
inline constexpr double speakerLostSNRDB = 10;
inline constexpr double speakerAtRiskSNRDB = 15;
inline constexpr double barelyPresentShare = 0.1;
inline constexpr double clippedFractionLimit = 0.001;
inline constexpr double dcOffsetLimitDB = -50;
inline constexpr double tooQuietLUFS = -35;
inline constexpr double highNoiseFloorDB = -50;
inline constexpr double gatedBackgroundDB = -85;
inline constexpr double noiseFloorJumpLimitDB = 6;
inline constexpr double compressedBandwidthHz = 7000;
inline constexpr double mainsHumProminenceDB = 10;

// Lower-case codec names that mark a lossy source. Built once; safe from any
// thread.
const std::set<std::string>& lossyCodecs();
}  // namespace TriageThresholds

}  // namespace tolva::AudioTriage
