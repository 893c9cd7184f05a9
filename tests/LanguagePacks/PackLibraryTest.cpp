#include "LanguagePacks/PackCatalog.hpp"
#include "LanguagePacks/PackError.hpp"
#include "LanguagePacks/PackLibrary.hpp"
#include "FakeDownloader.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/Json.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace tolva::LanguagePacks;
using tolva::TolvaCore::Date;
using tolva::TolvaCore::Json;

namespace {

const std::string build = "Linux 6.1 \u00B7 app 12";

struct FixedWallClock : tolva::TolvaCore::WallClock {
  Date currentDate() const override { return Date{750'000'000.5}; }
};

class PackLibraryTest : public ::testing::Test {
 protected:
  TempFolder temp;
  fs::path packs = temp.path() / "packs";
  PackLibrary library{packs, build, std::make_shared<FixedWallClock>()};
  const LanguagePack& hebrew = PackCatalog::hebrew();
  const LanguagePack& multilingual = PackCatalog::multilingual();

  void writeFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << content;
  }
  void plantReceipt(const LanguagePack& pack, const std::string& json) {
    writeFile(packs / pack.id / "receipt.json", json);
    fs::create_directories(packs / pack.id / "model");
  }
  void plantInstalled(const LanguagePack& pack, std::optional<std::string> prepared = std::nullopt) {
    Receipt receipt{pack.id, pack.modelID, Date{1}, prepared};
    plantReceipt(pack, receipt.toJson().dump());
    writeFile(packs / pack.id / "model" / "whisper" / "old.bin", "old");
  }
  static PackState downloading(double fraction) { return {PackState::Downloading{fraction}}; }
};

const PackState notInstalled{PackState::NotInstalled{}};
const PackState needsPreparation{PackState::NeedsPreparation{}};
const PackState ready{PackState::Ready{}};
const PackState unavailable{PackState::Unavailable{}};

template <class Action>
PackError::Case packErrorOf(Action action) {
  try {
    action();
  } catch (const PackError& error) {
    return error.kind;
  }
  ADD_FAILURE() << "no PackError";
  return PackError::Case::unavailable;
}

}  // namespace

TEST_F(PackLibraryTest, StateFollowsTheReceiptsStamp) {
  const auto hidden = PackCatalog::makeHebrew(std::nullopt);
  EXPECT_EQ(library.state(hebrew), notInstalled);
  EXPECT_EQ(library.state(hidden), unavailable);
  EXPECT_FALSE(fs::exists(packs));  // asking creates nothing

  const std::pair<std::string, PackState> receipts[] = {
      {R"({"packID":"he-dedicated-v1","modelID":"m","installedAt":5})", needsPreparation},
      {R"({"packID":"he-dedicated-v1","modelID":"m","installedAt":5,"preparedOnBuild":null})", needsPreparation},
      {R"({"packID":"he","modelID":"other","installedAt":5,"preparedOnBuild":")" + build + R"("})", ready},
      {R"({"packID":"x","modelID":"m","installedAt":5,"preparedOnBuild":"Linux 6.1 \u00B7 app 13"})", needsPreparation},
      {R"({"packID":"x","modelID":"m","installedAt":5,"preparedOnBuild":"linux 6.1 \u00B7 app 12"})", needsPreparation},
      {R"({"packID":"x","modelID":"m"})", notInstalled},
      {R"({"packID":"x","modelID":"m","installedAt":"yesterday"})", notInstalled},
      {"not json", notInstalled},
  };
  for (const auto& [json, expected] : receipts) {
    plantReceipt(hebrew, json);
    EXPECT_EQ(library.state(hebrew), expected) << json;
    // The source matters only without a receipt.
    EXPECT_EQ(library.state(hidden), expected == notInstalled ? unavailable : expected) << json;
    EXPECT_EQ(library.installedPacks().size(), expected == notInstalled ? 0u : 1u) << json;
  }
}

