#include "Capture/JournalWriter.hpp"
#include "Capture/ManifestRecovery.hpp"

#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace tolva::Capture {
namespace {

using TolvaCore::Marker;
using TolvaCore::RecordingSegment;
using TolvaCore::SampleRange;

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

Marker marker(std::optional<std::string> title) {
  return Marker{TolvaCore::Uuid::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F").value(), Marker::Kind::chapter, 480,
                std::move(title)};
}

TEST(JournalTest, LinesAreCompactSortedJsonOnePerEntry) {
  TempFolder folder;
  const auto url = folder.path() / "recording.journal";
  JournalWriter writer(url);
  writer.append({JournalEntry::Started{TolvaCore::Date{100.5}, 48000}});
  writer.append({JournalEntry::Opened{"segment-0001.caf", 0}});
  writer.append({JournalEntry::Closed{RecordingSegment{"segment-0001.caf", 0, 2880000, 48000, 2880000}}});
  writer.append({JournalEntry::Gap{SampleRange(2880000, 2976000)}});
  writer.append({JournalEntry::MarkerSet{marker(std::nullopt)}});
  writer.append({JournalEntry::MarkerSet{marker("Intro")}});
  EXPECT_EQ(contents(url),
            "{\"started\":{\"at\":100.5,\"sampleRate\":48000.0}}\n"
            "{\"opened\":{\"fileName\":\"segment-0001.caf\",\"startTick\":0}}\n"
            "{\"closed\":{\"segment\":{\"fileName\":\"segment-0001.caf\",\"frameCount\":2880000,"
            "\"sampleRate\":48000.0,\"startTick\":0,\"tickCount\":2880000}}}\n"
            "{\"gap\":{\"range\":{\"end\":2976000,\"start\":2880000}}}\n"
            "{\"marker\":{\"marker\":{\"id\":\"E621E1F8-C36C-495A-93FC-0C247A3E6E5F\",\"kind\":\"chapter\",\"tick\":480}}}\n"
            "{\"marker\":{\"marker\":{\"id\":\"E621E1F8-C36C-495A-93FC-0C247A3E6E5F\",\"kind\":\"chapter\","
            "\"tick\":480,\"title\":\"Intro\"}}}\n");
  struct stat info {};
  ASSERT_EQ(::stat(url.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600);

  const auto entries = ManifestRecovery::readJournal(url);
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[4], (JournalEntry{JournalEntry::MarkerSet{marker(std::nullopt)}}));
  EXPECT_EQ(entries[5], (JournalEntry{JournalEntry::MarkerSet{marker("Intro")}}));

  // A second writer on the same file starts it afresh.
  JournalWriter again(url);
  EXPECT_EQ(contents(url), "");
}

TEST(JournalTest, ReadingStopsAtTheFirstLineThatDoesNotDecode) {
  const std::string started = "{\"started\":{\"at\":1,\"sampleRate\":48000}}";
  const std::string opened = "{\"opened\":{\"fileName\":\"segment-0001.caf\",\"startTick\":0}}";
  struct Case {
    const char* what;
    std::string text;
    std::size_t entries;
  };
  const Case cases[] = {
      {"empty file", "", 0},
      {"only line feeds", "\n\n\n", 0},
      {"torn last line", started + "\n" + opened + "\n{\"closed\":{\"segm", 2},
      {"malformed middle line", started + "\n{oops}\n" + opened + "\n", 1},
      {"two case keys", started + "\n{\"opened\":{\"fileName\":\"a\",\"startTick\":0},\"gap\":{\"range\":{\"start\":0,\"end\":1}}}\n", 1},
      {"extra top-level key", "{\"opened\":{\"fileName\":\"a\",\"startTick\":0},\"note\":1}\n", 1},
      {"missing inner key", "{\"opened\":{\"fileName\":\"a\"}}\n" + started + "\n", 0},
      {"blank lines between", started + "\n\n" + opened, 2},
      {"closed segment ending past the tick clock",
       started + "\n{\"closed\":{\"segment\":{\"fileName\":\"a\",\"frameCount\":1,\"sampleRate\":48000,"
                 "\"startTick\":9223372036854775807,\"tickCount\":1}}}\n" + opened + "\n",
       1},
      {"closed segment of negative length",
       started + "\n{\"closed\":{\"segment\":{\"fileName\":\"a\",\"frameCount\":1,\"sampleRate\":48000,"
                 "\"startTick\":0,\"tickCount\":-1}}}\n",
       1},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    writeText(folder.path() / "j", c.text);
    EXPECT_EQ(ManifestRecovery::readJournal(folder.path() / "j").size(), c.entries) << c.what;
  }
  EXPECT_THROW(ManifestRecovery::readJournal("/nonexistent/journal"), std::system_error);
}

// A line that does not fit under the file size limit fails part-way; the
// writer cuts the torn part off, so lines after it stay readable.
TEST(JournalTest, AFailedAppendLeavesNoTornLineBehind) {
  TempFolder folder;
  const auto url = folder.path() / "recording.journal";
  JournalWriter writer(url);
  writer.append({JournalEntry::Started{TolvaCore::Date{1}, 48000}});
  const auto size = std::filesystem::file_size(url);

  auto* previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tight = saved;
  tight.rlim_cur = size + 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  EXPECT_THROW(writer.append({JournalEntry::Opened{"segment-0001.caf", 0}}), std::system_error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(std::filesystem::file_size(url), size);
  EXPECT_THROW(writer.append({JournalEntry::Started{TolvaCore::Date{NAN}, 48000}}), std::system_error);
  EXPECT_EQ(std::filesystem::file_size(url), size);
  writer.append({JournalEntry::Opened{"segment-0002.caf", 7}});
  const auto entries = ManifestRecovery::readJournal(url);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1], (JournalEntry{JournalEntry::Opened{"segment-0002.caf", 7}}));
}

}  // namespace
}  // namespace tolva::Capture
