#pragma once

namespace tolva::Conditioning {

// The tuning of conditioning, in one place.
namespace ConditioningConstants {
inline constexpr double targetLoudnessLUFS = -23.0;
inline constexpr double truePeakCeilingDBTP = -1.5;
inline constexpr double limiterMarginDB = 0.5;
inline constexpr double limiterLookSeconds = 0.005;
inline constexpr double limiterHoldSeconds = 0.05;
inline constexpr double noiseFloorCeilingDB = -50.0;
inline constexpr double silenceLoudnessLUFS = -70.0;
inline constexpr double highPassCornerHz = 70.0;
inline constexpr double notchQ = 30.0;
inline constexpr int humHarmonics = 3;
inline constexpr double dcCornerHz = 5.0;
inline constexpr double maxSpeakerBoostDB = 24.0;
inline constexpr double speakerSNRMarginDB = 10.0;
inline constexpr double gainRampSeconds = 0.03;
inline constexpr double minimumTurnSeconds = 0.3;
}  // namespace ConditioningConstants

}  // namespace tolva::Conditioning
