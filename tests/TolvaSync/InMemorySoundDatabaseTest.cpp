// The simulated sound database: uploads and downloads through the cloud's
// blobs, and the faults it plays (offline, interrupted and carried uploads,
// damaged downloads).
#include "TolvaCore/PrivateFiles.hpp"
#include "TolvaSync/InMemorySoundDatabase.hpp"
#include "TolvaSync/SoundTransferError.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tolva::TolvaSync {
namespace {

using Kind = SoundTransferError::Kind;

class InMemorySoundDatabaseTest : public ::testing::Test {
 protected:
  std::shared_ptr<InMemoryCloud> cloud = std::make_shared<InMemoryCloud>();
  InMemorySoundDatabase database{cloud};
  std::filesystem::path folder;
  std::vector<double> reported;
  PartProgress progress = [this](double fraction) { reported.push_back(fraction); };

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "sound-db-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    folder = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path file(const std::string& name, std::string_view content) {
    TolvaCore::writePrivateFileAtomically(folder / name, content);
    return folder / name;
  }
  std::optional<std::string> downloaded(const std::string& part) {
    database.download(part, folder / "out", progress);
    return TolvaCore::readWholeFile(folder / "out");
  }
  // The case `action` throws, or none.
  template <class Action>
  static std::optional<Kind> failure(Action&& action) {
    try {
      action();
    } catch (const SoundTransferError& error) {
      return error.kind();
    }
    return std::nullopt;
  }
};

TEST_F(InMemorySoundDatabaseTest, AnUploadedPartDownloadsWithTheSameBytes) {
  database.upload("p-1", file("in", "hello"), progress);
  EXPECT_EQ(downloaded("p-1"), "hello");
  EXPECT_EQ(reported, (std::vector<double>{0.5, 1.0, 0.5, 1.0}));
  EXPECT_EQ(database.uploads(), (std::vector<std::string>{"p-1"}));
  EXPECT_EQ(database.downloads(), (std::vector<std::string>{"p-1"}));
}

TEST_F(InMemorySoundDatabaseTest, AnInterruptedUploadIsCarriedOnAndCompletedOnce) {
  database.interruptUploads(1, true);
  const auto in = file("in", "abc");
  database.upload("p-1", in, progress);
  reported.clear();
  EXPECT_EQ(failure([&] { database.upload("p-2", in, progress); }), Kind::interrupted);
  EXPECT_EQ(reported, (std::vector<double>{0.5}));
  EXPECT_EQ(cloud->carriedUploadNames(), (std::set<std::string>{"p-2"}));
  EXPECT_FALSE(cloud->sound("p-2"));
  database.upload("p-3", in, progress);
  EXPECT_EQ(database.uploads(), (std::vector<std::string>{"p-1", "p-2", "p-3"}));

  reported.clear();
  EXPECT_TRUE(database.continueCarriedUpload("p-2", progress));
  EXPECT_EQ(reported, (std::vector<double>{1.0}));
  EXPECT_EQ(cloud->sound("p-2"), (Bytes{'a', 'b', 'c'}));
  EXPECT_EQ(database.resumed(), (std::vector<std::string>{"p-2"}));
  EXPECT_FALSE(database.continueCarriedUpload("p-2", progress));
}

TEST_F(InMemorySoundDatabaseTest, AnInterruptionWithoutCarryingOnLeavesNothing) {
  database.interruptUploads(0, false);
  EXPECT_EQ(failure([&] { database.upload("p-1", file("in", "abc"), progress); }), Kind::interrupted);
  EXPECT_TRUE(cloud->carriedUploadNames().empty());
  database.upload("p-1", file("in", "abc"), progress);  // the fault fired once
  EXPECT_TRUE(cloud->sound("p-1"));
}

TEST_F(InMemorySoundDatabaseTest, ADamagedDownloadInvertsTheMiddleByteOnce) {
  database.upload("p-1", file("in", "abcde"), progress);
  database.upload("empty", file("none", ""), progress);
  database.damageDownloads(2);
  EXPECT_EQ(downloaded("p-1"), std::string("ab") + static_cast<char>(~'c') + "de");
  EXPECT_EQ(downloaded("empty"), "");  // consumes the second count
  EXPECT_EQ(downloaded("p-1"), "abcde");
  EXPECT_EQ(cloud->sound("p-1"), (Bytes{'a', 'b', 'c', 'd', 'e'}));
}

TEST_F(InMemorySoundDatabaseTest, AMissingPartIsNotFoundButStillCountsTheDownload) {
  database.upload("p-1", file("in", "abcde"), progress);
  database.damageDownloads(1);
  EXPECT_EQ(failure([&] { downloaded("ghost"); }), Kind::notFound);
  EXPECT_EQ(database.downloads(), (std::vector<std::string>{"ghost"}));
  EXPECT_EQ(downloaded("p-1"), "abcde");  // the damage count was consumed
}

TEST_F(InMemorySoundDatabaseTest, OfflineEveryTransferIsInterruptedAndNothingIsRecorded) {
  database.upload("p-1", file("in", "abc"), progress);
  cloud->carryUpload(Bytes{1}, "carried");
  cloud->carryUpload(Bytes{2}, "dropped");
  database.setOnline(false);
  EXPECT_EQ(failure([&] { database.upload("p-2", file("in", "abc"), progress); }), Kind::interrupted);
  EXPECT_EQ(failure([&] { database.upload("p-2", folder / "missing", progress); }), Kind::missingFile);
  EXPECT_EQ(failure([&] { downloaded("p-1"); }), Kind::interrupted);
  EXPECT_EQ(failure([&] { database.deleteParts({"p-1"}); }), Kind::interrupted);
  EXPECT_FALSE(database.continueCarriedUpload("carried", progress));
  database.cancelCarriedUploads({"carried"});

  EXPECT_EQ(database.uploads(), (std::vector<std::string>{"p-1"}));
  EXPECT_TRUE(database.downloads().empty());
  EXPECT_TRUE(cloud->sound("p-1"));
  EXPECT_EQ(cloud->carriedUploadNames(), (std::set<std::string>{"carried"}));
}

TEST_F(InMemorySoundDatabaseTest, ACarriedUploadOverTheQuotaIsGone) {
  cloud->setSoundByteLimit(2);
  cloud->carryUpload(Bytes{1, 2, 3}, "p-1");
  EXPECT_FALSE(database.continueCarriedUpload("p-1", progress));
  EXPECT_TRUE(cloud->carriedUploadNames().empty());
  EXPECT_EQ(failure([&] { database.upload("p-1", file("in", "abc"), progress); }), Kind::storageFull);
}

}  // namespace
}  // namespace tolva::TolvaSync
