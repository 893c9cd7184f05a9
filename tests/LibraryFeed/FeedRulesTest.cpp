// The rules by which stored folders, manifests, jobs and sync become the
// library window's values.
#include "LibraryFeed/FeedRules.hpp"

#include <gtest/gtest.h>

namespace tolva::LibraryFeed {
namespace {

using LibraryUI::LibrarySource;
using LibraryUI::LibrarySyncStatus;
using Status = LibraryUI::LibraryRecording::Status;
using TolvaCore::FolderKind;
using TolvaCore::RecordingManifest;
using TolvaCore::RecordingTrackRole;
using TolvaCore::Uuid;

TEST(FeedRulesTest, FoldersAreOrderedByNameWithNumbersByValueAndTiesInStoreOrder) {
  std::vector<LibraryUI::LibraryFolder> folders;
  for (const char* name : {"group 10", "Group 2", "alpha", "Same", "same", "Beta"})
    folders.push_back({Uuid::random(), name, FolderKind::general, std::nullopt});
  const auto firstSame = folders[3].id;
  FeedRules::sortByName(folders);
  std::vector<std::string> names;
  for (const auto& folder : folders) names.push_back(folder.name);
  EXPECT_EQ(names, (std::vector<std::string>{"alpha", "Beta", "Group 2", "group 10", "Same", "same"}));
  EXPECT_EQ(folders[4].id, firstSame);
}

TEST(FeedRulesTest, FolderRowsCarryASessionTypeOnlyForPatients) {
  Records::Folder patient;
  patient.kind = FolderKind::patient;
  patient.name = "Dana Levi";
  patient.displayCode = "DL";
  auto row = FeedRules::folderRow(patient, SettingsUI::NameDisplay::initialsOnly);
  EXPECT_EQ(row.sessionType, TolvaCore::SessionType::individual);
  EXPECT_EQ(row.name, "D. L.");
  EXPECT_EQ(FeedRules::folderRow(patient, SettingsUI::NameDisplay::fullNames).name, "Dana Levi");

  Records::Folder group;
  group.kind = FolderKind::group;
  group.sessionType = TolvaCore::SessionType::family;
  EXPECT_EQ(FeedRules::folderRow(group, SettingsUI::NameDisplay::initialsOnly).sessionType, std::nullopt);
}

TEST(FeedRulesTest, TheSourceOfAManifest) {
  auto manifest = [](TolvaCore::RecordingSource source, std::vector<RecordingTrackRole> roles) {
    std::vector<TolvaCore::RecordingTrack> tracks;
    for (auto role : roles) tracks.push_back(TolvaCore::RecordingTrack{role, {}, {}});
    return RecordingManifest(source, tracks, {}, std::nullopt, false, TolvaCore::Date{});
  };
  using enum RecordingTrackRole;
  using TolvaCore::RecordingSource;
  EXPECT_EQ(FeedRules::source(manifest(RecordingSource::imported, {system}), "Sound"), LibrarySource{LibrarySource::Imported{}});
  EXPECT_EQ(FeedRules::source(manifest(RecordingSource::recordedInApp, {microphone}), "Sound"),
            LibrarySource{LibrarySource::Microphone{}});
  EXPECT_EQ(FeedRules::source(manifest(RecordingSource::recordedInApp, {microphone, system}), "Sound"),
            (LibrarySource{LibrarySource::App{"Sound", true}}));
  EXPECT_EQ(FeedRules::source(manifest(RecordingSource::recordedInApp, {system}), "Sound"),
            (LibrarySource{LibrarySource::App{"Sound", false}}));
}

TEST(FeedRulesTest, ReviewStatusInTheTwoUses) {
  struct Case {
    std::int64_t places;
    bool showsApproval, approved;
    Status status;
  };
  const std::vector<Case> cases{
      {0, true, false, {Status::ToCheck{0}}},
      {3, true, false, {Status::ToCheck{3}}},
      {3, true, true, {Status::Ready{}}},
      {0, false, false, {Status::Ready{}}},
      {2, false, true, {Status::ToCheck{2}}},
  };
  for (const auto& c : cases) EXPECT_EQ(FeedRules::reviewStatus(c.places, c.showsApproval, c.approved), c.status);
  EXPECT_EQ(FeedRules::jobStatus(nullptr), Status{Status::Waiting{}});
}

TEST(FeedRulesTest, TheSyncLineRule) {
  const auto synced = TolvaCore::Date::fromUnixSeconds(1'800'000'000);
  auto on = [&] {
    SyncUI::SyncStatus status;
    status.isOn = true;
    return status;
  };
  using Pause = LibrarySyncStatus::SyncPause;
  struct Case {
    const char* what;
    SyncUI::SyncStatus status;
    LibrarySyncStatus line;
  };
  std::vector<Case> cases;
  cases.push_back({"off", SyncUI::SyncStatus::off(), {LibrarySyncStatus::NothingToSay{}}});
  auto status = on();
  status.needsLibraryKey = true;
  status.lastSync = synced;
  cases.push_back({"a key is needed", status, {LibrarySyncStatus::NothingToSay{}}});
  status = on();
  status.problems = {SyncUI::StorageFull{}};
  status.transfer = SyncUI::SyncTransfer{};
  cases.push_back({"full", status, {LibrarySyncStatus::Paused{Pause::iCloudFull}}});
  status.problems = {SyncUI::SignedOut{}, SyncUI::StorageFull{}};
  cases.push_back({"signed out first", status, {LibrarySyncStatus::Paused{Pause::signedOut}}});
  status.problems = {SyncUI::DifferentAccount{}};
  cases.push_back({"another account", status, {LibrarySyncStatus::NothingToSay{}}});
  status.problems = {SyncUI::ChangedOnTwoDevices{}};
  status.transfer->recordingsDone = 3;
  status.transfer->recordingsTotal = 5;
  cases.push_back({"changed on two devices goes on", status, {LibrarySyncStatus::Syncing{2}}});
  status.transfer->recordingsDone = 5;
  status.transfer->recordingsTotal = 3;
  cases.push_back({"more done than in all", status, {LibrarySyncStatus::Syncing{0}}});
  status = on();
  status.isWaitingForICloud = true;
  cases.push_back({"waiting", status, {LibrarySyncStatus::Paused{Pause::noConnection}}});
  cases.push_back({"never synced", on(), {LibrarySyncStatus::NothingToSay{}}});
  status = on();
  status.lastSync = synced;
  cases.push_back({"up to date", status, {LibrarySyncStatus::UpToDate{synced}}});
  for (const auto& c : cases) EXPECT_EQ(FeedRules::syncStatus(c.status), c.line) << c.what;
}

TEST(FeedRulesTest, TheCloudStateOfARecording) {
  using LibraryWindow::CloudState;
  using Kind = SyncUI::SyncRecordingMark::Kind;
  SyncUI::SyncStatus status;
  status.isOn = true;
  EXPECT_EQ(FeedRules::cloudState(false, status, std::nullopt), CloudState{CloudState::Off{}});
  EXPECT_EQ(FeedRules::cloudState(true, SyncUI::SyncStatus::off(), std::nullopt), CloudState{CloudState::Off{}});
  EXPECT_EQ(FeedRules::cloudState(true, status, SyncUI::SyncRecordingMark{Kind::sending, 0.5}),
            CloudState{CloudState::Uploading{}});
  EXPECT_EQ(FeedRules::cloudState(true, status, SyncUI::SyncRecordingMark{Kind::waitingForWiFi}),
            CloudState{CloudState::Waiting{}});
  EXPECT_EQ(FeedRules::cloudState(true, status, SyncUI::SyncRecordingMark{Kind::downloading, 0.1}),
            CloudState{CloudState::Synced{true}});
  status.choices.content = SyncUI::SyncContent::transcriptsOnly;
  EXPECT_EQ(FeedRules::cloudState(true, status, std::nullopt), CloudState{CloudState::Synced{false}});
}

}  // namespace
}  // namespace tolva::LibraryFeed
