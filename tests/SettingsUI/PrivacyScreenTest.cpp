#include "ScreenTest/Screen.hpp"
#include "SettingsUI/Quick/PrivacyModel.hpp"
#include "SettingsUI/SyncWording.hpp"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace tolva::SettingsUI {
namespace {

using ScreenTest::Screen;

bool shown(Screen& screen, const QString& name) { return screen.item(name).isVisible(); }

// A window tall enough for the whole screen, so rows far down can be clicked.
Gallery::ShowOptions tall() {
  Gallery::ShowOptions options;
  options.size = {900, 3200};
  return options;
}
QString subtitle(Screen& screen, const QString& row) { return screen.property(row, "subtitle").toString(); }

TEST(PrivacyScreen, TheUseDecidesTheTherapyRowsAndWording) {
  Screen therapy("settings.privacy");
  EXPECT_EQ(subtitle(therapy, "app-use"), "Therapy features on");
  EXPECT_TRUE(shown(therapy, "keeping"));
  EXPECT_TRUE(shown(therapy, "namesChoice"));
  EXPECT_TRUE(shown(therapy, "legalFootnote"));
  EXPECT_TRUE(shown(therapy, "activity-log"));
  EXPECT_EQ(therapy.property("documents", "title").toString(), "Documents and log");
  EXPECT_EQ(therapy.property("voice-sample", "title").toString(), "Voice sample");
  EXPECT_TRUE(subtitle(therapy, "voice-sample").startsWith("Recorded on "));
  EXPECT_EQ(therapy.property("voice-sample", "trailingText").toString(), "Record again");
  // The sample actions: no sync, transfer, share and rate, no diagnostics.
  EXPECT_FALSE(shown(therapy, "yourDevices"));
  EXPECT_FALSE(shown(therapy, "about-icloud"));
  EXPECT_TRUE(shown(therapy, "transfer"));
  EXPECT_TRUE(shown(therapy, "share"));
  EXPECT_TRUE(shown(therapy, "rate"));
  EXPECT_FALSE(shown(therapy, "diagnostics"));
  EXPECT_FALSE(shown(therapy, "privacy-policy"));
  EXPECT_TRUE(therapy.text("summaryNote").contains("stay on this computer unless you turn on iCloud sync"));

  Screen general("settings.privacy.general");
  EXPECT_EQ(subtitle(general, "app-use"), "Recording and transcription");
  EXPECT_FALSE(shown(general, "keeping"));
  EXPECT_FALSE(shown(general, "namesChoice"));
  EXPECT_FALSE(shown(general, "legalFootnote"));
  EXPECT_FALSE(shown(general, "activity-log"));
  EXPECT_EQ(general.property("documents", "title").toString(), "Documents");
  EXPECT_EQ(general.property("voice-sample", "title").toString(), "Recognise my voice");
}

TEST(PrivacyScreen, SyncOnShowsTheDevicesAndICloudAndWordsThePromisesForIt) {
  Screen screen("settings.privacy.syncOn", tall());
  EXPECT_TRUE(shown(screen, "yourDevices"));
  EXPECT_EQ(subtitle(screen, "icloud-sync"), "On · needs you");
  EXPECT_TRUE(shown(screen, "transcribing-devices"));
  EXPECT_TRUE(shown(screen, "about-icloud"));
  EXPECT_TRUE(shown(screen, "diagnostics"));
  EXPECT_TRUE(screen.text("summaryNote").contains("iCloud sync is on"));
  EXPECT_EQ(screen.text("deleteFootnote"), "iCloud sync is on, so you choose how far the deletion goes.");
  // Without a scope screen of the host, the confirmation names leaving sync.
  screen.click("delete-everything");
  ASSERT_TRUE(shown(screen, "deletion"));
  EXPECT_TRUE(screen.text("deletionMessage").endsWith(QString::fromStdString(leavingSyncText(DeviceCapacity::DeviceKind::mac))));
}

// A privacy screen whose host records each action it is asked for.
class PrivacyScreenActions : public testing::Test {
 protected:
  PrivacyActions recording(bool withScope) {
    auto record = [this](const char* name) { return [this, name] { called.push_back(name); }; };
    PrivacyActions actions;
    actions.openLanguages = record("languages");
    actions.transferToNewPhone = record("transfer");
    actions.openActivityLog = record("activity log");
    actions.openDiagnostics = record("diagnostics");
    actions.openAcknowledgements = record("acknowledgements");
    actions.openPrivacyPolicy = record("privacy policy");
    actions.openTerms = record("terms");
    actions.sharePage = "https://tolva.example/";
    actions.rateOnAppStore = record("rate");
    actions.recordVoiceSample = record("voice sample");
    actions.openAppUse = record("app use");
    actions.deleteEverything = record("delete everything");
    actions.openSync = record("sync");
    actions.openTranscribingDevices = record("transcribing devices");
    if (withScope) actions.chooseDeletionScope = record("deletion scope");
    return actions;
  }

