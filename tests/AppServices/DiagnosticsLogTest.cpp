#include "AppServices/DiagnosticsLog.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/PrivateFiles.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace tolva::AppServices;
using tolva::TolvaCore::Date;
using tolva::TolvaCore::readWholeFile;
using Kind = DiagnosticEvent::Kind;
namespace fs = std::filesystem;

namespace {
DiagnosticEvent eventWithCount(std::int64_t count) {
  return DiagnosticEvent::make(Kind::jobFinished, Date::fromUnixSeconds(1000), 0, {}, {}, {}, count);
}
std::size_t lineLength(std::int64_t count, std::int64_t launch) {
  auto event = eventWithCount(count);
  event.launch = launch;
  return event.toJson().dump().size() + 1;
}
}  // namespace

TEST(DiagnosticsLogTest, LaunchCounterAdvancesAndRestartsOnBadText) {
  struct Case { std::optional<std::string> stored; std::int64_t expected; };
  const Case cases[] = {{std::nullopt, 1}, {"", 1}, {"1", 2}, {"+41", 42}, {"-3", -2},
                        {"12\n", 1}, {"abc", 1}, {" 5", 1}};
  for (const auto& c : cases) {
    TempFolder temp;
    const auto folder = temp.path() / "diagnostics";
    if (c.stored) {
      fs::create_directories(folder);
      std::ofstream(folder / "launches") << *c.stored;
    }
    DiagnosticsLog log(folder);
    log.beginLaunch();
    EXPECT_EQ(log.launch(), c.expected) << (c.stored ? *c.stored : "none");
    EXPECT_EQ(readWholeFile(folder / "launches"), std::to_string(c.expected));
  }
}

TEST(DiagnosticsLogTest, EventsCarryTheLaunchAndReadBackOldestFirst) {
  TempFolder temp;
  DiagnosticsLog log(temp.path());
  log.beginLaunch();
  for (int i = 0; i < 5; ++i) log.record(eventWithCount(i));
  const auto last = log.events(2);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0].count, 3);
  EXPECT_EQ(last[1].count, 4);
  EXPECT_EQ(last[1].launch, 1);
  EXPECT_TRUE(log.events(0).empty());
  EXPECT_EQ(log.events(100).size(), 5u);
}

TEST(DiagnosticsLogTest, RollsOverOnlyWhenALineWouldPassTheLimit) {
  TempFolder temp;
  DiagnosticsLog log(temp.path());
  log.beginLaunch();
  const auto length = lineLength(7, 1);
  // Fill the current file so that one more line ends exactly at the limit.
  const std::string filler = std::string(DiagnosticsLog::maximumFileBytes - length - 1, 'x') + "\n";
  {
    std::ofstream(temp.path() / "events-0.jsonl") << filler;
  }
  log.record(eventWithCount(7));
  EXPECT_EQ(fs::file_size(temp.path() / "events-0.jsonl"), static_cast<std::uintmax_t>(DiagnosticsLog::maximumFileBytes));
  EXPECT_FALSE(fs::exists(temp.path() / "events-1.jsonl"));
  log.record(eventWithCount(8));
  EXPECT_EQ(fs::file_size(temp.path() / "events-1.jsonl"), static_cast<std::uintmax_t>(DiagnosticsLog::maximumFileBytes));
  EXPECT_EQ(fs::file_size(temp.path() / "events-0.jsonl"), lineLength(8, 1));
  const auto events = log.events(10);
  ASSERT_EQ(events.size(), 2u);  // the filler is not an event and is passed over
  EXPECT_EQ(events[0].count, 7);
  EXPECT_EQ(events[1].count, 8);
}

TEST(DiagnosticsLogTest, ThreeRollOversDropTheOldestFile) {
  TempFolder temp;
  DiagnosticsLog log(temp.path());
  log.beginLaunch();
  const std::int64_t perFile = DiagnosticsLog::maximumFileBytes / static_cast<std::int64_t>(lineLength(100000, 1));
  std::int64_t count = 100000;
  for (int file = 0; file < 4; ++file)
    for (std::int64_t i = 0; i < perFile; ++i) log.record(eventWithCount(count++));
  const auto events = log.events(1000000);
  ASSERT_EQ(static_cast<std::int64_t>(events.size()), 3 * perFile);
  EXPECT_EQ(events.front().count, 100000 + perFile);
  EXPECT_EQ(events.back().count, count - 1);
  EXPECT_FALSE(fs::exists(temp.path() / "events-3.jsonl"));
}

TEST(DiagnosticsLogTest, DamagedLinesArePassedOverAcrossFiles) {
  TempFolder temp;
  auto line = [](std::int64_t count) {
    auto event = eventWithCount(count);
    event.launch = 1;
    return event.toJson().dump() + "\n";
  };
  std::ofstream(temp.path() / "events-1.jsonl") << line(1) << line(2) << "{broken\n" << R"({"kind":"unknown","at":1,"launch":1})" "\n";
  std::ofstream(temp.path() / "events-0.jsonl") << "\n" << line(3);
  DiagnosticsLog log(temp.path());
  const auto events = log.events(2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].count, 2);
  EXPECT_EQ(events[1].count, 3);
}

TEST(DiagnosticsLogTest, ClearDeletesEventsButKeepsTheLaunch) {
  TempFolder temp;
  DiagnosticsLog log(temp.path());
  log.beginLaunch();
  log.beginLaunch();
  log.record(eventWithCount(1));
  log.clear();
  EXPECT_TRUE(log.events(10).empty());
  EXPECT_FALSE(fs::exists(temp.path() / "events-0.jsonl"));
  log.record(eventWithCount(2));
  const auto events = log.events(10);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].launch, 2);
}

TEST(DiagnosticsLogTest, WithoutAFolderEventsAreDroppedSilently) {
  TempFolder temp;
  std::ofstream(temp.path() / "file") << "x";
  DiagnosticsLog log(temp.path() / "file" / "diagnostics");
  log.beginLaunch();
  log.record(eventWithCount(1));
  EXPECT_TRUE(log.events(10).empty());
}

TEST(DiagnosticsLogTest, NonFiniteEventsAreDropped) {
  TempFolder temp;
  DiagnosticsLog log(temp.path());
  log.beginLaunch();
  log.record(DiagnosticEvent::make(Kind::jobFinished, Date{}, 0, {}, INFINITY));
  EXPECT_TRUE(log.events(10).empty());
}
