#include "SyncUI/SyncStatus.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::SyncUI;

namespace {

SyncTransfer transfer(int recordingsDone, int recordingsTotal, std::int64_t bytesDone, std::int64_t bytesTotal) {
  return {SyncTransfer::Direction::backingUp, recordingsDone, recordingsTotal, bytesDone, bytesTotal, std::nullopt};
}

SyncStatus on() {
  SyncStatus status;
  status.isOn = true;
  return status;
}

TEST(SyncTransferFraction, BytesFirstKeptWithinZeroAndOneThenRecordings) {
  struct Case {
    SyncTransfer transfer;
    double fraction;
  };
  const Case cases[] = {
      {transfer(3, 4, 0, 0), 0.75},           // no byte total: recordings
      {transfer(1, 4, 500, 1000), 0.5},       // bytes win over recordings
      {transfer(0, 0, 3000, 2000), 1.0},      // done above total
      {transfer(0, 0, -5, 2000), 0.0},        // negative done
      {transfer(0, 0, 0, 0), 0.0},            // nothing known
      {transfer(2, 4, 7, -1), 0.5},           // a negative total is no total
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.transfer.fraction(), c.fraction);
}

TEST(SyncHomeCardRule, OffShowsNothingProblemsBeatTransfersAndHiddenProgressHidesOnlyProgress) {
  auto withBoth = on();
  withBoth.problems = {SignedOut{}, StorageFull{2}};
  withBoth.transfer = transfer(1, 2, 0, 0);

  auto off = withBoth;
  off.isOn = false;
  EXPECT_FALSE(homeCard(off, false));

  EXPECT_EQ(homeCard(withBoth, false), SyncHomeCard(SyncProblem(SignedOut{})));
  EXPECT_EQ(homeCard(withBoth, true), SyncHomeCard(SyncProblem(SignedOut{})));

  auto transferOnly = on();
  transferOnly.transfer = transfer(1, 2, 0, 0);
  EXPECT_EQ(homeCard(transferOnly, false), SyncHomeCard(*transferOnly.transfer));
  EXPECT_FALSE(homeCard(transferOnly, true));

  auto keyOnly = on();
  keyOnly.needsLibraryKey = true;
  keyOnly.isWaitingForICloud = true;
  EXPECT_FALSE(homeCard(keyOnly, false));
  EXPECT_TRUE(keyOnly.hasStatusToShow());
}

TEST(SyncStatusValues, OffIsTheDocumentedConstantAndEqualityCoversEveryField) {
  const auto& off = SyncStatus::off();
  EXPECT_FALSE(off.isOn);
  EXPECT_EQ(off.choices, (SyncChoices{SyncContent::recordingsAndTranscripts, false, SoundFromOtherDevices::whenPlayed}));
  EXPECT_FALSE(off.hasStatusToShow());
  EXPECT_FALSE(homeCard(off, false));
  EXPECT_EQ(&SyncStatus::off(), &off);

  auto a = on();
  a.devices = {{"A", "One", DeviceCapacity::DeviceKind::mac, DeviceCapacity::DeviceTier::transcribes, true, false},
               {"B", "Two", DeviceCapacity::DeviceKind::iPad, DeviceCapacity::DeviceTier::transcribes, false, false}};
  auto patient = a;
  patient.mentionsPatientFiles = true;
  EXPECT_NE(a, patient);
  auto reordered = a;
  std::swap(reordered.devices[0], reordered.devices[1]);
  EXPECT_NE(a, reordered);
  EXPECT_FALSE(on().hasStatusToShow());
}

TEST(SyncChoicesCoding, RoundTripsInKeyOrderAndRefusesMissingKeysWrongTypesAndUnknownValues) {
  const SyncChoices choices{SyncContent::transcriptsOnly, true, SoundFromOtherDevices::keepAll};
  EXPECT_EQ(TolvaCore::dumpCompact(choices.toJson()),
            R"({"content":"transcriptsOnly","sendsSoundOverMobileData":true,"soundFromOtherDevices":"keepAll"})");
  EXPECT_EQ(SyncChoices::fromJson(choices.toJson()), choices);
  EXPECT_EQ(SyncChoices::fromJson(TolvaCore::parseJson(
                R"({"extra":1,"content":"recordingsAndTranscripts","sendsSoundOverMobileData":false,"soundFromOtherDevices":"whenPlayed"})")),
            SyncChoices{});

  const char* refused[] = {
      R"({"content":"transcriptsOnly","sendsSoundOverMobileData":true})",
      R"({"content":"everything","sendsSoundOverMobileData":true,"soundFromOtherDevices":"keepAll"})",
      R"({"content":"transcriptsOnly","sendsSoundOverMobileData":"yes","soundFromOtherDevices":"keepAll"})",
      R"({"content":"TranscriptsOnly","sendsSoundOverMobileData":true,"soundFromOtherDevices":"keepAll"})",
  };
  for (const char* text : refused)
    EXPECT_THROW(SyncChoices::fromJson(TolvaCore::parseJson(text)), TolvaCore::DecodingError) << text;
}

}  // namespace
