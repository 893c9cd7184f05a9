#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "AudioImport/FileFacts.hpp"
#include "AudioImport/InboxError.hpp"
#include "AudioImport/InboxFileName.hpp"
#include "AudioImport/InboxReader.hpp"
#include "AudioImport/InboxWriter.hpp"
#include "AudioImport/MadeFiles.hpp"
#include "Support/TempFolder.hpp"

using namespace tolva::AudioImport;
using tolva::AudioImportTests::readBytes;
using tolva::TolvaCore::Date;
using tolva::TolvaCore::Uuid;

namespace {

class ShareInboxTest : public ::testing::Test {
 protected:
  ShareInboxTest() : inbox{folder.path() / "group" / "Inbox"}, writer(inbox), reader(inbox) {
    source = folder.path() / "session recording.m4a";
    std::ofstream(source) << "sound bytes";
  }

  std::vector<std::string> inboxNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(inbox.directory)) {
      names.push_back(entry.path().filename());
    }
    return names;
  }

  static Date createdAt(const std::filesystem::path& entry) {
    const auto facts = FileFacts::of(entry, FileFacts::Links::describeLink);
    return facts.creationDate.value_or(*facts.modificationDate);
  }

  static InboxError::Case errorOf(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const InboxError& error) {
      return error.kind();
    }
    ADD_FAILURE() << "no InboxError";
    return InboxError::Case::containerUnavailable;
  }

  TempFolder folder;
  ShareInbox inbox;
  InboxWriter writer;
  InboxReader reader;
  std::filesystem::path source;
};

TEST(InboxFileName, Cleaning) {
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"../notes/  .hidden.m4a ", "hidden.m4a"},
      {"...", "shared"},
      {"   ", "shared"},
      {"", "shared"},
      {"/", "shared"},
      {"///", "shared"},
      {"..", "shared"},
      {"a/b/", "b"},
      {"talk.m4a\n", "talk.m4a"},
      {"\u00A0sitzung.wav", "sitzung.wav"},
      {"שיחה.m4a", "שיחה.m4a"},
  };
  for (const auto& [suggested, cleaned] : rows) EXPECT_EQ(inboxFileName(suggested), cleaned) << suggested;
}

TEST(InboxFileName, RefusesControlCharacters) {
  using namespace std::string_view_literals;
  for (const auto name : {"nul\0name.m4a"sv, "line\nbreak.m4a"sv, "tab\there.wav"sv, "del\x7f.wav"sv,
                          "c1\u0085inside.wav"sv, "back\\slash.wav"sv}) {
    try {
      inboxFileName(name);
      ADD_FAILURE() << "accepted a name with a control character";
    } catch (const InboxError& error) {
      EXPECT_EQ(error, InboxError(InboxError::Case::invalidFileName));
    }
  }
}

TEST_F(ShareInboxTest, StoreListTake) {
  const auto stored = writer.store(source, std::string("../x/ .visit.m4a"));
  EXPECT_EQ(stored.fileName, "visit.m4a");
  EXPECT_EQ(stored.byteCount, 11);
  EXPECT_EQ(stored.fileURL, inbox.directory / stored.id.text() / "visit.m4a");
  EXPECT_EQ(readBytes(stored.fileURL), "sound bytes");
  EXPECT_EQ(inboxNames(), std::vector<std::string>{stored.id.text()});

  const auto listed = reader.items();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].id, stored.id);
  EXPECT_EQ(listed[0].fileName, "visit.m4a");
  EXPECT_EQ(listed[0].fileURL, stored.fileURL);
  EXPECT_EQ(listed[0].byteCount, 11);
  EXPECT_EQ(listed[0].receivedAt, createdAt(inbox.directory / stored.id.text()));

  const auto destination = folder.path() / "app" / "incoming";
  const auto taken = reader.take(listed[0], destination);
  EXPECT_EQ(taken, destination / stored.id.text() / "visit.m4a");
  EXPECT_EQ(readBytes(taken), "sound bytes");
  EXPECT_TRUE(reader.items().empty());
  EXPECT_EQ(errorOf([&] { reader.take(listed[0], destination); }), InboxError::Case::itemMissing);
}