TEST_F(PackLibraryTest, InstallWritesAPrivateReceiptThenPreparingMakesItReady) {
  FakeDownloader downloader;
  library.install(hebrew, downloader);
  EXPECT_EQ(downloader.downloads, 1);
  EXPECT_EQ(library.state(hebrew), needsPreparation);

  const fs::path receiptFile = packs / hebrew.id / "receipt.json";
  const auto receipt = Receipt::fromJson(Json::parse(std::ifstream(receiptFile)));
  EXPECT_EQ(receipt, (Receipt{hebrew.id, hebrew.modelID, Date{750'000'000.5}, std::nullopt}));
  EXPECT_EQ(fs::status(receiptFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(packs / hebrew.id / "model").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(packs).permissions(), fs::perms::owner_all);

  library.markPrepared(hebrew);
  EXPECT_EQ(library.state(hebrew), ready);
  EXPECT_EQ(Receipt::fromJson(Json::parse(std::ifstream(receiptFile))).installedAt, Date{750'000'000.5});
  PackLibrary nextBuild(packs, "Linux 6.2 \u00B7 app 12");
  EXPECT_EQ(nextBuild.state(hebrew), needsPreparation);
}

TEST_F(PackLibraryTest, MarkPreparedNeedsAReadableReceipt) {
  EXPECT_EQ(packErrorOf([&] { library.markPrepared(hebrew); }), PackError::Case::notInstalled);
  plantReceipt(hebrew, R"({"packID":"he-dedicated-v1","modelID":"m"})");
  EXPECT_EQ(packErrorOf([&] { library.markPrepared(hebrew); }), PackError::Case::notInstalled);
}

TEST_F(PackLibraryTest, StateDuringAnInstallIsTheLastReportedFraction) {
  plantInstalled(hebrew, build);
  FakeDownloader downloader;
  downloader.resumable = true;
  std::vector<PackState> seen;
  std::vector<double> relayed;
  downloader.during = [&] { seen.push_back(library.state(hebrew)); };
  downloader.reports = {};
  library.install(hebrew, downloader, [&](double fraction) {
    relayed.push_back(fraction);
    seen.push_back(library.state(hebrew));
  });
  downloader.reports = {0.25, 0.5};
  library.install(hebrew, downloader, [&](double fraction) {
    relayed.push_back(fraction);
    seen.push_back(library.state(hebrew));
  });
  EXPECT_EQ(seen, (std::vector<PackState>{downloading(0), downloading(0), downloading(0.25), downloading(0.5)}));
  EXPECT_EQ(relayed, (std::vector<double>{0.25, 0.5}));

  // A report that arrives after the install ended changes nothing.
  downloader.keptProgress(0.75);
  EXPECT_EQ(library.state(hebrew), needsPreparation);
}

TEST_F(PackLibraryTest, ASecondInstallOfARunningPackReturnsAtOnce) {
  FakeDownloader inner;
  FakeDownloader outer;
  outer.during = [&] { library.install(hebrew, inner); };
  library.install(hebrew, outer);
  EXPECT_EQ(outer.downloads, 1);
  EXPECT_EQ(inner.downloads, 0);
  EXPECT_EQ(library.state(hebrew), needsPreparation);
}

TEST_F(PackLibraryTest, ReportsAfterTheLibraryIsGoneAreHarmless) {
  FakeDownloader downloader;
  {
    PackLibrary shortLived(packs, build);
    shortLived.install(hebrew, downloader);
  }
  downloader.keptProgress(0.5);
  EXPECT_EQ(library.state(hebrew), needsPreparation);
}

TEST_F(PackLibraryTest, NotYetAvailablePacksAreNeverInstalled) {
  FakeDownloader downloader;
  EXPECT_EQ(packErrorOf([&] { library.install(PackCatalog::makeHebrew(std::nullopt), downloader); }),
            PackError::Case::unavailable);
  EXPECT_EQ(downloader.downloads, 0);
  EXPECT_FALSE(fs::exists(packs));
}

TEST_F(PackLibraryTest, FailedDownloadsKeepPartialFilesOnlyWhenResumable) {
  FakeDownloader resumable;
  resumable.resumable = true;
  resumable.failure = "connection lost";
  try {
    library.install(hebrew, resumable);
    ADD_FAILURE() << "install succeeded";
  } catch (const PackError& error) {
    EXPECT_EQ(error, PackError::downloadFailed("connection lost"));
  }
  EXPECT_EQ(library.state(hebrew), notInstalled);
  EXPECT_TRUE(fs::exists(packs / hebrew.id / "model" / "whisper" / "model.safetensors"));

  // The next resumable install continues from those files.
  resumable.failure = std::nullopt;
  library.install(hebrew, resumable);
  EXPECT_EQ(resumable.foundAtStart.back(), std::vector<std::string>{"whisper/model.safetensors"});

  FakeDownloader oneShot;
  oneShot.failure = "disk full";
  EXPECT_EQ(packErrorOf([&] { library.install(multilingual, oneShot); }), PackError::Case::downloadFailed);
  EXPECT_FALSE(fs::exists(packs / multilingual.id));
  EXPECT_EQ(library.state(multilingual), notInstalled);
}

TEST_F(PackLibraryTest, InstallOverAnInstalledPackStartsFromAnEmptyFolder) {
  plantInstalled(hebrew);
  FakeDownloader downloader;
  downloader.resumable = true;
  library.install(hebrew, downloader);
  EXPECT_TRUE(downloader.foundAtStart.back().empty());
  EXPECT_FALSE(fs::exists(packs / hebrew.id / "model" / "whisper" / "old.bin"));
}

TEST_F(PackLibraryTest, ADownloadThatFetchesNothingIsIncomplete) {
  FakeDownloader empty;
  empty.files.clear();
  EXPECT_EQ(packErrorOf([&] { library.install(hebrew, empty); }), PackError::Case::incomplete);
  EXPECT_FALSE(fs::exists(packs / hebrew.id));
  EXPECT_EQ(library.state(hebrew), notInstalled);
}

TEST_F(PackLibraryTest, DiscardUnfinishedLeavesInstalledAndRunningPacksAlone) {
  FakeDownloader failing;
  failing.resumable = true;
  failing.failure = "offline";
  EXPECT_THROW(library.install(multilingual, failing), PackError);
  library.discardUnfinished(multilingual);
  EXPECT_FALSE(fs::exists(packs / multilingual.id));

  plantInstalled(hebrew);
  library.discardUnfinished(hebrew);
  EXPECT_TRUE(fs::exists(packs / hebrew.id / "receipt.json"));

  FakeDownloader running;
  running.during = [&] { library.discardUnfinished(multilingual); };
  library.install(multilingual, running);
  EXPECT_EQ(library.state(multilingual), needsPreparation);

  library.discardUnfinished(PackCatalog::makeHebrew(std::nullopt));  // nothing there: no error
}

TEST_F(PackLibraryTest, InstalledPackPrefersTheLanguageOverTheBase) {
  EXPECT_EQ(library.installedPack("he"), std::nullopt);
  plantInstalled(multilingual);
  EXPECT_EQ(library.installedPack("he"), multilingual);
  plantInstalled(hebrew);
  EXPECT_EQ(library.installedPack("he"), hebrew);
  EXPECT_EQ(library.installedPack("fr"), multilingual);
  EXPECT_EQ(library.installedPacks(), (std::vector<LanguagePack>{hebrew, multilingual}));
}

TEST_F(PackLibraryTest, RemoveDeletesThePackAndToleratesNothingThere) {
  library.remove(hebrew);
  plantInstalled(hebrew, build);
  library.remove(hebrew);
  EXPECT_FALSE(fs::exists(packs / hebrew.id));
  EXPECT_EQ(library.state(hebrew), notInstalled);
}

TEST_F(PackLibraryTest, RemovalAndSweepNeverFollowPlantedLinks) {
  const fs::path outside = temp.path() / "outside";
  writeFile(outside / "keep.txt", "precious");
  writeFile(outside / "receipt.json", "{}");
  plantInstalled(hebrew);
  fs::create_directory_symlink(outside, packs / hebrew.id / "model" / "escape");
  fs::create_symlink(outside / "keep.txt", packs / hebrew.id / "linked-file");

  fs::create_directories(packs / "old-pack" / "model");
  fs::create_directory_symlink(outside, packs / "old-pack" / "model" / "escape");
  fs::create_directory_symlink(outside, packs / "linked-pack");

  library.remove(hebrew);
  EXPECT_FALSE(fs::exists(packs / hebrew.id));
  EXPECT_EQ(library.removeStrayFolders(), 1);
  EXPECT_FALSE(fs::exists(packs / "old-pack"));
  EXPECT_TRUE(fs::is_symlink(packs / "linked-pack"));  // a link is not a pack folder
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
  EXPECT_TRUE(fs::exists(outside / "receipt.json"));

  // A pack folder that is itself a link: removal takes the link, not its target.
  fs::create_directory_symlink(outside, packs / multilingual.id);
  EXPECT_EQ(library.state(multilingual), notInstalled);  // the planted receipt is not read through it
  library.remove(multilingual);
  EXPECT_FALSE(fs::exists(packs / multilingual.id));
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST_F(PackLibraryTest, InstallReplacesALinkedPackFolderInsteadOfWritingThroughIt) {
  const fs::path outside = temp.path() / "outside";
  fs::create_directories(outside);
  fs::create_directories(packs);
  fs::create_directory_symlink(outside, packs / hebrew.id);
  FakeDownloader downloader;
  downloader.resumable = true;
  library.install(hebrew, downloader);
  EXPECT_FALSE(fs::is_symlink(packs / hebrew.id));
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_EQ(library.state(hebrew), needsPreparation);
}

TEST_F(PackLibraryTest, SweepRemovesOnlyUnknownPackFolders) {
  writeFile(packs / "retired-v0" / "receipt.json", "{}");
  fs::create_directories(packs / "older-v0" / "model");
  writeFile(packs / "shared" / "silero-vad" / "weights.onnx", "w");
  writeFile(packs / "notes.txt", "n");
  fs::create_directories(packs / hebrew.id / "model");  // partial download of a known pack
  plantInstalled(multilingual);

  EXPECT_EQ(library.removeStrayFolders(), 2);
  EXPECT_FALSE(fs::exists(packs / "retired-v0"));
  EXPECT_FALSE(fs::exists(packs / "older-v0"));
  EXPECT_TRUE(fs::exists(packs / "shared" / "silero-vad" / "weights.onnx"));
  EXPECT_TRUE(fs::exists(packs / "notes.txt"));
  EXPECT_TRUE(fs::exists(packs / hebrew.id / "model"));
  EXPECT_TRUE(fs::exists(packs / multilingual.id / "receipt.json"));
  EXPECT_EQ(library.removeStrayFolders(), 0);

  PackLibrary missingFolder(temp.path() / "never-made", build);
  EXPECT_EQ(missingFolder.removeStrayFolders(), 0);
}

TEST_F(PackLibraryTest, IdsThatAreNotPlainNamesNeverBecomePaths) {
  const fs::path outside = temp.path() / "outside";
  writeFile(outside / "keep.txt", "precious");
  FakeDownloader downloader;
  for (const std::string id : {"../outside", "a/b", "..", "", "."}) {
    auto pack = PackCatalog::hebrew();
    pack.id = id;
    EXPECT_EQ(packErrorOf([&] { library.install(pack, downloader); }), PackError::Case::unavailable) << id;
    EXPECT_EQ(packErrorOf([&] { library.modelDirectory(pack); }), PackError::Case::unavailable) << id;
    EXPECT_EQ(library.state(pack), notInstalled) << id;
    library.remove(pack);
    library.discardUnfinished(pack);
  }
  EXPECT_EQ(downloader.downloads, 0);
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
  EXPECT_EQ(library.modelDirectory(hebrew), packs / hebrew.id / "model");
}

TEST(PackLibraryBuildStampTest, JoinsSystemAndApplicationVersions) {
  EXPECT_EQ(PackLibrary::buildStamp("Debian 12 (6.1.0-18)", "42"), "Debian 12 (6.1.0-18) \u00B7 app 42");
  EXPECT_EQ(PackLibrary::buildStamp("Debian 12 (6.1.0-18)", std::nullopt), "Debian 12 (6.1.0-18) \u00B7 app ");
}
