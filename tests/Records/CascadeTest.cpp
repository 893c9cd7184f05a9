#include "StoreFixture.hpp"

namespace tolva::Records::Testing {
namespace {

using CascadeTest = StoreTest;

TEST_F(CascadeTest, DeletingAFolderRowTakesEverythingOfItsSessionsButNotTheLog) {
  const auto folder = makeFolder();
  const auto session = makeSession(folder.id);
  const auto keep = makeSession(makeFolder().id);
  for (const auto& id : {session.id, keep.id}) {
    putManifest(id, {"s.caf"});
    store->addStoredFile("a/b", StoredFileKind::other, 1, id);
    store->addAuditEntry(AuditKind::exported, std::nullopt, id, {}, Date{1});
    store->write([&](Database& database) {
      database.execute("INSERT INTO chunk_result (session_id, chunk_index, saved_at, payload) VALUES (?, -1, 0, x'00')",
                       {id});
      database.execute("INSERT INTO edit (id, session_id, seq, at, payload) VALUES (?, ?, 1, 0, x'00')",
                       {Uuid::random(), id});
      database.execute(
          "INSERT INTO sound_part (session_id, part_index, record_name, file_name, start_tick, byte_count, digest, "
          "here, in_cloud) VALUES (?, 0, ?, 's.caf', 0, 1, x'00', 1, 0)",
          {id, id.text()});
    });
  }
  store->write([&](Database& database) { database.execute("DELETE FROM folder WHERE id = ?", {folder.id}); });
  for (const char* table : {"session", "artifact", "chunk_result", "edit", "session_file", "sound_part"})
    EXPECT_EQ(count(std::string("SELECT COUNT(*) AS n FROM ") + table + " WHERE " +
                        (std::string(table) == "session" ? "id" : "session_id") + " = ?",
                    {session.id}),
              0)
        << table;
  for (const char* table : {"artifact", "chunk_result", "edit", "session_file", "sound_part"})
    EXPECT_EQ(count(std::string("SELECT COUNT(*) AS n FROM ") + table + " WHERE session_id = ?", {keep.id}), 1)
        << table;
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM audit"), 2);
}

}  // namespace
}  // namespace tolva::Records::Testing