// Cleaning a dot can uncover a blank and trimming a blank can uncover a dot:
// each stored name must be one the listing accepts, or the item stays unseen.
TEST_F(ShareInboxTest, EveryStoredItemIsListedUnderItsStoredName) {
  const std::pair<std::string, std::string> rows[] = {
      {". a.mp3", "a.mp3"},
      {". . c.m4a", "c.m4a"},
      {".\u00A0.b.wav", "b.wav"},
      {"x/ .\n. d.wav ", "d.wav"},
      {". .", "shared"},
  };
  std::map<std::string, std::string> stored;  // identifier text to file name
  for (const auto& [suggested, cleaned] : rows) {
    const auto item = writer.store(source, suggested);
    EXPECT_EQ(item.fileName, cleaned) << suggested;
    EXPECT_EQ(inboxFileName(item.fileName), item.fileName) << suggested;
    stored[item.id.text()] = item.fileName;
  }
  std::map<std::string, std::string> listed;
  for (const auto& item : reader.items()) listed[item.id.text()] = item.fileName;
  EXPECT_EQ(listed, stored);
}

TEST_F(ShareInboxTest, StoredFilesAndFoldersAreProtected) {
  const mode_t previous = ::umask(0);
  const auto stored = writer.store(source);
  ::umask(previous);
  struct stat facts {};
  ::stat(inbox.directory.c_str(), &facts);
  EXPECT_EQ(facts.st_mode & 07777, 0700u);
  ::stat(stored.fileURL.parent_path().c_str(), &facts);
  EXPECT_EQ(facts.st_mode & 07777, 0700u);
  ::stat(stored.fileURL.c_str(), &facts);
  EXPECT_EQ(facts.st_mode & 07777, 0600u);
  EXPECT_EQ(stored.fileName, "session recording.m4a");
}

TEST_F(ShareInboxTest, TakeReadsTheFileNameFromDisk) {
  auto stored = writer.store(source);
  stored.fileName = "../../outside.m4a";
  const auto taken = reader.take(stored, folder.path() / "app");
  EXPECT_EQ(taken, folder.path() / "app" / stored.id.text() / "session recording.m4a");
  EXPECT_TRUE(std::filesystem::exists(taken));
}

TEST_F(ShareInboxTest, AFailedStoreLeavesNothing) {
  EXPECT_THROW(writer.store(folder.path() / "gone.m4a"), std::system_error);
  EXPECT_TRUE(inboxNames().empty());
  EXPECT_EQ(errorOf([&] { writer.store(source, std::string("bad\x01name.m4a")); }),
            InboxError::Case::invalidFileName);
  EXPECT_TRUE(inboxNames().empty());
}

TEST_F(ShareInboxTest, ListingSkipsWhatIsNoItem) {
  EXPECT_TRUE(reader.items().empty());  // no inbox folder yet
  const auto stored = writer.store(source);
  const auto other = Uuid::random().text();
  std::filesystem::create_directories(inbox.directory / ("." + other + ".partial"));
  std::ofstream(inbox.directory / ("." + other + ".partial") / "half.m4a") << "x";
  std::filesystem::create_directories(inbox.directory / "not-an-id");
  std::ofstream(inbox.directory / "not-an-id" / "a.m4a") << "x";
  std::filesystem::create_directories(inbox.directory / Uuid::random().text());
  std::ofstream(inbox.directory / Uuid::random().text()) << "a stray file";
  const auto hiddenOnly = inbox.directory / Uuid::random().text();
  std::filesystem::create_directories(hiddenOnly);
  std::ofstream(hiddenOnly / ".DS_Store") << "x";
  auto lower = Uuid::random().text();
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  std::filesystem::create_directories(inbox.directory / lower);
  std::ofstream(inbox.directory / lower / "a.m4a") << "x";
  const auto outside = folder.path() / "outside";
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "secret.m4a") << "x";
  std::filesystem::create_directory_symlink(outside, inbox.directory / Uuid::random().text());

  const auto listed = reader.items();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].id, stored.id);
}

