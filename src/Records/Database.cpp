#include "Records/Database.hpp"

#include "Records/RecordsError.hpp"

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tolva::Records {

namespace {

void makePrivateFile(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "create database file");
  const int changed = ::fchmod(descriptor, 0600);
  const int error = errno;
  ::close(descriptor);
  if (changed != 0) throw std::system_error(error, std::generic_category(), "make database file private");
}

sqlite3* openConnection(const char* name, int extraFlags) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(name, &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | extraFlags,
                                     nullptr);
  if (result != SQLITE_OK) {
    const int code = connection ? sqlite3_extended_errcode(connection) : result;
    sqlite3_close_v2(connection);
    throw RecordsError::database(code);
  }
  sqlite3_extended_result_codes(connection, 1);
  return connection;
}

SqlValue columnValue(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
    }
    case SQLITE_BLOB: {
      const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, index));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, index));
      return data ? Bytes(data, data + size) : Bytes{};
    }
    default: return std::monostate{};
  }
}

}  // namespace

Database::Database(sqlite3* connection) : connection_(connection) {}

std::unique_ptr<Database> Database::prepared(sqlite3* connection) {
  std::unique_ptr<Database> database(new Database(connection));
  database->executeScript("PRAGMA secure_delete = ON");
  database->setForeignKeys(true);
  return database;
}

std::unique_ptr<Database> Database::open(const std::filesystem::path& file) {
  makePrivateFile(file);
  return prepared(openConnection(file.c_str(), 0));
}

std::unique_ptr<Database> Database::inMemory() { return prepared(openConnection(":memory:", SQLITE_OPEN_MEMORY)); }

Database::~Database() {
  for (auto& [text, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close_v2(connection_);
}

void Database::fail() const { throw RecordsError::database(sqlite3_extended_errcode(connection_)); }

sqlite3_stmt* Database::statement(std::string_view sql, const SqlArguments& arguments) {
  auto found = statements_.find(std::string(sql));
  sqlite3_stmt* statement = nullptr;
  if (found != statements_.end()) {
    statement = found->second;
  } else {
    if (sqlite3_prepare_v3(connection_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK)
      fail();
    statements_.emplace(std::string(sql), statement);
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (static_cast<int>(arguments.size()) != sqlite3_bind_parameter_count(statement))
    throw RecordsError::database(SQLITE_RANGE);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    const auto& value = arguments[i].value;
    int result = SQLITE_OK;
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      result = sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* real = std::get_if<double>(&value)) {
      result = sqlite3_bind_double(statement, index, *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      result = sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (const auto* blob = std::get_if<Bytes>(&value)) {
      // SQLite binds a blob without a data pointer (any empty vector's) as
      // NULL; empty bytes are a value, so they go in as a zero-length blob.
      result = blob->empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                             : sqlite3_bind_blob64(statement, index, blob->data(), blob->size(), SQLITE_TRANSIENT);
    } else {
      result = sqlite3_bind_null(statement, index);
    }
    if (result != SQLITE_OK) fail();
  }
  return statement;
}

int Database::execute(std::string_view sql, const SqlArguments& arguments) {
  sqlite3_stmt* prepared = statement(sql, arguments);
  int result;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
  }
  if (result != SQLITE_DONE) {
    sqlite3_reset(prepared);
    fail();
  }
  sqlite3_reset(prepared);
  return sqlite3_changes(connection_);
}

void Database::executeScript(std::string_view sql) {
  const std::string text(sql);
  if (sqlite3_exec(connection_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

std::vector<Row> Database::query(std::string_view sql, const SqlArguments& arguments) {
  sqlite3_stmt* prepared = statement(sql, arguments);
  const int columns = sqlite3_column_count(prepared);
  auto names = std::make_shared<std::vector<std::string>>();
  for (int i = 0; i < columns; ++i) names->emplace_back(sqlite3_column_name(prepared, i));
  std::vector<Row> rows;
  int result;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    std::vector<SqlValue> values;
    values.reserve(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) values.push_back(columnValue(prepared, i));
    rows.emplace_back(names, std::move(values));
  }
  if (result != SQLITE_DONE) {
    sqlite3_reset(prepared);
    fail();
  }
  sqlite3_reset(prepared);
  return rows;
}

std::optional<Row> Database::queryOne(std::string_view sql, const SqlArguments& arguments) {
  auto rows = query(sql, arguments);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

bool Database::isInTransaction() const { return sqlite3_get_autocommit(connection_) == 0; }

void Database::setForeignKeys(bool on) { executeScript(on ? "PRAGMA foreign_keys = ON" : "PRAGMA foreign_keys = OFF"); }

void Database::begin(Access access) { executeScript(access == Access::write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED"); }

void Database::commit() { executeScript("COMMIT"); }

void Database::rollback() noexcept {
  // A failed statement may already have ended the transaction.
  if (isInTransaction()) sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace tolva::Records
