#include "MacAppFixture.hpp"

#include <QSignalSpy>

namespace tolva::MacApp::Testing {
namespace {

using DesktopRecording::MacRecordingModel;
using DesktopRecording::ShortcutAction;
using LibraryUI::LibraryRecording;
using Source = Capture::MacRecordingSource;

// An open application whose windows and activation are counted.
struct Actions : OpenApp {
  std::vector<std::string> opened;
  int activations = 0;

  Actions() {
    app->setOpenWindow([this](const std::string& id) { opened.push_back(id); });
    app->setActivate([this] { ++activations; });
  }
  void refreshSetup() { run([&](auto done) { app->refreshRecordingSetup(done); }); }
  void refreshLibrary() { run([&](auto done) { app->refreshLibrary(done); }); }
  const MacRecordingModel& recording() const { return *app->recording(); }
};

TEST(MacAppActionsTest, WithoutAnInstalledPackEveryWayToANewRecordingRaisesTheNotice) {
  Actions a;
  a.refreshSetup();
  ASSERT_NE(a.app->recording(), nullptr);
  EXPECT_TRUE(a.app->languages().empty());
  EXPECT_EQ(a.recording().state().language, TolvaCore::LanguageCode("en"));
  const std::function<void()> asks[] = {
      [&] { a.app->showMainWindow(); },
      [&] { a.app->showMainWindow(Source::macSoundOnly); },
      [&] { a.app->handleShortcut(ShortcutAction::startOrFinishCall); },
      [&] { a.app->handleShortcut(ShortcutAction::recordMicrophone); },
  };
  for (const auto& ask : asks) {
    a.app->setNotice(std::nullopt);
    ask();
    EXPECT_EQ(a.app->notice(), MacNotice::noLanguagePack());
    EXPECT_FALSE(a.recording().state().isPreparing);
  }
  EXPECT_EQ(a.opened, std::vector<std::string>(4, "main"));
  EXPECT_EQ(a.activations, 4);
}

TEST(MacAppActionsTest, LanguagesFollowTheInstalledPacksInCatalogueOrderAndANewModelTakesThem) {
  Actions a;
  a.installPack(LanguagePacks::PackCatalog::hebrew());
  a.refreshSetup();
  EXPECT_EQ(a.app->languages(), std::vector<TolvaCore::LanguageCode>{"he"});
  // The default language has no pack: the first installed one is chosen.
  EXPECT_EQ(a.recording().state().language, TolvaCore::LanguageCode("he"));

  QSignalSpy replaced(a.app.get(), &MacApp::recordingChanged);
  a.refreshSetup();
  EXPECT_EQ(replaced.count(), 0);  // same languages: the model stays

  a.installPack(LanguagePacks::PackCatalog::multilingual());
  a.refreshSetup();
  EXPECT_EQ(a.app->languages(), LanguagePacks::PackCatalog::offeredLanguages());
  EXPECT_EQ(replaced.count(), 1);
  EXPECT_EQ(a.recording().state().language, TolvaCore::LanguageCode("en"));
  EXPECT_EQ(a.app->languageCodes(), (QStringList{"he", "en", "ar", "ru", "fr", "es", "de"}));
}

TEST(MacAppActionsTest, ANewRecordingOpensInTheChosenPatientFolderWithTheOffersOfTheUse) {
  Actions a;
  a.installPack(LanguagePacks::PackCatalog::multilingual());
  const auto patient = *a.makeFolder(TolvaCore::FolderKind::patient, "Dana Levi");
  a.refreshLibrary();
  a.app->library().setSection(LibraryUI::LibrarySection::folder(patient.id));
  a.app->showMainWindow();
  const auto& state = a.recording().state();
  EXPECT_TRUE(state.isPreparing);
  EXPECT_EQ(state.source, Source::call);  // the settings' default source
  EXPECT_EQ(state.patientFolderID, patient.id);
  EXPECT_EQ(state.modes, a.app->model().featurePolicy().recordingModes);
  ASSERT_EQ(state.patientFolders.size(), 1u);
  EXPECT_EQ(state.patientFolders[0].id, patient.id);
  EXPECT_FALSE(a.app->notice());
}

TEST(MacAppActionsTest, ShortcutsOpenTheSetUpWhenIdleAndActOnTheRunningRecording) {
  Actions a;
  a.installPack(LanguagePacks::PackCatalog::multilingual());
  a.refreshLibrary();
  a.app->handleShortcut(ShortcutAction::startOrFinishCall);
  EXPECT_EQ(a.recording().state().source, Source::call);
  a.app->handleShortcut(ShortcutAction::recordMicrophone);
  EXPECT_EQ(a.recording().state().source, Source::microphoneOnly);

  auto& recording = *a.app->recording();
  recording.start();
  ASSERT_TRUE(processEventsUntil([&] { return recording.state().phase == MacRecordingModel::Phase::recording; }));
  a.play(1);
  // The harness has no engines: the saved recording's job must end at once for want of a pack.
  std::filesystem::remove_all(a.paths().packs() / LanguagePacks::PackCatalog::multilingual().id);
  a.app->handleShortcut(ShortcutAction::recordMicrophone);  // nothing while recording
  EXPECT_EQ(recording.state().phase, MacRecordingModel::Phase::recording);
  a.app->handleShortcut(ShortcutAction::startOrFinishCall);  // finishes it
  ASSERT_TRUE(processEventsUntil([&] { return recording.state().phase == MacRecordingModel::Phase::setup; }));
  ASSERT_TRUE(processEventsUntil([&] { return a.app->library().selectedRecordingID().has_value(); }));
}

TEST(MacAppActionsTest, ARunningRecordingKeepsItsModelWhenPacksChangeAndANewOneFollowsAfterIt) {
  Actions a;
  a.installPack(LanguagePacks::PackCatalog::hebrew());
  a.refreshLibrary();
  a.app->handleShortcut(ShortcutAction::recordMicrophone);
  // The model is replaced, and so deleted, by a refresh after the recording.
  QPointer<MacRecordingModel> recording = a.app->recording();
  recording->start();
  ASSERT_TRUE(processEventsUntil([&] { return recording->state().phase == MacRecordingModel::Phase::recording; }));

  QSignalSpy replaced(a.app.get(), &MacApp::recordingChanged);
  a.installPack(LanguagePacks::PackCatalog::multilingual());
  a.refreshSetup();
  EXPECT_EQ(a.app->languages().size(), 7u);
  EXPECT_EQ(replaced.count(), 0);
  EXPECT_EQ(a.app->recording(), recording.data());

  a.play(1);
  // The harness has no engines: the saved recording's job must end at once for want of a pack.
  std::filesystem::remove_all(a.paths().packs());
  recording->finish();
  ASSERT_TRUE(processEventsUntil([&] { return !recording || recording->state().phase == MacRecordingModel::Phase::setup; }));
  a.refreshSetup();
  EXPECT_EQ(replaced.count(), 1);
  EXPECT_TRUE(a.recording().state().languages.empty());
}

TEST(MacAppActionsTest, ThePressOfARegisteredHotKeyReachesTheShortcutHandling) {
  Actions a;
  a.refreshSetup();
  auto settings = a.app->recordingSettings();
  settings.shortcuts.combos[ShortcutAction::recordMicrophone] = {0x0A, DesktopRecording::KeyCombo::shift};
  a.app->setRecordingSettings(settings);
  ASSERT_TRUE(processEventsUntil([&] { return a.keys && a.keys->replacements == 1; }));
  a.keys->press("recordMicrophone");
  ASSERT_TRUE(processEventsUntil([&] { return a.app->notice().has_value(); }));
  EXPECT_EQ(a.app->notice(), MacNotice::noLanguagePack());
}

TEST(MacAppActionsTest, TheMinimumWidthCountsTheShownColumnsWhileTheLibraryIsOpen) {
  Actions a;
  struct Case {
    bool sidebar, list, showsInspector;
    double width;
  };
  // Nothing is selected, so the inspector never counts.
  const Case cases[] = {
      {false, false, false, 400}, {true, false, false, 581}, {false, true, true, 641}, {true, true, true, 822}};
  for (const auto& c : cases) {
    a.app->library().setShownColumns({c.sidebar, c.list, true});
    a.app->setShowsInspector(c.showsInspector);
    EXPECT_EQ(a.app->libraryColumns(), c.width);
  }
  a.app->model().lockNow();
  EXPECT_EQ(a.app->libraryColumns(), std::nullopt);
}

TEST(MacAppActionsTest, TheTrayCountsRecordingsTranscribingOrWaitingHere) {
  Actions a;
  const auto recordingWith = [](LibraryRecording::Status status) {
    LibraryRecording recording;
    recording.id = TolvaCore::Uuid::random();
    recording.status = std::move(status);
    return recording;
  };
  using Status = LibraryRecording::Status;
  a.app->library().setRecordings({recordingWith({Status::Transcribing{0.5}}), recordingWith({Status::Waiting{}}),
                                  recordingWith({Status::Ready{}}), recordingWith({Status::Waiting{}})});
  EXPECT_EQ(a.app->transcribingCount(), (DesktopRecording::TranscribingProgress{1, 3, std::nullopt}));
  a.app->library().setRecordings({recordingWith({Status::WaitingForAnotherDevice{}})});
  EXPECT_EQ(a.app->transcribingCount(), std::nullopt);

  const std::pair<std::optional<double>, std::optional<std::int64_t>> minutes[] = {
      {30, 1}, {60, 1}, {61, 2}, {0, 1}, {std::nullopt, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt}, {std::nan(""), std::nullopt}};
  for (const auto& [seconds, left] : minutes) EXPECT_EQ(MacApp::minutesLeft(seconds), left);
}

// A computer with too little memory to transcribe.
class SmallComputer final : public Platform::SystemFacts {
 public:
  std::string machine() const override { return "x86_64"; }
  OSVersion osVersion() const override { return {6, 1, 0}; }
  std::string osVersionText() const override { return "Linux 6.1"; }
  std::vector<std::string> preferredLanguages() const override { return {"en"}; }
  Storage homeVolumeStorage() const override { return {}; }
  std::uint64_t physicalMemoryBytes() const override { return 1ull << 30; }
  int thermalState() const override { return 0; }
  bool isInLowPowerMode() const override { return false; }
  std::optional<std::uint64_t> processMemoryBytes() const override { return std::nullopt; }
};

TEST(MacAppActionsTest, AnUnsuitableComputerIsShownOnceUntilDismissed) {
  MacHarness harness;
  auto platform = harness.platform();
  platform.systemFacts = std::make_shared<SmallComputer>();
  auto app = std::make_unique<MacApp>(platform, harness.preferences, harness.services());
  MacHarness::run([&](auto done) { app->checkDeviceSupport(done); });
  ASSERT_TRUE(app->unsupported());
  EXPECT_EQ(app->unsupported()->tier, DeviceCapacity::DeviceTier::readsAndRecordsOnly);
  app->dismissUnsupported();
  EXPECT_FALSE(app->hasUnsupported());
  EXPECT_EQ(harness.preferences->value(MacApp::deviceNotSupportedKey), TolvaCore::Json(true));
  MacHarness::run([&](auto done) { app->checkDeviceSupport(done); });
  EXPECT_FALSE(app->unsupported());

  // On a new run too.
  app = std::make_unique<MacApp>(platform, harness.preferences, harness.services());
  MacHarness::run([&](auto done) { app->checkDeviceSupport(done); });
  EXPECT_FALSE(app->unsupported());
}

TEST(MacAppActionsTest, AMoveThatFailsLeavesTheSaveFailedNotice) {
  Actions a;
  a.run([&](auto done) { a.app->moveRecording(TolvaCore::Uuid::random(), TolvaCore::Uuid::random(), done); });
  EXPECT_EQ(a.app->model().notice(), AppModel::Notice::saveFailed);
}

TEST(MacAppActionsTest, CreatingAFolderClosesTheSheetAtOnceAndSelectsTheNewFolder) {
  Actions a;
  a.app->setIsCreatingFolder(true);
  Modes::NewFolderDraft draft({TolvaCore::FolderKind::patient});
  draft.name = "Dana Levi";
  a.app->createFolder(draft);
  EXPECT_FALSE(a.app->isCreatingFolder());
  ASSERT_TRUE(processEventsUntil([&] { return a.app->library().selectedFolder().has_value(); }));
  EXPECT_EQ(a.app->library().selectedFolder()->kind, TolvaCore::FolderKind::patient);
}

}  // namespace
}  // namespace tolva::MacApp::Testing
