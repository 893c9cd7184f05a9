// The settings window over the real application model of a temporary library
// whose master key is in a private Secret Service: every General and Privacy
// setting changed through the window is found stored, the activity log reads
// the stored audit log, the acknowledgements and the maker's pages are the
// model's, and the deletion dialog erases the library and returns to setup.
// GIO before Qt, whose "signals" keyword would break its headers.
#include "AppModel/PrivateKeyring.hpp"
#include "AppModel/AppModelFixture.hpp"
#include "AppModel/Acknowledgement.hpp"
#include "AppModel/RatingPrompt.hpp"
#include "Platform/SecureStore/SecretServiceStore.hpp"
#include "ScreenFinding.hpp"
#include "SettingsWindow/Quick/AppModelSettingsHost.hpp"
#include "SettingsWindow/Quick/PrivacyPaneModel.hpp"
#include "SettingsWindow/Quick/SettingsWindowModel.hpp"

namespace tolva::SettingsWindow {
namespace {

using AppModel::AppSettings;
using ScreenTest::Screen;
using Testing::shown;
using Testing::waitUntil;

class RealModelWindow : public testing::Test, protected AppModel::Testing::Harness {
 protected:
  static void SetUpTestSuite() {
    Testing::ensureApplication();
    AppModel::Testing::PrivateKeyring::start();
  }
  static void TearDownTestSuite() { AppModel::Testing::PrivateKeyring::stop(); }

  RealModelWindow() {
    keyring = std::make_shared<PlatformSecureStore::SecretServiceStore>(*authentication);
    app = model();
    run([&](auto done) { app->launch(done); });
    run([&](auto done) { app->finishSetup("en", Modes::AppUse::therapy, done); });
    host = std::make_unique<AppModelSettingsHost>(
        *app, AppModelSettingsHost::Wiring{preferences, std::make_shared<AppCore::SpeedRecords>(preferences),
                                           [this](const std::string& address) { opened.push_back(address); }, {}});
  }
  ~RealModelWindow() override {
    host.reset();
    app.reset();
    keyring->remove({platform().applicationIdentifier, "master-key", false, std::nullopt});
  }

  // The window as the application shows it, on `pane`.
  TolvaUI::GalleryScreen window(const char* pane) {
    return {"settingsWindow.real", "Tolva.SettingsWindow", "SettingsWindow", [this, pane](QObject* owner) {
              auto* made = new SettingsWindowModel(*host, owner);
              made->setPane(pane);
              shownWindow = made;
              return QVariantMap{{"model", QVariant::fromValue<QObject*>(made)}};
            }};
  }

  AppSettings stored() { return AppSettings::fromOwner(app->environment()->records->ownerProfile().settings); }

  void choose(Screen& screen, const QString& choice, int index) {
    screen.click(choice);
    const QString item = choice + "_" + QString::number(index);
    ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, item); })) << item.toStdString();
    screen.click(item);
  }

  std::unique_ptr<AppModel::AppModel> app;
  std::unique_ptr<AppModelSettingsHost> host;
  SettingsWindowModel* shownWindow = nullptr;
  std::vector<std::string> opened;
};

TEST_F(RealModelWindow, EveryGeneralAndPrivacySettingChangedInTheWindowIsStored) {
  Screen screen(window("general"));
  ASSERT_TRUE(shown(screen, "tab-general"));
  EXPECT_FALSE(shown(screen, "tab-sync"));  // this build's application model offers no sync
  screen.click("lock-when-not-in-front");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "lock-delay"); }));
  choose(screen, "lock-delay", 2);

  screen.click("tab-privacy");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "shares-audio-at-speech-cuts"); }));
  const bool sharedBefore = app->settings().privacy.sharesAudioAtSpeechCuts;
  screen.click("shares-audio-at-speech-cuts");
  screen.click("full-names");
  choose(screen, "audio-keeping", 0);
  const int withoutEnd = int(app->settings().privacy.retention.transcriptChoices().size()) - 1;
  choose(screen, "transcript-keeping", withoutEnd);

  // The use last: general use hides the rows above.
  screen.click("tab-general");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "app-use"); }));
  screen.click("app-use");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "therapy-features"); }));
  screen.click("therapy-features");
  if (waitUntil(screen, [&] { return shown(screen, "switchOffConfirm"); }, 500)) screen.click("switchOffConfirm");
  ASSERT_TRUE(waitUntil(screen, [&] { return app->appUse() == Modes::AppUse::general; }));
  screen.click("appUseDone");

  ASSERT_TRUE(waitUntil(screen, [&] { return stored() == app->settings(); }));
  const auto settings = stored();
  EXPECT_EQ(settings.privacy.autoLock, SettingsUI::AutoLockDelay::fiveMinutes);
  EXPECT_EQ(settings.privacy.sharesAudioAtSpeechCuts, !sharedBefore);
  EXPECT_EQ(settings.privacy.nameDisplay, SettingsUI::NameDisplay::fullNames);
  EXPECT_EQ(settings.privacy.retention.audioDaysAfterApproval(), 14);
  EXPECT_FALSE(settings.privacy.retention.keepsAudioForever());
  EXPECT_TRUE(settings.privacy.retention.keepsTranscriptsForever());
  EXPECT_EQ(settings.appUse, Modes::AppUse::general);
  // The lock switch is this computer's: in its preferences, and the model follows it.
  EXPECT_EQ(preferences->value(AppModelSettingsHost::locksWhenNotInFrontKey), TolvaCore::Json(true));
  EXPECT_TRUE(app->locksWhenLeft());
}

