#pragma once
#include <cstdint>
#include <optional>

// Minutes of processing per hour of sound: how they rate, how the screens show
// them, what they mean for one recording, and when a real transcription
// measures them.
namespace tolva::DeviceCapacity::ProcessingSpeed {

enum class Rating { fine, slow, tooSlow };

// More minutes per hour than this rates `slow`.
inline constexpr double slowAbove = 20.0;
// More minutes per hour than this rates `tooSlow`.
inline constexpr double tooSlowAbove = 60.0;
// A real transcription counts only for a recording at least this long.
inline constexpr double minimumRealSeconds = 600.0;
// ...and only when at least this share of its time passed in the foreground.
inline constexpr double minimumForegroundShare = 0.9;

// Not a number rates `fine`.
Rating rating(double minutesPerHour);

// The whole minutes the screens show: 1 for a figure that is not positive or
// not finite; below 10 rounded up (at least 1); from 10 on to the nearest
// multiple of 5, halves up (at least 10). Figures beyond the 64-bit range
// show as the largest 64-bit count.
std::int64_t displayMinutes(double minutesPerHour);

// Processing seconds a recording of `audioSeconds` needs at the figure;
// negative inputs count as 0.
double estimatedSeconds(double audioSeconds, double minutesPerHour);

// The figure one finished transcription measures, or none when it ran under
// unfair conditions: resumed, paused, mostly in the background, shorter than
// ten minutes of sound, or without positive processing time.
std::optional<double> realFigure(double processingSeconds, double audioSeconds, double foregroundShare,
                                 bool hasPaused, bool ranWhole);

}  // namespace tolva::DeviceCapacity::ProcessingSpeed