  // Shown in a window tall enough for every row to be clicked.
  PrivacyModel& show(Screen& screen, bool withScope, std::optional<PrivacySyncSummary> sync) {
    model = std::make_unique<PrivacyModel>(
        PrivacySettings::sample(), PrivacyStatus{BiometryKind::none, std::nullopt, sync},
        Modes::FeaturePolicy::of(Modes::AppUse::therapy), recording(withScope),
        [this](const PrivacySettings& settings) { changes.push_back(settings); });
    screen.host().show({"test.privacy", "Tolva.SettingsUI", "PrivacyScreen",
                        [this](QObject*) { return QVariantMap{{"model", QVariant::fromValue<QObject*>(model.get())}}; }},
                       tall());
    return *model;
  }

  std::unique_ptr<PrivacyModel> model;
  std::vector<std::string> called;
  std::vector<PrivacySettings> changes;
};

TEST_F(PrivacyScreenActions, EveryRowCallsItsOwnAction) {
  Screen screen("settings.privacy");
  show(screen, false, PrivacySyncSummary{true, false});
  const std::pair<const char*, const char*> rows[] = {
      {"languages", "languages"},
      {"app-use", "app use"},
      {"icloud-sync", "sync"},
      {"transcribing-devices", "transcribing devices"},
      {"transfer", "transfer"},
      {"activity-log", "activity log"},
      {"acknowledgements", "acknowledgements"},
      {"privacy-policy", "privacy policy"},
      {"terms", "terms"},
      {"voice-sample", "voice sample"},
      {"rate", "rate"},
      {"diagnostics", "diagnostics"},
  };
  for (const auto& [row, action] : rows) {
    called.clear();
    screen.click(row);
    EXPECT_EQ(called, std::vector<std::string>{action}) << row;
  }
  EXPECT_EQ(screen.property("unlockRow", "title").toString(), "Unlock with the computer's password");

  called.clear();
  screen.click("share");
  EXPECT_TRUE(called.empty());
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Tolva transcribes sessions on the computer itself, not on a server, and keeps them encrypted. Free on "
            "the App Store: https://tolva.example/");
}

TEST_F(PrivacyScreenActions, DeletingWithSyncOnHandsOverToTheScopeChoice) {
  Screen screen("settings.privacy");
  show(screen, true, PrivacySyncSummary{true, false});
  screen.click("delete-everything");
  EXPECT_FALSE(shown(screen, "deletion"));
  EXPECT_EQ(called, std::vector<std::string>{"deletion scope"});

  // With sync off the screen's own confirmation asks, in one sentence.
  called.clear();
  model->setStatus(PrivacyStatus{BiometryKind::none, std::nullopt, PrivacySyncSummary{false, false}});
  screen.wait(10);
  EXPECT_EQ(subtitle(screen, "icloud-sync"), "Off");
  screen.click("delete-everything");
  ASSERT_TRUE(shown(screen, "deletion"));
  EXPECT_EQ(screen.text("deletionMessage"),
            "Every recording, transcript and folder on this computer will be destroyed, together with your voice sample. "
            "This cannot be undone.");
  screen.click("deletionConfirm");
  EXPECT_EQ(called, std::vector<std::string>{"delete everything"});
}

TEST_F(PrivacyScreenActions, SettingsChangesReachTheHostAtOnce) {
  Screen screen("settings.privacy");
  show(screen, false, std::nullopt);
  screen.click("overlapSwitch");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_FALSE(changes.back().sharesAudioAtSpeechCuts);

  screen.click("namesChoice");
  screen.wait(50);
  screen.click("namesChoice_1");
  screen.wait(50);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes.back().nameDisplay, NameDisplay::fullNames);
  EXPECT_EQ(screen.property("namesChoice", "currentText").toString(), "Full names");

  // A status change shows at once: sync appears with its row and block.
  EXPECT_FALSE(shown(screen, "icloud-sync"));
  EXPECT_FALSE(shown(screen, "about-icloud"));
  model->setStatus(PrivacyStatus{BiometryKind::opticID, std::nullopt, PrivacySyncSummary{true, false}});
  screen.wait(10);
  EXPECT_TRUE(shown(screen, "icloud-sync"));
  EXPECT_TRUE(shown(screen, "about-icloud"));
  EXPECT_EQ(screen.property("unlockRow", "title").toString(), "Unlock with Optic ID");
}

}  // namespace
}  // namespace tolva::SettingsUI
