// Which recordings keep their sound for how long, and the clean-up that
// destroys the sound whose time is up.
#include "AppModel/KeepingPeriod.hpp"
#include "StoredSessions.hpp"

namespace tolva::AppModel::Testing {
namespace {

using Modes::AppUse;
using TolvaCore::FolderKind;
using TolvaCore::Uuid;

constexpr double day = 86'400;

AppSettings settingsFor(AppUse use, bool keepsAudioForever, bool keepsTranscriptsForever = false) {
  auto settings = AppSettings::defaults("en", use);
  settings.privacy.retention = SettingsUI::RetentionSettings(TolvaCore::RetentionDefaults::standard, 45, 7,
                                                             keepsAudioForever, keepsTranscriptsForever);
  return settings;
}

TEST(KeepingPeriodTest, SoundDaysFollowTheUseTheFolderAndTheMaterial) {
  struct Case {
    AppUse use;
    FolderKind kind;
    std::optional<std::int64_t> folderDays;
    bool clinical, keepsForever;
    std::optional<std::int64_t> kept;
  };
  const std::vector<Case> cases{
      {AppUse::general, FolderKind::patient, std::nullopt, false, false, 45},
      {AppUse::therapy, FolderKind::patient, 10, false, true, 10},
      {AppUse::therapy, FolderKind::patient, std::nullopt, true, true, std::nullopt},
      {AppUse::general, FolderKind::group, 10, true, false, std::nullopt},
      {AppUse::therapy, FolderKind::course, std::nullopt, false, false, std::nullopt},
      {AppUse::therapy, FolderKind::course, std::nullopt, true, false, 45},
      {AppUse::therapy, FolderKind::group, std::nullopt, true, true, std::nullopt},
      {AppUse::therapy, FolderKind::general, 10, false, true, 10},
  };
  for (const auto& entry : cases) {
    Records::Session session;
    session.isClinicalMaterial = entry.clinical;
    Records::Folder folder;
    folder.kind = entry.kind;
    folder.retention.audioDaysAfterVerification = entry.folderDays;
    folder.retention.transcriptYears = 99;  // a folder's own years take no part
    const auto period = KeepingPeriod::of(session, folder, settingsFor(entry.use, entry.keepsForever));
    EXPECT_EQ(period.audioDaysAfterApproval, entry.kept)
        << int(entry.kind) << " " << int(entry.use) << " clinical " << entry.clinical << " kept for ever "
        << entry.keepsForever;
    EXPECT_EQ(period.transcriptYears, entry.kind == FolderKind::patient ? std::optional<std::int64_t>(7) : std::nullopt);
  }
  Records::Folder patient;
  patient.kind = FolderKind::patient;
  EXPECT_EQ(KeepingPeriod::of({}, patient, settingsFor(AppUse::therapy, false, true)).transcriptYears, std::nullopt);
}

TEST(KeepingPeriodTest, TheStoreIsGivenTenThousandYearsForSoundKeptForEver) {
  EXPECT_EQ(keepingDefaults(settingsFor(AppUse::therapy, true)),
            (TolvaCore::RetentionDefaults{3'650'000, 7, 12}));
  EXPECT_EQ(keepingDefaults(settingsFor(AppUse::therapy, false)), (TolvaCore::RetentionDefaults{45, 7, 12}));
}

TEST(KeepingPeriodTest, GeneralUseKeepsOnlyPatientFoldersDue) {
  Records::Folder patient, group;
  patient.id = Uuid::random();
  patient.kind = FolderKind::patient;
  group.id = Uuid::random();
  group.kind = FolderKind::group;
  const std::vector<Records::RetentionDue> due{
      {Uuid::random(), group.id, {}}, {Uuid::random(), patient.id, {}}, {Uuid::random(), Uuid::random(), {}}};
  EXPECT_EQ(dueInUse(due, {patient, group}, AppUse::general), (std::vector{due[1]}));
  EXPECT_EQ(dueInUse(due, {patient, group}, AppUse::therapy), due);
}

class KeepingPeriodsCleanUp : public testing::Test, protected SetUpLibrary {
 protected:
  Records::Session approved(const Uuid& folder, double daysAgo, bool clinical = false) {
    const auto session = storedSession(*this, folder, clinical);
    records().verify(session.id, TolvaCore::Date::now().advanced(-daysAgo * day));
    return session;
  }
  Records::Folder course() {
    return records().createFolder(FolderKind::course, "", "Course", "en", {}, std::nullopt, "", Uuid::random(),
                                  TolvaCore::Date::now());
  }
  bool soundDestroyed(const Uuid& session) { return records().session(session)->audioDestroyedAt.has_value(); }
};

TEST_F(KeepingPeriodsCleanUp, DestroysTheDueSoundWithItsAuditAndLeavesTheRest) {
  const auto patient = makeFolder(FolderKind::patient, "Dana Levi")->id;
  const auto lectures = course().id;
  const auto due = approved(patient, 31);
  const auto recent = approved(patient, 5);
  const auto notClinical = approved(lectures, 400);
  const auto clinical = approved(lectures, 31, true);
  const auto unapproved = storedSession(*this, patient);
  const auto paths = app->environment()->paths;
  ASSERT_TRUE(std::filesystem::exists(paths.audioFolder(due.id)));

  Harness::run([&](auto done) { app->applyKeepingPeriods(done); });

  EXPECT_TRUE(soundDestroyed(due.id));
  EXPECT_TRUE(soundDestroyed(clinical.id));
  EXPECT_FALSE(std::filesystem::exists(paths.audioFolder(due.id)));
  for (const auto& kept : {recent, notClinical, unapproved}) {
    EXPECT_FALSE(soundDestroyed(kept.id));
    EXPECT_TRUE(std::filesystem::exists(paths.audioFolder(kept.id)));
  }
  std::set<Uuid> audited;
  for (const auto& entry : records().auditEntries(Records::AuditScope::everything()))
    if (entry.kind == Records::AuditKind::audioDestroyed) audited.insert(*entry.sessionID);
  EXPECT_EQ(audited, (std::set<Uuid>{due.id, clinical.id}));
  // Transcripts are never deleted here: every session is still there.
  EXPECT_EQ(records().sessions(patient).size(), 3u);
}

}  // namespace
}  // namespace tolva::AppModel::Testing
