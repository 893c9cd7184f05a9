#include "SettingsUI/Samples/SampleDeviceEligibility.hpp"

namespace tolva::SettingsUI {

using DeviceCapacity::DeviceAssessment;
using DeviceCapacity::DeviceKind;

namespace {

constexpr std::uint64_t gibibytes(std::uint64_t count) { return count << 30; }

}  // namespace

const DeviceAssessment& SampleDeviceEligibility::lowMemoryAssessment() {
  static const auto assessment = DeviceAssessment::of({DeviceKind::iPad, 2'997'000'000, true, std::nullopt});
  return assessment;
}

const DeviceAssessment& SampleDeviceEligibility::tooSlowAssessment() {
  static const auto assessment = DeviceAssessment::of({DeviceKind::iPhone, gibibytes(6), true, 74});
  return assessment;
}

const DeviceAssessment& SampleDeviceEligibility::noNeuralEngineAssessment() {
  static const auto assessment = DeviceAssessment::of({DeviceKind::mac, gibibytes(8), false, std::nullopt});
  return assessment;
}

const DeviceAssessment& SampleDeviceEligibility::capableAssessment() {
  static const auto assessment = DeviceAssessment::of({DeviceKind::iPhone, gibibytes(8), true, 9});
  return assessment;
}

}  // namespace tolva::SettingsUI
