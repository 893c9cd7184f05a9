// The simulated cloud kept in a folder: the exact snapshot it writes, what it
// reads back, the sound blob files and their quota, and processes sharing it.
#include "SharedFolderCloud/AccountSnapshot.hpp"
#include "SharedFolderCloud/SharedCloudFolder.hpp"
#include "SharedFolderCloud/SharedFolderCloudError.hpp"
#include "TemporaryFolder.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "TolvaSync/SoundTransferError.hpp"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace tolva::SharedFolderCloud {
namespace {

using Records::SyncRecordType;
using Testing::TemporaryFolder;
using TolvaSync::CloudState;
using TolvaSync::InMemoryCloud;
using TolvaSync::SoundTransferError;

unsigned modeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

Records::SealedSyncRecord record(std::string name) {
  return {SyncRecordType::recording, std::move(name), 1, Bytes{1, 2}, std::nullopt, TolvaCore::Uuid::random(),
          TolvaCore::Date{5}};
}

class SharedCloudFolderTest : public ::testing::Test {
 protected:
  TemporaryFolder temporary;
  std::filesystem::path folder = temporary.path / "cloud";
  std::shared_ptr<SharedCloudFolder> shared = std::make_shared<SharedCloudFolder>(folder);
  InMemoryCloud cloud{shared};

