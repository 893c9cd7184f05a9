// The drag payload and its reading on a folder, the sidebar's section words,
// the sync line and the window's layout rule.
#include "LibraryWindow/RecordingDrag.hpp"
#include "LibraryWindow/SectionDisplay.hpp"
#include "LibraryWindow/SyncStatusLine.hpp"
#include "LibraryWindow/WindowLayout.hpp"

#include <gtest/gtest.h>

namespace tolva::LibraryWindow {
namespace {

using LibraryUI::LibraryFolder;
using LibraryUI::LibrarySection;
using LibraryUI::LibrarySyncStatus;
using TolvaCore::FolderKind;
using TolvaCore::Uuid;

const Uuid recording = *Uuid::parse("6F1D2C0A-0000-4000-8000-0000000001AB");
const Uuid other = *Uuid::parse("0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9");

TEST(RecordingDragTest, ThePayloadIsThePrefixAndTheUpperCaseId) {
  const auto payload = RecordingDrag::payload(recording);
  EXPECT_EQ(payload, "tolva-recording:6F1D2C0A-0000-4000-8000-0000000001AB");
  EXPECT_EQ(payload.size(), 52u);
}

TEST(RecordingDragTest, DroppedTextsNameRecordingsOnlyInTheExactForm) {
  struct Case {
    const char* what;
    std::vector<std::string> texts;
    std::vector<Uuid> moved;
  };
  const std::vector<Case> cases{
      {"one payload", {"tolva-recording:6F1D2C0A-0000-4000-8000-0000000001AB"}, {recording}},
      {"a lower-case id", {"tolva-recording:6f1d2c0a-0000-4000-8000-0000000001ab"}, {recording}},
      {"no prefix", {"6F1D2C0A-0000-4000-8000-0000000001AB"}, {}},
      {"a prefix in capitals", {"Tolva-Recording:6F1D2C0A-0000-4000-8000-0000000001AB"}, {}},
      {"a malformed id", {"tolva-recording:6F1D2C0A-0000-4000-8000-0000000001A"}, {}},
      {"spaces after the id", {"tolva-recording:6F1D2C0A-0000-4000-8000-0000000001AB  "}, {}},
      {"an id without hyphens", {"tolva-recording:6F1D2C0A00004000800000000001AB"}, {}},
      {"the prefix alone", {"tolva-recording:"}, {}},
      {"two payloads and a stray text",
       {"tolva-recording:0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9", "hello",
        "tolva-recording:6F1D2C0A-0000-4000-8000-0000000001AB"},
       {other, recording}},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordingDrag::recordings(c.texts), c.moved) << c.what;
}

TEST(SectionDisplayTest, TitlesAndSymbolsOfEverySection) {
  const std::vector<LibraryFolder> folders{
      {Uuid::random(), "D. L.", FolderKind::patient, TolvaCore::SessionType::individual},
      {Uuid::random(), "Team", FolderKind::group, std::nullopt},
      {Uuid::random(), "Stats", FolderKind::course, std::nullopt},
      {Uuid::random(), "Recordings", FolderKind::general, std::nullopt},
  };
  struct Case {
    LibrarySection section;
    std::string title, icon;
  };
  const std::vector<Case> cases{
      {LibrarySection::all(), "All Recordings", "tray.full"},
      {LibrarySection::toCheck(), "To Check", "checkmark.circle"},
      {LibrarySection::transcribing(), "Transcribing", "text.bubble"},
      {LibrarySection::folder(folders[0].id), "D. L.", "person"},
      {LibrarySection::folder(folders[1].id), "Team", "person.3"},
      {LibrarySection::folder(folders[2].id), "Stats", "book.closed"},
      {LibrarySection::folder(folders[3].id), "Recordings", "folder"},
      {LibrarySection::folder(Uuid::random()), "", "folder"},  // a deleted folder
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SectionDisplay::title(c.section, folders), c.title);
    EXPECT_EQ(SectionDisplay::icon(c.section, folders), c.icon);
  }
}

TEST(SyncStatusLineTest, SymbolAndTextOfEachStatus) {
  const auto now = TolvaCore::Date::fromUnixSeconds(1'800'000'000);
  using P = LibrarySyncStatus::SyncPause;
  struct Case {
    LibrarySyncStatus status;
    std::string symbol, text;
  };
  const std::vector<Case> cases{
      {{LibrarySyncStatus::UpToDate{now.advanced(-59)}}, "checkmark.icloud", "Synced with iCloud · just now"},
      {{LibrarySyncStatus::UpToDate{now.advanced(30)}}, "checkmark.icloud", "Synced with iCloud · just now"},
      {{LibrarySyncStatus::UpToDate{now.advanced(-60)}}, "checkmark.icloud", "Synced with iCloud · 1 min. ago"},
      {{LibrarySyncStatus::UpToDate{now.advanced(-7300)}}, "checkmark.icloud", "Synced with iCloud · 2 hr. ago"},
      {{LibrarySyncStatus::Syncing{2}}, "arrow.triangle.2.circlepath.icloud", "Syncing 2 items"},
      {{LibrarySyncStatus::Paused{P::noConnection}}, "exclamationmark.icloud", "Sync paused: no connection"},
      {{LibrarySyncStatus::Paused{P::iCloudFull}}, "exclamationmark.icloud", "Sync paused: iCloud is full"},
      {{LibrarySyncStatus::Paused{P::signedOut}}, "exclamationmark.icloud", "Sync paused: signed out of iCloud"},
      {{LibrarySyncStatus::NothingToSay{}}, "checkmark.icloud", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SyncStatusLine::symbol(c.status), c.symbol);
    EXPECT_EQ(SyncStatusLine::text(c.status, now), c.text);
  }
}

TEST(WindowLayoutTest, ShownColumnsAndTheSmallestWindow) {
  using enum WindowLayout::ColumnVisibility;
  using Showing = LibraryUI::LibraryLayout::Showing;
  EXPECT_EQ(WindowLayout::showing(all, false), (Showing{true, true, false}));
  EXPECT_EQ(WindowLayout::showing(automatic, true), (Showing{true, true, true}));
  EXPECT_EQ(WindowLayout::showing(doubleColumn, false), (Showing{false, true, false}));
  EXPECT_EQ(WindowLayout::showing(detailOnly, false), (Showing{false, false, false}));

  EXPECT_EQ(WindowLayout::minWindowWidth({true, true, true}), 1103);
  EXPECT_EQ(WindowLayout::minWindowWidth({true, true, false}), 822);
  EXPECT_EQ(WindowLayout::minWindowWidth({false, true, false}), 641);
  EXPECT_EQ(WindowLayout::minWindowWidth({false, false, false}), 400);
}

}  // namespace
}  // namespace tolva::LibraryWindow
