#pragma once
// The thin layer over one SQLite connection that the record store owns. It
// is not safe from several threads: the store uses it from its one serial
// queue only.
#include "Records/Row.hpp"
#include "Records/SqlValue.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tolva::Records {

class Database {
 public:
  enum class Access { read, write };

  // Opens `file`, creating it 0600 when missing (and setting 0600 on an
  // existing one, so journals made beside it are private too), then prepares
  // the connection: "PRAGMA secure_delete = ON" so deleted content is
  // overwritten, and foreign keys on, which the cascades depend on.
  // RecordsError::database when SQLite fails; std::system_error when the
  // file cannot be made private.
  static std::unique_ptr<Database> open(const std::filesystem::path& file);
  // The same over a private in-memory database.
  static std::unique_ptr<Database> inMemory();

  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // Runs one statement and answers the number of rows it changed.
  // RecordsError::database on failure.
  int execute(std::string_view sql, const SqlArguments& arguments = {});
  // Runs a text of several statements without arguments.
  void executeScript(std::string_view sql);
  // Every row of one statement.
  std::vector<Row> query(std::string_view sql, const SqlArguments& arguments = {});
  // The first row, or none.
  std::optional<Row> queryOne(std::string_view sql, const SqlArguments& arguments = {});

  // Runs `body` in one transaction: a read holds one snapshot, a write takes
  // the write lock at its start. It commits when `body` returns and rolls back
  // when anything throws, then rethrows. Not to be nested.
  template <class Body>
  auto transaction(Access access, Body&& body) -> decltype(body()) {
    begin(access);
    try {
      if constexpr (std::is_void_v<decltype(body())>) {
        body();
        commit();
      } else {
        auto result = body();
        commit();
        return result;
      }
    } catch (...) {
      rollback();
      throw;
    }
  }

  bool isInTransaction() const;
  // Foreign-key enforcement; SQLite ignores a change inside a transaction.
  void setForeignKeys(bool on);

 private:
  explicit Database(sqlite3* connection);
  static std::unique_ptr<Database> prepared(sqlite3* connection);
  sqlite3_stmt* statement(std::string_view sql, const SqlArguments& arguments);
  [[noreturn]] void fail() const;
  void begin(Access access);
  void commit();
  void rollback() noexcept;

  sqlite3* connection_ = nullptr;
  // Prepared once per text: the store's statements are few and fixed.
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace tolva::Records
