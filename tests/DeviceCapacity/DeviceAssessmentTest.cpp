#include "DeviceCapacity/DeviceAssessment.hpp"
#include "DeviceCapacity/DeviceProbe.hpp"
#include "DeviceCapacity/SystemDeviceEligibility.hpp"
#include "Platform/SystemFacts/SystemFacts.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolva::DeviceCapacity;
using tolva::TolvaCore::Json;

namespace {

constexpr double gib = 1073741824.0;

std::uint64_t memory(double gibibytes) { return static_cast<std::uint64_t>(gibibytes * gib); }

DeviceFacts facts(double gibibytes, bool engine, std::optional<double> speed) {
  return DeviceFacts{DeviceKind::mac, memory(gibibytes), engine, speed};
}

// A machine whose memory is all the assessment reads of it.
struct MachineWithMemory final : tolva::Platform::SystemFacts {
  explicit MachineWithMemory(std::uint64_t bytes) : bytes(bytes) {}
  std::uint64_t bytes;
  std::uint64_t physicalMemoryBytes() const override { return bytes; }
  std::string machine() const override { return "x86_64"; }
  OSVersion osVersion() const override { return {}; }
  std::string osVersionText() const override { return {}; }
  std::vector<std::string> preferredLanguages() const override { return {}; }
  Storage homeVolumeStorage() const override { return {}; }
  int thermalState() const override { return 0; }
  bool isInLowPowerMode() const override { return false; }
  std::optional<std::uint64_t> processMemoryBytes() const override { return {}; }
};

}  // namespace

TEST(DeviceFactsTest, GigabytesForgiveAFewMegabytesAboveAWholeNumber) {
  const std::pair<std::uint64_t, std::int64_t> cases[] = {
      {8589934592ULL, 8}, {memory(8.03), 8}, {memory(8.06), 9}, {memory(5.5), 6},
      {memory(5.04), 5},  {memory(7.6), 8},  {0, 0},            {memory(0.04), 0},
  };
  for (const auto& [bytes, expected] : cases) {
    const DeviceFacts facts{DeviceKind::mac, bytes, true, std::nullopt};
    EXPECT_EQ(facts.gigabytes(), expected) << bytes;
  }
}

TEST(DeviceAssessmentTest, RulesDecideInOrderMemoryEngineSpeed) {
  using Blocker = TranscriptionBlocker;
  struct Case {
    DeviceFacts facts;
    DeviceTier tier;
    std::optional<Blocker> blocker;
  };
  const Case cases[] = {
      {facts(16, true, std::nullopt), DeviceTier::transcribes, std::nullopt},
      {facts(16, true, 20.0), DeviceTier::transcribes, std::nullopt},
      {facts(16, true, 20.5), DeviceTier::transcribesSlowly, std::nullopt},
      {facts(16, true, 60.0), DeviceTier::transcribesSlowly, std::nullopt},
      {facts(16, true, 61.0), DeviceTier::readsAndRecordsOnly, Blocker{Blocker::TooSlow{61.0}}},
      {facts(16, true, INFINITY), DeviceTier::transcribes, std::nullopt},
      {facts(16, true, NAN), DeviceTier::transcribes, std::nullopt},
      {facts(16, false, 5.0), DeviceTier::readsAndRecordsOnly, Blocker{Blocker::NoNeuralEngine{}}},
      {facts(4, false, 90.0), DeviceTier::readsAndRecordsOnly, Blocker{Blocker::NotEnoughMemory{4}}},
      {facts(5.04, true, std::nullopt), DeviceTier::readsAndRecordsOnly, Blocker{Blocker::NotEnoughMemory{5}}},
      {facts(5.5, true, std::nullopt), DeviceTier::transcribes, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto assessment = DeviceAssessment::of(c.facts);
    EXPECT_EQ(assessment.facts.physicalMemoryBytes, c.facts.physicalMemoryBytes);
    EXPECT_EQ(assessment.tier, c.tier) << c.facts.gigabytes() << " GB, speed " << c.facts.minutesPerHour.value_or(-1);
    EXPECT_EQ(assessment.blocker, c.blocker) << c.facts.gigabytes() << " GB";
    EXPECT_EQ(assessment.canTranscribe(), c.tier != DeviceTier::readsAndRecordsOnly);
  }
}

TEST(DeviceFactsTest, JsonLeavesOutAnUnknownSpeedAndReadsBack) {
  const auto withoutSpeed = facts(16, true, std::nullopt);
  const Json json = withoutSpeed.toJson();
  EXPECT_EQ(json, Json::parse(R"({"kind":"mac","physicalMemoryBytes":17179869184,"hasNeuralEngine":true})"));
  EXPECT_EQ(DeviceFacts::fromJson(json), withoutSpeed);

  const DeviceFacts phone{DeviceKind::iPhone, 6442450944ULL, false, 33.5};
  EXPECT_EQ(DeviceFacts::fromJson(phone.toJson()), phone);
  EXPECT_EQ(phone.toJson()["kind"], "iPhone");
}

TEST(DeviceFactsTest, ReadingRefusesMissingKeysAndUnknownKinds) {
  const char* broken[] = {
      R"({"physicalMemoryBytes":1,"hasNeuralEngine":true})",
      R"({"kind":"mac","hasNeuralEngine":true})",
      R"({"kind":"mac","physicalMemoryBytes":1})",
      R"({"kind":"watch","physicalMemoryBytes":1,"hasNeuralEngine":true})",
      R"({"kind":"mac","physicalMemoryBytes":-1,"hasNeuralEngine":true})",
      R"({"kind":"mac","physicalMemoryBytes":1,"hasNeuralEngine":"yes"})",
  };
  for (const char* text : broken)
    EXPECT_THROW(DeviceFacts::fromJson(Json::parse(text)), tolva::TolvaCore::DecodingError) << text;
}

TEST(SystemDeviceEligibilityTest, AssessesTheMachineWithTheSuppliedSpeed) {
  const MachineWithMemory eightGiB(8589934592ULL);
  std::optional<double> supplied = 45.0;
  const SystemDeviceEligibility eligibility([&] { return supplied; }, eightGiB);

  const auto slow = eligibility.assess();
  EXPECT_EQ(slow.facts, (DeviceFacts{DeviceKind::mac, 8589934592ULL, DeviceProbe::hasNeuralEngine(), 45.0}));
  EXPECT_EQ(slow.tier, DeviceTier::transcribesSlowly);

  supplied = std::nullopt;
  EXPECT_EQ(eligibility.assess().tier, DeviceTier::transcribes);

  const MachineWithMemory fourGiB(4294967296ULL);
  const SystemDeviceEligibility small([] { return std::optional<double>(); }, fourGiB);
  EXPECT_EQ(small.assess().blocker, TranscriptionBlocker{TranscriptionBlocker::NotEnoughMemory{4}});
}
