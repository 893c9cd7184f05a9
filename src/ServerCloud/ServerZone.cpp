#include "ServerCloud/ServerZone.hpp"

#include "ServerCloud/ServerCloudError.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/RawEnumeration.hpp"
#include "TolvaSync/SyncConfiguration.hpp"

#include <map>
#include <set>

namespace tolva::ServerCloud {
namespace {

using Records::SyncRecordType;
using TolvaSync::CloudSendFailure;
using TolvaSync::CloudState;
using TolvaSync::SealedSyncRecord;
using TolvaSync::ZoneDeletionReason;

const std::string zone(TolvaSync::SyncConfiguration::libraryZoneName);

constexpr TolvaCore::RawCase<ZoneDeletionReason> reasons[] = {
    {ZoneDeletionReason::deleted, "deleted"},
    {ZoneDeletionReason::purged, "purged"},
    {ZoneDeletionReason::encryptedDataReset, "encryptedDataReset"},
};

// The server's clock as seconds since 2001-01-01 UTC, as every stored date.
constexpr const char* now = "(extract(epoch FROM clock_timestamp())::double precision - 978307200)";

SyncRecordType typeOf(const std::string& raw) {
  if (const auto type = TolvaCore::fromRawValue<SyncRecordType>(raw)) return *type;
  throw ServerCloudError(ServerCloudError::Kind::requestFailed, "the server holds a record of unknown type " + raw);
}

std::string rawType(SyncRecordType type) { return std::string(TolvaCore::rawValue(type)); }

bool isInline(const Bytes& payload) {
  return static_cast<std::int64_t>(payload.size()) <= TolvaSync::SyncConfiguration::largestInlinePayload;
}

// Columns: name, type, version, payload, tag.
constexpr const char* recordColumns =
    "r.name, r.type, r.version, coalesce(r.payload, f.payload), r.tag FROM tolva.records r "
    "LEFT JOIN tolva.payload_files f ON f.owner = r.owner AND f.zone = r.zone AND f.name = r.name ";

SealedSyncRecord recordAt(const ServerRows& rows, int row) {
  return {typeOf(rows.text(row, 1)), rows.text(row, 0), rows.integer(row, 2), rows.bytes(row, 3),
          CloudState::tagData(rows.integer(row, 4))};
}

}  // namespace

ServerZone::ZoneState ServerZone::state() {
  const auto rows = connection.run(
      "SELECT generation, deletion_reason, deletion_author::text FROM tolva.zones WHERE owner = $1 AND zone = $2",
      {owner, zone});
  ZoneState result;
  if (rows.size() == 0) return result;
  result.generation = rows.integer(0, 0);
  if (!rows.isNull(0, 1)) {
    if (const auto reason = TolvaCore::caseForRaw(reasons, rows.text(0, 1))) {
      std::optional<TolvaCore::Uuid> author;
      if (!rows.isNull(0, 2)) author = TolvaCore::Uuid::parse(rows.text(0, 2));
      result.deletion = CloudState::Deletion{*reason, author};
    }
  }
  return result;
}

void ServerZone::ensureZone() {
  connection.run("INSERT INTO tolva.zones (owner, zone) VALUES ($1, $2) ON CONFLICT DO NOTHING", {owner, zone});
}

std::optional<SealedSyncRecord> ServerZone::record(const std::string& name) {
  const auto rows = connection.run(std::string("SELECT ") + recordColumns +
                                       "WHERE r.owner = $1 AND r.zone = $2 AND r.name = $3",
                                   {owner, zone, name});
  if (rows.size() == 0) return std::nullopt;
  return recordAt(rows, 0);
}

CloudState::Outcome ServerZone::apply(const std::vector<SealedSyncRecord>& saves,
                                      const std::vector<TolvaSync::SyncRecordReference>& deletes,
                                      const TolvaCore::Uuid& author) {
  ensureZone();
  const auto counters = connection.run(
      "SELECT next_tag, next_change FROM tolva.zones WHERE owner = $1 AND zone = $2 FOR UPDATE", {owner, zone});
  auto nextTag = counters.integer(0, 0);
  auto nextChange = counters.integer(0, 1);
  const auto quota = connection.run("SELECT record_limit FROM tolva.quotas WHERE owner = $1", {owner});
  const std::optional<std::int64_t> limit =
      quota.size() > 0 && !quota.isNull(0, 0) ? std::optional(quota.integer(0, 0)) : std::nullopt;
  auto count = connection.run("SELECT count(*) FROM tolva.records WHERE owner = $1 AND zone = $2", {owner, zone})
                   .integer(0, 0);

  // The batch is decided here and written in a few statements: the tags
  // stored before it, then every version this batch stores.
  std::vector<std::string> names;
  for (const auto& record : saves) names.push_back(record.name);
  auto tags = storedTags(names);
  std::map<std::string, SealedSyncRecord> written;
  std::map<std::string, TolvaCore::Json> rows;  // the last version of each name
  TolvaCore::Json changes = TolvaCore::Json::array();
  CloudState::Outcome outcome;
  for (const auto& record : saves) {
    const auto stored = tags.find(record.name);
    if (stored != tags.end()) {
      // The sender proves by the tag it kept which version it changed.
      if (record.systemFields != CloudState::tagData(stored->second)) {
        const auto current = written.find(record.name);
        outcome.failures.push_back(CloudSendFailure::changedOnServer(
            current != written.end() ? current->second : *this->record(record.name)));
        continue;
      }
    } else if (record.systemFields) {
      outcome.failures.push_back(CloudSendFailure::gone({record.type, record.name}));
      continue;
    } else if (limit && count >= *limit) {
      outcome.failures.push_back(CloudSendFailure::storageFull({record.type, record.name}));
      continue;
    } else {
      ++count;
    }
    // The cloud keeps none of the sender's bookkeeping.
    SealedSyncRecord kept{record.type, record.name, record.version, record.payload, CloudState::tagData(nextTag)};
    rows[record.name] = {{"name", record.name},
                         {"type", rawType(record.type)},
                         {"version", record.version},
                         {"payload", isInline(record.payload) ? TolvaCore::Json(TolvaCore::base64Encode(record.payload))
                                                              : TolvaCore::Json()},
                         {"tag", nextTag}};
    changes.push_back({{"position", nextChange++}, {"name", record.name}, {"type", rawType(record.type)}});
    tags[record.name] = nextTag++;
    written[record.name] = kept;
    outcome.saved.push_back(std::move(kept));
  }
  writeRecords(rows, written);
  logChanges(changes, author);

  if (!deletes.empty()) {
    std::vector<std::string> deleteNames;
    for (const auto& reference : deletes) deleteNames.push_back(reference.name);
    const auto removed = connection.run(
        "DELETE FROM tolva.records WHERE owner = $1 AND zone = $2 AND "
        "name = ANY (ARRAY(SELECT jsonb_array_elements_text($3::jsonb))) RETURNING name",
        {owner, zone, TolvaCore::Json(deleteNames).dump()});
    std::set<std::string> gone;
    for (int row = 0; row < removed.size(); ++row) gone.insert(removed.text(row, 0));
    TolvaCore::Json deletions = TolvaCore::Json::array();
    for (const auto& reference : deletes) {
      // Deleting what is not there counts as done and logs nothing.
      if (gone.erase(reference.name) > 0)
        deletions.push_back(
            {{"position", nextChange++}, {"name", reference.name}, {"type", rawType(reference.type)}});
      outcome.deleted.push_back(reference);
    }
    logChanges(deletions, author);
  }
  connection.run("UPDATE tolva.zones SET next_tag = $3, next_change = $4 WHERE owner = $1 AND zone = $2",
                 {owner, zone, nextTag, nextChange});
  return outcome;
}

std::map<std::string, std::int64_t> ServerZone::storedTags(const std::vector<std::string>& names) {
  std::map<std::string, std::int64_t> tags;
  if (names.empty()) return tags;
  const auto rows = connection.run(
      "SELECT name, tag FROM tolva.records WHERE owner = $1 AND zone = $2 AND "
      "name = ANY (ARRAY(SELECT jsonb_array_elements_text($3::jsonb)))",
      {owner, zone, TolvaCore::Json(names).dump()});
  for (int row = 0; row < rows.size(); ++row) tags[rows.text(row, 0)] = rows.integer(row, 1);
  return tags;
}

void ServerZone::writeRecords(const std::map<std::string, TolvaCore::Json>& rows,
                              const std::map<std::string, SealedSyncRecord>& written) {
  if (rows.empty()) return;
  TolvaCore::Json all = TolvaCore::Json::array();
  TolvaCore::Json inlined = TolvaCore::Json::array();
  for (const auto& [name, row] : rows) {
    all.push_back(row);
    if (!row["payload"].is_null()) inlined.push_back(name);
  }
  connection.run(std::string("INSERT INTO tolva.records (owner, zone, name, type, version, payload, tag, saved_at) "
                             "SELECT $1, $2, x.name, x.type, x.version, decode(x.payload, 'base64'), x.tag, ") +
                     now +
                     " FROM jsonb_to_recordset($3::jsonb) AS x(name text, type text, version bigint, payload text, "
                     "tag bigint) "
                     "ON CONFLICT (owner, zone, name) DO UPDATE SET type = excluded.type, version = excluded.version, "
                     "payload = excluded.payload, tag = excluded.tag, saved_at = excluded.saved_at",
                 {owner, zone, all.dump()});
  if (!inlined.empty())
    connection.run("DELETE FROM tolva.payload_files WHERE owner = $1 AND zone = $2 AND "
                   "name = ANY (ARRAY(SELECT jsonb_array_elements_text($3::jsonb)))",
                   {owner, zone, inlined.dump()});
  for (const auto& [name, row] : rows) {
    if (!row["payload"].is_null()) continue;
    connection.run("INSERT INTO tolva.payload_files (owner, zone, name, payload) VALUES ($1, $2, $3, $4) "
                   "ON CONFLICT (owner, zone, name) DO UPDATE SET payload = excluded.payload",
                   {owner, zone, name, written.at(name).payload});
  }
}

void ServerZone::logChanges(const TolvaCore::Json& changes, const TolvaCore::Uuid& author) {
  if (changes.empty()) return;
  connection.run(
      "INSERT INTO tolva.changes (owner, zone, position, name, type, author) "
      "SELECT $1, $2, x.position, x.name, x.type, $4::uuid "
      "FROM jsonb_to_recordset($3::jsonb) AS x(position bigint, name text, type text)",
      {owner, zone, changes.dump(), author.text()});
}

ServerZone::ChangesPage ServerZone::changesSince(std::int64_t position, const TolvaCore::Uuid& reader,
                                                 std::int64_t limit) {
  const auto rows = connection.run(
      "SELECT position, name, type, author::text FROM tolva.changes "
      "WHERE owner = $1 AND zone = $2 AND position > $3 ORDER BY position LIMIT $4",
      {owner, zone, position, limit});
  ChangesPage page;
  page.position = position;
  page.more = rows.size() == limit;
  std::vector<std::string> names;
  std::map<std::string, SyncRecordType> types;
  for (int row = 0; row < rows.size(); ++row) {
    page.position = rows.integer(row, 0);
    if (TolvaCore::Uuid::parse(rows.text(row, 3)) == reader) continue;
    const auto name = rows.text(row, 1);
    if (!types.contains(name)) names.push_back(name);
    types[name] = typeOf(rows.text(row, 2));
  }
  if (names.empty()) return page;
  // Each wanted name looked up by the primary key, whatever the planner
  // believes of the table's size.
  const auto found = connection.run(
      std::string("SELECT r.* FROM jsonb_array_elements_text($3::jsonb) AS wanted(name) CROSS JOIN LATERAL (SELECT ") +
          recordColumns + "WHERE r.owner = $1 AND r.zone = $2 AND r.name = wanted.name) r",
      {owner, zone, TolvaCore::Json(names).dump()});
  std::map<std::string, SealedSyncRecord> current;
  for (int row = 0; row < found.size(); ++row) {
    auto record = recordAt(found, row);
    current.emplace(record.name, std::move(record));
  }
  for (const auto& name : names) {
    const auto record = current.find(name);
    if (record != current.end())
      page.changed.push_back(record->second);
    else
      page.deleted.push_back({types.at(name), name});
  }
  return page;
}

bool ServerZone::holdsRecords() {
  return connection
      .run("SELECT EXISTS (SELECT 1 FROM tolva.records WHERE owner = $1 AND zone = $2)", {owner, zone})
      .boolean(0, 0);
}

std::optional<TolvaSync::CloudLibraryListing> ServerZone::listing() {
  const auto rows = connection.run(
      "SELECT name, type, saved_at FROM tolva.records WHERE owner = $1 AND zone = $2 ORDER BY saved_at, tag",
      {owner, zone});
  if (rows.size() == 0) return std::nullopt;
  TolvaSync::CloudLibraryListing listing;
  std::vector<std::string> devices;
  std::optional<std::string> lastAuthored;
  for (int row = 0; row < rows.size(); ++row) {
    const auto type = typeOf(rows.text(row, 1));
    ++listing.counts[type];
    if (type == SyncRecordType::device) devices.push_back(rows.text(row, 0));
    if (Records::isMutable(type)) lastAuthored = rows.text(row, 0);
  }
  listing.lastChange = TolvaCore::Date{rows.real(rows.size() - 1, 2)};
  for (const auto& name : devices)
    if (auto device = record(name)) listing.devices.push_back(std::move(*device));
  if (lastAuthored) listing.lastAuthored = record(*lastAuthored);
  return listing;
}

std::optional<Bytes> ServerZone::keyCheck() {
  const auto rows =
      connection.run("SELECT payload FROM tolva.key_checks WHERE owner = $1 AND zone = $2", {owner, zone});
  if (rows.size() == 0) return std::nullopt;
  return rows.bytes(0, 0);
}

void ServerZone::writeKeyCheck(const Bytes& payload) {
  ensureZone();
  connection.run("INSERT INTO tolva.key_checks (owner, zone, payload) VALUES ($1, $2, $3) "
                 "ON CONFLICT (owner, zone) DO UPDATE SET payload = excluded.payload",
                 {owner, zone, payload});
}

void ServerZone::deleteZone(ServerConnection& connection, const std::string& owner, const std::string& reason,
                            const std::optional<TolvaCore::Uuid>& author) {
  ServerZone{connection, owner}.ensureZone();
  connection.run("SELECT 1 FROM tolva.zones WHERE owner = $1 AND zone = $2 FOR UPDATE", {owner, zone});
  for (const char* table : {"tolva.records", "tolva.changes", "tolva.key_checks"})
    connection.run(std::string("DELETE FROM ") + table + " WHERE owner = $1 AND zone = $2", {owner, zone});
  // The sound belongs to the library the zone held: it goes with it, as in the in-memory cloud.
  connection.run("DELETE FROM tolva.sound_parts WHERE owner = $1", {owner});
  connection.run(
      "UPDATE tolva.zones SET generation = generation + 1, deletion_reason = $3, deletion_author = $4::uuid "
      "WHERE owner = $1 AND zone = $2",
      {owner, zone, reason, author ? SqlParameter(author->text()) : SqlParameter()});
}

}  // namespace tolva::ServerCloud
