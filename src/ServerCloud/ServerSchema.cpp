#include "ServerCloud/ServerSchema.hpp"

#include "ServerCloud/ServerCloudError.hpp"
#include "ServerCloud/ServerZone.hpp"

namespace tolva::ServerCloud {
namespace {

// Each table carries the owning role; the default fills it in, and the
// policy lets a role see and write only rows that carry its own name.
constexpr const char* schema = R"sql(
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'tolva_accounts') THEN
    CREATE ROLE tolva_accounts NOLOGIN;
  END IF;
END $$;
CREATE SCHEMA IF NOT EXISTS tolva;
REVOKE ALL ON SCHEMA tolva FROM PUBLIC;
GRANT USAGE ON SCHEMA tolva TO tolva_accounts;

CREATE TABLE IF NOT EXISTS tolva.zones (
  owner name NOT NULL DEFAULT current_user,
  zone text NOT NULL,
  generation bigint NOT NULL DEFAULT 0,
  next_tag bigint NOT NULL DEFAULT 1,
  next_change bigint NOT NULL DEFAULT 1,
  deletion_reason text,
  deletion_author uuid,
  PRIMARY KEY (owner, zone));
CREATE TABLE IF NOT EXISTS tolva.records (
  owner name NOT NULL DEFAULT current_user,
  zone text NOT NULL,
  name text NOT NULL,
  type text NOT NULL,
  version bigint NOT NULL,
  payload bytea,
  tag bigint NOT NULL,
  saved_at double precision NOT NULL,
  PRIMARY KEY (owner, zone, name),
  FOREIGN KEY (owner, zone) REFERENCES tolva.zones ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS tolva.payload_files (
  owner name NOT NULL DEFAULT current_user,
  zone text NOT NULL,
  name text NOT NULL,
  payload bytea NOT NULL,
  PRIMARY KEY (owner, zone, name),
  FOREIGN KEY (owner, zone, name) REFERENCES tolva.records ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS tolva.changes (
  owner name NOT NULL DEFAULT current_user,
  zone text NOT NULL,
  position bigint NOT NULL,
  name text NOT NULL,
  type text NOT NULL,
  author uuid NOT NULL,
  PRIMARY KEY (owner, zone, position),
  FOREIGN KEY (owner, zone) REFERENCES tolva.zones ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS tolva.key_checks (
  owner name NOT NULL DEFAULT current_user,
  zone text NOT NULL,
  payload bytea NOT NULL,
  PRIMARY KEY (owner, zone),
  FOREIGN KEY (owner, zone) REFERENCES tolva.zones ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS tolva.quotas (
  owner name PRIMARY KEY,
  record_limit bigint);
ALTER TABLE tolva.quotas ADD COLUMN IF NOT EXISTS sound_byte_limit bigint;
CREATE TABLE IF NOT EXISTS tolva.sound_parts (
  owner name NOT NULL DEFAULT current_user,
  name text NOT NULL,
  payload bytea NOT NULL,
  PRIMARY KEY (owner, name));

DO $$
DECLARE
  t text;
BEGIN
  FOREACH t IN ARRAY ARRAY['zones', 'records', 'payload_files', 'changes', 'key_checks', 'quotas', 'sound_parts'] LOOP
    EXECUTE format('ALTER TABLE tolva.%I ENABLE ROW LEVEL SECURITY', t);
    EXECUTE format('ALTER TABLE tolva.%I FORCE ROW LEVEL SECURITY', t);
    IF NOT EXISTS (SELECT 1 FROM pg_policies
                   WHERE schemaname = 'tolva' AND tablename = t AND policyname = 'own_rows') THEN
      EXECUTE format('CREATE POLICY own_rows ON tolva.%I TO tolva_accounts '
                     'USING (owner = current_user) WITH CHECK (owner = current_user)', t);
    END IF;
  END LOOP;
END $$;
GRANT SELECT, INSERT, UPDATE, DELETE ON tolva.zones, tolva.records, tolva.payload_files, tolva.changes,
  tolva.key_checks, tolva.sound_parts TO tolva_accounts;
GRANT SELECT ON tolva.quotas TO tolva_accounts;
)sql";

}  // namespace

void installSchema(ServerConnection& administrator) { administrator.runScript(schema); }

void admitAccount(ServerConnection& administrator, const std::string& role) {
  const auto found =
      administrator.run("SELECT rolcanlogin, rolsuper OR rolbypassrls FROM pg_roles WHERE rolname = $1", {role});
  const auto refuse = [](const std::string& why) {
    throw ServerCloudError(ServerCloudError::Kind::requestFailed, why);
  };
  if (found.size() == 0)
    refuse("there is no such role; create it first (CREATE ROLE name LOGIN, and its password)");
  if (!found.boolean(0, 0)) refuse("the role cannot log in");
  // Row-level security is what keeps accounts apart; such a role would see
  // every account's rows.
  if (found.boolean(0, 1)) refuse("the role is a superuser or bypasses row-level security");
  administrator.run("GRANT tolva_accounts TO " + administrator.quoteIdentifier(role));
}

void setRecordLimit(ServerConnection& administrator, const std::string& role, std::optional<std::int64_t> limit) {
  administrator.run(
      "INSERT INTO tolva.quotas (owner, record_limit) VALUES ($1, $2::bigint) "
      "ON CONFLICT (owner) DO UPDATE SET record_limit = excluded.record_limit",
      {role, limit ? SqlParameter(*limit) : SqlParameter()});
}

void setSoundByteLimit(ServerConnection& administrator, const std::string& role,
                       std::optional<std::int64_t> limit) {
  administrator.run(
      "INSERT INTO tolva.quotas (owner, sound_byte_limit) VALUES ($1, $2::bigint) "
      "ON CONFLICT (owner) DO UPDATE SET sound_byte_limit = excluded.sound_byte_limit",
      {role, limit ? SqlParameter(*limit) : SqlParameter()});
}

void purgeLibraryZone(ServerConnection& administrator, const std::string& role) {
  administrator.transaction([&] { ServerZone::deleteZone(administrator, role, "purged", std::nullopt); });
}

}  // namespace tolva::ServerCloud