TEST_F(RealModelWindow, ActivityLogShowsTheStoredLogNewestFirstWithoutItsDetails) {
  auto& records = *app->environment()->records;
  const auto at = TolvaCore::Date::fromUnixSeconds(1'790'000'000);
  Records::AuditDetails revealing;
  revealing.recipient = "Dr. Miriam Levi";
  revealing.note = "Session with A. Cohen";
  records.addAuditEntry(Records::AuditKind::exported, std::nullopt, std::nullopt, revealing, at);
  records.addAuditEntry(Records::AuditKind::transcriptVerified, std::nullopt, std::nullopt, {}, at);
  records.addAuditEntry(Records::AuditKind::folderDeleted, std::nullopt, std::nullopt, revealing, at.advanced(3'600));

  Screen screen(window("privacy"));
  screen.click("activity-log");
  ASSERT_TRUE(waitUntil(screen, [&] { return screen.has("activityLine_2"); }));
  const QStringList expected{"Folder deleted", "Transcript approved", "Transcript exported"};
  for (int i = 0; i < 3; ++i) {
    const QString line = "activityLine_" + QString::number(i);
    EXPECT_EQ(screen.property(line, "title").toString(), expected[i]);
  }
  auto* privacy = qobject_cast<PrivacyPaneModel*>(shownWindow->privacy());
  const auto lines = privacy->activityLog()->property("lines").toList();
  ASSERT_EQ(lines.size(), 3);
  for (const auto& line : lines)
    for (const auto& value : line.toMap())
      EXPECT_FALSE(value.toString().contains("Levi") || value.toString().contains("Cohen"));
  EXPECT_FALSE(shown(screen, "activityEmpty"));
}

TEST_F(RealModelWindow, AcknowledgementsAndPagesAreTheModels) {
  Screen screen(window("privacy"));
  screen.click("acknowledgements");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "acknowledgementsSheet") && screen.has("credit_0"); }));
  const auto& first = AppModel::Acknowledgement::all().front();
  EXPECT_EQ(screen.text("licence_0").toStdString(), AppModel::Acknowledgement::displayName(first.licence));
  screen.click("acknowledgementsDone");
  ASSERT_TRUE(waitUntil(screen, [&] { return !shown(screen, "acknowledgementsSheet"); }));

  screen.click("privacy-policy");
  screen.click("terms-of-use");
  const auto locale = QLocale().name().toStdString();
  EXPECT_EQ(opened, (std::vector<std::string>{AppModel::WebsitePages::page("privacy", locale),
                                              AppModel::WebsitePages::page("terms", locale)}));
}

TEST_F(RealModelWindow, DeletionDialogErasesOnlyWhenConfirmed) {
  Screen screen(window("privacy"));
  screen.click("delete-everything");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "deletion"); }));
  screen.click("deletionCancel");
  EXPECT_TRUE(waitUntil(screen, [&] { return !shown(screen, "deletion"); }));
  EXPECT_EQ(app->phase(), AppModel::Phase::main);
  screen.click("delete-everything");
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "deletion"); }));
  screen.click("deletionConfirm");
  // Erased, the library starts setup again and the window shows only its notice.
  EXPECT_TRUE(waitUntil(screen, [&] { return app->phase() == AppModel::Phase::setup; }, 15000));
  EXPECT_TRUE(waitUntil(screen, [&] { return shown(screen, "lockedTitle"); }));
}

TEST_F(RealModelWindow, LockingClosesTheWindow) {
  Screen screen(window("general"));
  ASSERT_TRUE(waitUntil(screen, [&] { return shown(screen, "lock-now"); }));
  screen.click("lock-now");
  EXPECT_TRUE(waitUntil(screen, [&] { return shown(screen, "lockedTitle"); }));
  EXPECT_TRUE(app->lock().has_value());
}

// A sync that awaits every transcript from one device and answers the rest at once.
class AwaitingSync final : public AppModel::SyncCoordinating {
 public:
  void open(const AppModel::AppEnvironment&, SettingsUI::BiometryKind, std::function<void()> done) override { done(); }
  void libraryUnlocked(std::function<void()> done) override { done(); }
  void libraryLocked() override {}
  void scheduleSync() override {}
  void syncNow() override {}
  void prepareSound(const TolvaCore::Uuid&, std::function<void(bool)> answer) override { answer(false); }
  void transcribeHere(const TolvaCore::Uuid&, std::function<void()> done) override { done(); }
  void setMentionsPatientFiles(bool) override {}
  bool isAvailable() const override { return true; }
  bool offersTurnOn() const override { return false; }
  void transcriptWait(const TolvaCore::Uuid&,
                      std::function<void(std::optional<AppModel::TranscriptWaiting>)> answer) override {
    answer(AppModel::TranscriptWaiting{"Dana's iPad", true});
  }
};

TEST_F(RealModelWindow, TheWaitNoteReadsWhatSyncAwaits) {
  std::optional<TranscriptWait> noted{TranscriptWait{}};
  bool answered = false;
  host->transcriptWait(TolvaCore::Uuid::random(), [&](auto wait) { noted = wait, answered = true; });
  ASSERT_TRUE(processEventsUntil([&] { return answered; }));
  EXPECT_EQ(noted, std::nullopt);

  auto platform = this->platform();
  platform.sync = std::make_shared<AwaitingSync>();
  // Sync is asked first, so this model needs no library of its own.
  AppModel::AppModel awaiting(platform);
  AppModelSettingsHost awaitingHost(awaiting, {preferences, std::make_shared<AppCore::SpeedRecords>(preferences), {}, {}});
  answered = false;
  awaitingHost.transcriptWait(TolvaCore::Uuid::random(), [&](auto wait) { noted = wait, answered = true; });
  ASSERT_TRUE(processEventsUntil([&] { return answered; }));
  EXPECT_EQ(noted, (TranscriptWait{"Dana's iPad", true}));
}

}  // namespace
}  // namespace tolva::SettingsWindow
