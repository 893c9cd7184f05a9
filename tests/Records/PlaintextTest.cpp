#include "StoreFixture.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/PrivateFiles.hpp"

namespace tolva::Records::Testing {
namespace {

// Everything a user types about a patient goes into the file sealed: no
// marker written through the store may be found in the database's bytes.
TEST(PlaintextTest, NoMarkerStringReachesTheDatabaseFile) {
  TempFolder temp;
  const auto vault = unlockedVault();
  const std::vector<std::string> markers = {
      "MARKER-FOLDER-NAME", "MARKER-DISPLAY-CODE", "MARKER-NOTES",   "MARKER-SESSION-TITLE", "MARKER-SPEAKER",
      "MARKER-RECIPIENT",   "MARKER-AUDIT-NOTE",   "MARKER-MODEL",   "MARKER-FILE-PATH",     "MARKER-SETTING",
      "MARKER-LANGUAGE",
  };
  {
    RecordsStore store(temp.path(), vault);
    const auto folder = store.createFolder(TolvaCore::FolderKind::patient, "MARKER-DISPLAY-CODE", "MARKER-FOLDER-NAME",
                                           "MARKER-LANGUAGE", {}, std::nullopt, "MARKER-NOTES", Uuid::random(),
                                           Date{1});
    auto session = store.createSession(folder.id, Date{2}, TolvaCore::RecordingMode::session, std::nullopt, "he",
                                       "MARKER-SESSION-TITLE", true, std::nullopt, Uuid::random(), Date{3});
    session.speakers[TolvaCore::SpeakerID{0}] = {"MARKER-SPEAKER", std::nullopt};
    store.updateSession(session);
    AuditDetails details;
    details.recipient = "MARKER-RECIPIENT";
    details.note = "MARKER-AUDIT-NOTE";
    details.modelID = "MARKER-MODEL";
    store.addAuditEntry(AuditKind::exported, std::nullopt, session.id, details, Date{4});
    store.addAuditEntry(AuditKind::exported, std::nullopt, std::nullopt, details, Date{5});
    store.addStoredFile("audio/MARKER-FILE-PATH.tlf", StoredFileKind::masterAudio, 1, session.id);
    auto profile = OwnerProfile::empty();
    profile.settings.values["MARKER-SETTING"] = "MARKER-SETTING";
    store.saveOwnerProfile(profile);
    store.verify(session.id, Date{6});
  }
  std::size_t filesRead = 0;
  for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
    const auto bytes = TolvaCore::readWholeFile(entry.path());
    ASSERT_TRUE(bytes);
    ++filesRead;
    EXPECT_NE(bytes->find("sync_pending"), std::string::npos) << "the schema is plain, so the file was read";
    for (const auto& marker : markers)
      EXPECT_EQ(bytes->find(marker), std::string::npos) << marker << " in " << entry.path();
  }
  EXPECT_EQ(filesRead, 1u);
}

}  // namespace
}  // namespace tolva::Records::Testing
