#include "StoreFixture.hpp"

namespace tolva::Records::Testing {
namespace {

class AuditLogTest : public StoreTest {
 protected:
  std::vector<Uuid> idsIn(const AuditScope& scope) {
    std::vector<Uuid> ids;
    for (const auto& entry : store->auditEntries(scope)) ids.push_back(entry.id);
    return ids;
  }
};

TEST_F(AuditLogTest, AnEntryForASessionTakesItsFolder) {
  const auto session = makeSession(makeFolder().id);
  AuditDetails details;
  details.recipient = "Clinic";
  details.note = "transcript";
  const auto entry = store->addAuditEntry(AuditKind::exported, std::nullopt, session.id, details, Date{10});
  EXPECT_EQ(entry.folderID, session.folderID);
  EXPECT_EQ(store->auditEntries(AuditScope::folder(session.folderID)), (std::vector<AuditEntry>{entry}));
  EXPECT_EQ(store->auditEntries(AuditScope::session(session.id)), (std::vector<AuditEntry>{entry}));
  EXPECT_TRUE(store->auditEntries(AuditScope::device()).empty());
}

TEST_F(AuditLogTest, AnEntryWithoutFolderIsTheDevicesAndNeedsItsKey) {
  const auto entry = store->addAuditEntry(AuditKind::importReminderShown, std::nullopt, std::nullopt, {}, Date{10});
  EXPECT_EQ(idsIn(AuditScope::device()), (std::vector<Uuid>{entry.id}));
  EXPECT_EQ(idsIn(AuditScope::everything()), (std::vector<Uuid>{entry.id}));
  EXPECT_TRUE(idsIn(AuditScope::folder(Uuid{})).empty());
  vault->lock();
  EXPECT_TRUE(throwsError([&] { store->auditEntries(AuditScope::everything()); }, Vault::VaultError::locked()));
}

TEST_F(AuditLogTest, AnUnknownSessionWithoutFolderIsRefusedButAGivenFolderIsTrusted) {
  const Uuid unknown = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->addAuditEntry(AuditKind::exported, std::nullopt, unknown, {}, Date{1}); },
                          RecordsError::sessionNotFound(unknown)));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM audit"), 0);
  const auto folder = makeFolder();
  const auto entry = store->addAuditEntry(AuditKind::exported, folder.id, unknown, {}, Date{1});
  EXPECT_EQ(entry.folderID, folder.id);
  EXPECT_EQ(entry.sessionID, unknown);
}

TEST_F(AuditLogTest, EntriesComeByDateThenInTheOrderAdded) {
  const auto folder = makeFolder();
  const auto late = store->addAuditEntry(AuditKind::exported, folder.id, std::nullopt, {}, Date{20});
  const auto first = store->addAuditEntry(AuditKind::exported, folder.id, std::nullopt, {}, Date{10});
  const auto second = store->addAuditEntry(AuditKind::aiDraftProduced, folder.id, std::nullopt, {}, Date{10});
  EXPECT_EQ(idsIn(AuditScope::everything()), (std::vector<Uuid>{first.id, second.id, late.id}));
}

TEST_F(AuditLogTest, OneUnreadableEntryFailsTheWholeList) {
  const auto folder = makeFolder();
  store->addAuditEntry(AuditKind::exported, folder.id, std::nullopt, {}, Date{1});
  const auto entry = store->addAuditEntry(AuditKind::exported, folder.id, std::nullopt, {}, Date{2});
  store->write([&](Database& database) {
    database.execute("UPDATE audit SET kind = 'consentRecorded' WHERE id = ?", {entry.id});
  });
  EXPECT_TRUE(throwsError([&] { store->auditEntries(AuditScope::everything()); }, RecordsError::unreadableRecord()));
  store->write([&](Database& database) {
    database.execute("UPDATE audit SET kind = 'exported', payload = (SELECT payload FROM audit WHERE id <> ?) "
                     "WHERE id = ?",
                     {entry.id, entry.id});
  });
  // A box copied from another entry does not open under this one's id.
  EXPECT_TRUE(throwsError([&] { store->auditEntries(AuditScope::folder(folder.id)); }, Vault::VaultError::cannotOpen()));
}

}  // namespace
}  // namespace tolva::Records::Testing
