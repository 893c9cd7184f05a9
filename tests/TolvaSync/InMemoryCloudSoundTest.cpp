// The sound blobs and carried uploads of the simulated cloud: the byte quota,
// and what a zone deletion and an account switch keep of them.
#include "TolvaSync/InMemoryCloud.hpp"
#include "TolvaSync/SoundTransferError.hpp"

#include <gtest/gtest.h>

namespace tolva::TolvaSync {
namespace {

Bytes bytes(std::size_t count) { return Bytes(count, 7); }

TEST(InMemoryCloudSoundTest, TheByteQuotaCountsAReplacedBlobWithItsNewSizeOnly) {
  InMemoryCloud cloud;
  cloud.setSoundByteLimit(10);
  cloud.storeSound(bytes(6), "a");
  try {
    cloud.storeSound(bytes(5), "b");
    FAIL() << "stored over the quota";
  } catch (const SoundTransferError& error) {
    EXPECT_EQ(error.kind(), SoundTransferError::Kind::storageFull);
  }
  EXPECT_EQ(cloud.soundByteCounts(), (std::map<std::string, std::int64_t>{{"a", 6}}));
  cloud.storeSound(bytes(10), "a");  // exactly at the quota
  EXPECT_EQ(cloud.sound("a"), bytes(10));
  EXPECT_FALSE(cloud.sound("b"));
}

TEST(InMemoryCloudSoundTest, AZoneDeletionDropsTheBlobsButKeepsQuotasAndCarriedUploads) {
  InMemoryCloud cloud;
  cloud.setSoundByteLimit(100);
  cloud.storeSound(bytes(3), "a");
  cloud.carryUpload(bytes(4), "c");
  cloud.purgeZone();
  EXPECT_TRUE(cloud.soundByteCounts().empty());
  EXPECT_EQ(cloud.carriedUploadNames(), (std::set<std::string>{"c"}));
  cloud.read([](const InMemoryCloud::State& state) { EXPECT_EQ(state.soundByteLimit, 100); });

  cloud.switchAccount("account-2");
  EXPECT_TRUE(cloud.carriedUploadNames().empty());
  cloud.read([](const InMemoryCloud::State& state) { EXPECT_FALSE(state.soundByteLimit); });
}

TEST(InMemoryCloudSoundTest, CarriedUploadsAreTakenOnceAndKeptOnlyWhenNamed) {
  InMemoryCloud cloud;
  cloud.carryUpload(bytes(1), "a");
  cloud.carryUpload(bytes(2), "a");  // replaces
  cloud.carryUpload(bytes(3), "b");
  cloud.carryUpload(bytes(4), "c");
  EXPECT_EQ(cloud.takeCarriedUpload("a"), bytes(2));
  EXPECT_FALSE(cloud.takeCarriedUpload("a"));
  cloud.keepCarriedUploads({"b", "ghost"});
  EXPECT_EQ(cloud.carriedUploadNames(), (std::set<std::string>{"b"}));
  cloud.keepCarriedUploads({});
  EXPECT_TRUE(cloud.carriedUploadNames().empty());
}

TEST(InMemoryCloudSoundTest, DeletingSoundsPassesOverMissingNames) {
  InMemoryCloud cloud;
  cloud.storeSound(bytes(1), "a");
  cloud.storeSound(bytes(2), "b");
  cloud.deleteSounds({"ghost", "a"});
  EXPECT_EQ(cloud.soundByteCounts(), (std::map<std::string, std::int64_t>{{"b", 2}}));
}

}  // namespace
}  // namespace tolva::TolvaSync