  std::string snapshot() const { return TolvaCore::readWholeFile(folder / "account.json").value_or(""); }
  void writeSnapshot(std::string_view text) const {
    TolvaCore::writePrivateFileAtomically(folder / "account.json", text);
  }
  static std::optional<SoundTransferError::Kind> storing(InMemoryCloud& cloud, std::size_t count,
                                                         const std::string& name) {
    try {
      cloud.storeSound(Bytes(count, 1), name);
    } catch (const SoundTransferError& error) {
      return error.kind();
    }
    return std::nullopt;
  }
};

TEST_F(SharedCloudFolderTest, OpeningMakesAPrivateFolderWithSoundAndLock) {
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_EQ(modeOf(folder / "sound"), 0700u);
  EXPECT_EQ(modeOf(folder / "lock"), 0600u);
  EXPECT_EQ(std::filesystem::file_size(folder / "lock"), 0u);
  EXPECT_FALSE(std::filesystem::exists(folder / "account.json"));

  cloud.putRecord(record("r"));
  cloud.storeSound(Bytes{1}, "s");
  EXPECT_EQ(modeOf(folder / "account.json"), 0600u);
  EXPECT_EQ(modeOf(*shared->soundFile("s")), 0600u);
}

TEST_F(SharedCloudFolderTest, AFolderThatCannotBeWrittenIsRefused) {
  TolvaCore::writePrivateFileAtomically(temporary.path / "file", "x");
  try {
    SharedCloudFolder inside(temporary.path / "file" / "cloud");
    FAIL() << "opened a folder inside a file";
  } catch (const SharedFolderCloudError& error) {
    EXPECT_EQ(error.kind(), SharedFolderCloudError::Kind::notWritable);
  }
}

TEST_F(SharedCloudFolderTest, TheFirstReadWritesTheFreshSnapshotAndLaterReadsLeaveItAlone) {
  cloud.allRecords();
  EXPECT_EQ(snapshot(), R"({"account":"account-1","generation":0,"log":[],"nextTag":1,"records":[]})");
  const auto written = std::filesystem::last_write_time(folder / "account.json");
  const auto inode = [&] {
    struct stat info {};
    ::stat((folder / "account.json").c_str(), &info);
    return info.st_ino;
  };
  const auto before = inode();
  cloud.allRecords();
  cloud.read([](const CloudState& state) { return state.listing(); });
  EXPECT_EQ(std::filesystem::last_write_time(folder / "account.json"), written);
  EXPECT_EQ(inode(), before);  // not replaced either
}

TEST_F(SharedCloudFolderTest, TheSnapshotWritesOnlyWhatIsPresentInKeyOrder) {
  const auto author = *TolvaCore::Uuid::parse("0A1B2C3D-0000-4000-8000-00000000000F");
  cloud.update([&](CloudState& state) {
    state.clock = TolvaCore::Date{12.5};
    state.apply({record("b")}, {}, author);
    state.apply({record("a")}, {}, author);
    state.keyCheck = Bytes{0xFB, 0xFF};
  });
  cloud.purgeZone();
  cloud.update([&](CloudState& state) { state.apply({record("z"), record("y")}, {}, author); });
  EXPECT_EQ(snapshot(),
            R"({"account":"account-1","clock":12.5,"deletion":{"reason":"purged"},"generation":1,)"
            R"("log":[{"author":"0A1B2C3D-0000-4000-8000-00000000000F","name":"z","type":"Recording"},)"
            R"({"author":"0A1B2C3D-0000-4000-8000-00000000000F","name":"y","type":"Recording"}],"nextTag":5,)"
            R"("records":[{"name":"z","payload":"AQI=","savedAt":12.5,"tag":3,"type":"Recording","version":1},)"
            R"({"name":"y","payload":"AQI=","savedAt":12.5,"tag":4,"type":"Recording","version":1}]})");
}

TEST_F(SharedCloudFolderTest, ALoadedRecordHasItsTagAsSystemFieldsAndNoSenderBookkeeping) {
  writeSnapshot(R"({"account":"other","generation":3,"log":[],"nextTag":9,"keyCheck":"q83v","unknown":1,)"
                R"("deletion":{"reason":"deleted","author":"0a1b2c3d-0000-4000-8000-00000000000f"},)"
                R"("records":[{"name":"r","payload":"AQ==","savedAt":1,"tag":4,"type":"Folder","version":2},)"
                R"({"name":"r","payload":"Ag==","savedAt":2,"tag":7,"type":"Folder","version":2}]})");
  const auto records = cloud.allRecords();
  ASSERT_EQ(records.size(), 1u);  // the later entry of a name wins
  EXPECT_EQ(records[0], (Records::SealedSyncRecord{SyncRecordType::folder, "r", 2, Bytes{2}, CloudState::tagData(7)}));
  cloud.read([](const CloudState& state) {
    EXPECT_EQ(state.account, "other");
    EXPECT_EQ(state.keyCheck, (Bytes{0xAB, 0xCD, 0xEF}));
    ASSERT_TRUE(state.deletion);
    EXPECT_EQ(state.deletion->author, TolvaCore::Uuid::parse("0A1B2C3D-0000-4000-8000-00000000000F"));
  });
}

TEST_F(SharedCloudFolderTest, WhatIsNoSnapshotReadsAsAFreshAccount) {
  const std::string fresh = R"({"account":"account-1","generation":0,"log":[],"nextTag":1,"records":[]})";
  const std::string notSnapshots[] = {
      "not json",
      "[]",
      R"({"account":"a","generation":0,"log":[],"records":[]})",
      R"({"account":"a","generation":"0","log":[],"nextTag":1,"records":[]})",
      R"({"account":"a","generation":0,"log":[],"nextTag":1,"records":[)"
      R"({"name":"r","payload":"AQ==","savedAt":1,"tag":4,"type":"KeyCheck","version":2}]})",
  };
  for (const auto& text : notSnapshots) {
    writeSnapshot(text);
    EXPECT_TRUE(cloud.allRecords().empty()) << text;
    EXPECT_EQ(snapshot(), fresh) << text;
  }
  const auto unknownReason = decodeAccount(
      R"({"account":"a","deletion":{"reason":"vanished"},"generation":2,"log":[],"nextTag":1,"records":[]})");
  ASSERT_TRUE(unknownReason);
  EXPECT_FALSE(unknownReason->deletion);
}

TEST_F(SharedCloudFolderTest, BlobFilesAreNamedByPercentEncodingAndListedByName) {
  cloud.storeSound(Bytes(3, 1), "part-1");
  cloud.storeSound(Bytes(2, 1), "../évasion/x");
  EXPECT_TRUE(std::filesystem::exists(folder / "sound" / "part%2D1"));
  EXPECT_TRUE(std::filesystem::exists(folder / "sound" / "%2E%2E%2Févasion%2Fx"));
  EXPECT_EQ(cloud.soundByteCounts(), (std::map<std::string, std::int64_t>{{"part-1", 3}, {"../évasion/x", 2}}));
  EXPECT_EQ(cloud.sound("part-1"), Bytes(3, 1));
  cloud.deleteSounds({"part-1", "ghost"});
  EXPECT_EQ(cloud.soundByteCounts().size(), 1u);
}

TEST_F(SharedCloudFolderTest, ANameThatCannotBeEncodedIsRefusedNotWrittenRaw) {
  const std::string invalid = "a\xFF/..";
  try {
    cloud.storeSound(Bytes{1}, invalid);
    FAIL() << "stored a blob under a name with no file name";
  } catch (const SharedFolderCloudError& error) {
    EXPECT_EQ(error.kind(), SharedFolderCloudError::Kind::unencodableName);
  }
  EXPECT_FALSE(cloud.sound(invalid));
  EXPECT_TRUE(std::filesystem::is_empty(folder / "sound"));
}

TEST_F(SharedCloudFolderTest, TheSoundQuotaCountsTheBlobFiles) {
  cloud.setSoundByteLimit(10);
  cloud.storeSound(Bytes(6, 1), "first");
  EXPECT_EQ(storing(cloud, 5, "second"), SoundTransferError::Kind::storageFull);
  EXPECT_EQ(storing(cloud, 4, "second"), std::nullopt);  // exactly at the quota
  cloud.deleteSounds({"second"});
  EXPECT_EQ(storing(cloud, 10, "first"), std::nullopt);
  EXPECT_EQ(cloud.soundByteCounts(), (std::map<std::string, std::int64_t>{{"first", 10}}));
}

TEST_F(SharedCloudFolderTest, AZoneDeletionOrAccountSwitchEmptiesTheSoundFolder) {
  cloud.storeSound(Bytes(2, 1), "a");
  cloud.carryUpload(Bytes{1}, "carried");
  EXPECT_TRUE(cloud.carriedUploadNames().empty());  // the folder keeps no carried uploads
  cloud.resetEncryptedData();
  EXPECT_TRUE(cloud.soundByteCounts().empty());
  cloud.storeSound(Bytes(4, 1), "b");
  EXPECT_EQ(cloud.soundByteCounts(), (std::map<std::string, std::int64_t>{{"b", 4}}));
  cloud.switchAccount("account-2");
  EXPECT_TRUE(cloud.soundByteCounts().empty());
}

TEST_F(SharedCloudFolderTest, ProcessesStoringAtOnceGetConsecutiveTags) {
  constexpr int perProcess = 25;
  std::vector<pid_t> children;
  for (int child = 0; child < 2; ++child) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child opens the folder for itself, as another process would.
      auto own = openCloudInFolder(folder);
      for (int i = 0; i < perProcess; ++i) own->putRecord(record(std::to_string(child) + "-" + std::to_string(i)));
      ::_exit(0);
    }
    children.push_back(pid);
  }
  for (const auto pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  cloud.read([&](const CloudState& state) {
    EXPECT_EQ(state.records.size(), 2u * perProcess);
    EXPECT_EQ(state.log.size(), 2u * perProcess);
    std::set<std::int64_t> tags;
    for (const auto& [name, stored] : state.records) tags.insert(stored.tag);
    EXPECT_EQ(tags.size(), 2u * perProcess);
    EXPECT_EQ(*tags.begin(), 1);
    EXPECT_EQ(*tags.rbegin(), 2 * perProcess);
  });
}

}  // namespace
}  // namespace tolva::SharedFolderCloud