TEST_F(ShareInboxTest, ListsOldestFirstThenByIdentifier) {
  // Stores close together may share a time stamp; the identifier's text
  // then decides.
  std::vector<std::pair<Date, std::string>> expected;
  for (int i = 0; i < 6; ++i) {
    const auto id = writer.store(source).id.text();
    expected.emplace_back(createdAt(inbox.directory / id), id);
  }
  std::sort(expected.begin(), expected.end());
  std::vector<std::pair<Date, std::string>> listed;
  for (const auto& item : reader.items()) listed.emplace_back(item.receivedAt, item.id.text());
  EXPECT_EQ(listed, expected);
}

TEST_F(ShareInboxTest, RemoveAndMissingItems) {
  const auto stored = writer.store(source);
  reader.remove(stored.id);
  EXPECT_TRUE(inboxNames().empty());
  EXPECT_EQ(errorOf([&] { reader.remove(stored.id); }), InboxError::Case::itemMissing);
  EXPECT_EQ(errorOf([&] { reader.take(stored, folder.path() / "app"); }), InboxError::Case::itemMissing);
}

TEST_F(ShareInboxTest, SweepRemovesStagingFoldersFromTheGivenAge) {
  const auto item = writer.store(source);
  const auto staging = inbox.directory / ("." + Uuid::random().text() + ".partial");
  const auto anyPartial = inbox.directory / "left.partial";
  std::filesystem::create_directories(staging);
  std::ofstream(staging / "half.m4a") << "x";
  std::filesystem::create_directories(anyPartial);
  const Date created = std::max(createdAt(staging), createdAt(anyPartial));

  EXPECT_EQ(reader.removeStalePartials(created.advanced(3599), InboxReader::stalePartialAge), 0);
  EXPECT_TRUE(std::filesystem::exists(staging));
  EXPECT_EQ(reader.removeStalePartials(created.advanced(3600), InboxReader::stalePartialAge), 2);
  EXPECT_FALSE(std::filesystem::exists(staging));
  EXPECT_FALSE(std::filesystem::exists(anyPartial));
  // An item folder is never swept, however old.
  EXPECT_EQ(reader.removeStalePartials(created.advanced(1e9), InboxReader::stalePartialAge), 0);
  EXPECT_EQ(reader.items().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(item.fileURL));
}

TEST_F(ShareInboxTest, SweepNeverFollowsLinks) {
  writer.store(source);
  const auto outside = folder.path() / "outside";
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "keep.m4a") << "keep";
  const auto link = inbox.directory / ".linked.partial";
  std::filesystem::create_directory_symlink(outside, link);
  EXPECT_EQ(reader.removeStalePartials(createdAt(link).advanced(3600), 3600), 1);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
  EXPECT_EQ(readBytes(outside / "keep.m4a"), "keep");
}

TEST_F(ShareInboxTest, SweepOfAMissingInboxCountsNothing) {
  EXPECT_EQ(reader.removeStalePartials(Date::now(), 0), 0);
}

TEST(ShareInbox, AppGroupContainer) {
  const char* savedData = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::string data = savedData ? savedData : "";
  const std::string home = savedHome ? savedHome : "";

  ::setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(ShareInbox::forAppGroup("group.example.tolva").directory,
            std::filesystem::path("/srv/data/group-containers/group.example.tolva/Inbox"));
  ::setenv("XDG_DATA_HOME", "relative", 1);
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(ShareInbox::forAppGroup("g").directory,
            std::filesystem::path("/home/someone/.local/share/group-containers/g/Inbox"));
  for (const char* group : {"../escape", "", "a/b"}) {
    try {
      ShareInbox::forAppGroup(group);
      ADD_FAILURE() << group;
    } catch (const InboxError& error) {
      EXPECT_EQ(error.kind(), InboxError::Case::containerUnavailable);
    }
  }
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  EXPECT_THROW(ShareInbox::forAppGroup("g"), InboxError);

  savedData ? ::setenv("XDG_DATA_HOME", data.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
