#pragma once
#include <cstdint>

// The limits of the device assessment.
namespace tolva::DeviceCapacity::DeviceEligibility {

// Fewer gigabytes than this: the device only reads and records.
inline constexpr std::int64_t minimumGigabytes = 6;
// More minutes of processing per hour of sound: the device transcribes slowly.
inline constexpr double slowAbove = 20.0;
// More minutes of processing per hour of sound: the device only reads and records.
inline constexpr double tooSlowAbove = 60.0;

}  // namespace tolva::DeviceCapacity::DeviceEligibility
