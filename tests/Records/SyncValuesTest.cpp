#include "Records/SealedSyncRecord.hpp"
#include "Records/SoundPart.hpp"
#include "Records/SoundSettings.hpp"
#include "Records/SoundState.hpp"
#include "Records/SyncDevice.hpp"
#include "Records/SyncItem.hpp"
#include "Records/RecordsStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolva::Records {
namespace {

using TolvaCore::Json;
using TolvaCore::Uuid;

TEST(SyncValuesTest, RecordTypeConvertsOnlyFromItsExactText) {
  EXPECT_EQ(TolvaCore::fromRawValue<SyncRecordType>("Recording"), SyncRecordType::recording);
  for (const char* text : {"recording", "RECORDING", "", "Sound"})
    EXPECT_FALSE(TolvaCore::fromRawValue<SyncRecordType>(text)) << text;
}

TEST(SyncValuesTest, PrioritySortsTombstonesFirstAndDevicesLast) {
  auto types = TolvaCore::allCases<SyncRecordType>();
  std::stable_sort(types.begin(), types.end(), [](auto a, auto b) { return priority(a) < priority(b); });
  EXPECT_EQ(types.front(), SyncRecordType::tombstone);
  EXPECT_EQ(types[1], SyncRecordType::folder);
  EXPECT_EQ(types.back(), SyncRecordType::device);
  for (const auto type : TolvaCore::allCases<SyncRecordType>())
    EXPECT_EQ(isMutable(type), type != SyncRecordType::logEntry && type != SyncRecordType::tombstone);
}

TEST(SyncValuesTest, ItemsAndRecordsCompareByEveryField) {
  EXPECT_EQ(SyncItem::profile(), (SyncItem{SyncRecordType::profile, Uuid{}}));
  EXPECT_NE(SyncItem::profile(), (SyncItem{SyncRecordType::folder, Uuid{}}));
  SealedSyncRecord arrived{SyncRecordType::edit, "n", 1, {1, 2}};
  auto known = arrived;
  known.item = Uuid::random();
  EXPECT_NE(arrived, known);
  EXPECT_TRUE(SyncBatch{}.isEmpty());
  EXPECT_FALSE((SyncBatch{{}, {{SyncRecordType::folder, "n"}}}.isEmpty()));
}

TEST(SyncValuesTest, DeviceNeedsEveryKeyAndAKnownTier) {
  const SyncDevice device{Uuid::random(), "Desk", "Mac", SyncDeviceTier::transcribesSlowly, true, {12.5}};
  Json json = device.toJson();
  EXPECT_EQ(SyncDevice::fromJson(json), device);
  EXPECT_TRUE(device.canTranscribe());
  json["extra"] = 1;
  EXPECT_EQ(SyncDevice::fromJson(json), device);
  auto noLastSeen = json;
  noLastSeen.erase("lastSeen");
  EXPECT_THROW(SyncDevice::fromJson(noLastSeen), TolvaCore::DecodingError);
  auto badTier = json;
  badTier["tier"] = "fast";
  EXPECT_THROW(SyncDevice::fromJson(badTier), TolvaCore::DecodingError);
  EXPECT_FALSE((SyncDevice{Uuid{}, "", "", SyncDeviceTier::readsAndRecordsOnly, false, {}}.canTranscribe()));
}

TEST(SyncValuesTest, SoundSummaryTellsWhereTheSoundIs) {
  struct Case {
    SoundState state;
    std::int64_t parts, here, inCloud;
    bool hasSoundHere, allHere, allInCloud;
  };
  const Case cases[] = {
      {SoundState::here, 0, 0, 0, true, false, false},
      {SoundState::waiting, 2, 2, 1, true, true, false},
      {SoundState::inCloud, 2, 1, 2, false, false, true},
      {SoundState::here, 3, 3, 3, true, true, true},
  };
  for (const auto& c : cases) {
    const SoundSummary summary{Uuid{}, c.state, c.parts, c.here, c.inCloud, 0, 0, 0};
    EXPECT_EQ(summary.hasSoundHere(), c.hasSoundHere);
    EXPECT_EQ(summary.isAllHere(), c.allHere);
    EXPECT_EQ(summary.isAllInCloud(), c.allInCloud);
  }
}

TEST(SyncValuesTest, SoundPartCarriesItsDigestAsBase64) {
  const SoundPart part{2, "seg-2.caf", 96000, 1234, Bytes(32, 0xAB)};
  const auto json = part.toJson();
  EXPECT_TRUE(json["digest"].is_string());
  EXPECT_EQ(SoundPart::fromJson(json), part);
  auto noDigest = json;
  noDigest.erase("digest");
  EXPECT_THROW(SoundPart::fromJson(noDigest), TolvaCore::DecodingError);
  // A digest is a SHA-256: exactly 32 bytes.
  for (const std::size_t size : {0, 31, 33}) {
    auto other = json;
    other["digest"] = TolvaCore::encode(Bytes(size, 0xAB));
    EXPECT_THROW(SoundPart::fromJson(other), TolvaCore::DecodingError) << size;
  }
  const SoundPartStatus a{Uuid{}, part, "n", true, false};
  auto b = a;
  b.isInCloud = true;
  EXPECT_NE(a, b);
}

TEST(SyncValuesTest, UnreadableSoundSettingsReadAsNone) {
  const auto stored = [](std::string_view text) { return std::optional(Bytes(text.begin(), text.end())); };
  EXPECT_FALSE(SoundSettings::decodeStored(std::nullopt));
  EXPECT_FALSE(SoundSettings::decodeStored(stored("not json")));
  EXPECT_FALSE(SoundSettings::decodeStored(
      stored(R"({"uploadsSound":false,"allowsMobileData":true,"transcribesArrivals":true})")));
  EXPECT_EQ(SoundSettings::decodeStored(stored(
                R"({"uploadsSound":false,"allowsMobileData":true,"keepsAllSound":true,"transcribesArrivals":true,"x":1})")),
            (SoundSettings{false, true, true, true}));
  EXPECT_EQ(SoundSettings{}, (SoundSettings{true, false, false, false}));
}

}  // namespace
}  // namespace tolva::Records
