#include "Records/ChangeTracking.hpp"

#include <initializer_list>

namespace tolva::Records::ChangeTracking {

namespace {

constexpr std::string_view syncing =
    "EXISTS (SELECT 1 FROM sync_state WHERE key = 'enabled')\n"
    "AND NOT EXISTS (SELECT 1 FROM sync_state WHERE key = 'applying')";

constexpr std::string_view profileID = "x'00000000000000000000000000000000'";

std::string synced(std::string_view type, std::string_view item) {
  return "EXISTS (SELECT 1 FROM sync_record WHERE record_type = '" + std::string(type) +
         "' AND item_id = " + std::string(item) + ")";
}

std::string queue(std::string_view type, std::string_view item, std::string_view change,
                  std::string_view guard = {}) {
  std::string text = "INSERT OR REPLACE INTO sync_pending (record_type, item_id, change, changed_at)\nSELECT '" +
                     std::string(type) + "', " + std::string(item) + ", '" + std::string(change) + "', " +
                     std::string(now);
  if (!guard.empty()) text += " WHERE " + std::string(guard);
  return text + ";";
}

std::string tombstone(std::string_view kind, std::string_view type) {
  return "INSERT OR REPLACE INTO tombstone (id, kind, deleted_at)\n    SELECT OLD.id, '" + std::string(kind) +
         "', " + std::string(now) + " WHERE " + synced(type, "OLD.id") + ";";
}

std::string syncTrigger(std::string_view name, std::string_view event, std::string_view condition,
                        std::initializer_list<std::string> statements) {
  std::string text = "CREATE TRIGGER " + std::string(name) + " " + std::string(event) + "\nWHEN " +
                     std::string(condition) + std::string(syncing) + " BEGIN\n";
  for (const auto& statement : statements) text += "    " + statement + "\n";
  return text + "END;\n";
}

}  // namespace

std::string triggerScript() {
  std::string script =
      "-- A session made here belongs to this device.\n"
      "CREATE TRIGGER session_origin AFTER INSERT ON session WHEN NEW.origin_device IS NULL BEGIN\n"
      "    UPDATE session SET origin_device = (SELECT value FROM sync_state WHERE key = 'device') WHERE id = NEW.id;\n"
      "END;\n"
      "\n"
      "-- An edit made here is stamped with this device and with the latest edit\n"
      "-- it had seen from each device, and is kept after every edit it follows,\n"
      "-- so that it stays last when the histories of several devices are merged.\n"
      "CREATE TRIGGER edit_made_here AFTER INSERT ON edit WHEN NEW.device_id IS NULL BEGIN\n"
      "    UPDATE edit SET\n"
      "        device_id = (SELECT value FROM sync_state WHERE key = 'device'),\n"
      "        seen = (\n"
      "            SELECT json_group_object(device, latest) FROM (\n"
      "                SELECT hex(device_id) AS device, MAX(at) AS latest FROM edit\n"
      "                WHERE session_id = NEW.session_id AND id <> NEW.id AND device_id IS NOT NULL\n"
      "                GROUP BY device_id\n"
      "            )\n"
      "        ),\n"
      "        at = MAX(NEW.at, COALESCE(\n"
      "            (SELECT MAX(at) + 0.001 FROM edit WHERE session_id = NEW.session_id AND id <> NEW.id), NEW.at\n"
      "        ))\n"
      "    WHERE id = NEW.id;\n"
      "END;\n"
      "\n";
  script += syncTrigger("sync_folder_insert", "AFTER INSERT ON folder", "", {queue("Folder", "NEW.id", "save")});
  script += syncTrigger("sync_folder_update", "AFTER UPDATE OF details ON folder", "",
                        {queue("Folder", "NEW.id", "save")});
  script += syncTrigger("sync_folder_delete", "AFTER DELETE ON folder", "",
                        {"DELETE FROM sync_pending WHERE record_type = 'Folder' AND item_id = OLD.id;",
                         tombstone("folder", "Folder"),
                         queue("Tombstone", "OLD.id", "save", synced("Folder", "OLD.id")),
                         queue("Folder", "OLD.id", "delete", synced("Folder", "OLD.id"))});
  script += syncTrigger("sync_session_insert", "AFTER INSERT ON session", "",
                        {queue("Recording", "NEW.id", "save")});
  script += "-- The stage is left out: it is where this device's own job stands.\n";
  script += syncTrigger(
      "sync_session_update",
      "AFTER UPDATE OF folder_id, started_at, duration, verified_at, audio_destroyed_at, wrapped_key, details ON session",
      "", {queue("Recording", "NEW.id", "save")});
  script += syncTrigger(
      "sync_session_delete", "AFTER DELETE ON session", "",
      {"DELETE FROM sync_pending WHERE record_type IN ('Recording', 'Transcript') AND item_id = OLD.id;",
       tombstone("recording", "Recording"), queue("Tombstone", "OLD.id", "save", synced("Recording", "OLD.id")),
       queue("Recording", "OLD.id", "delete", synced("Recording", "OLD.id")),
       queue("Transcript", "OLD.id", "delete", synced("Transcript", "OLD.id"))});
  script += syncTrigger("sync_artifact_insert", "AFTER INSERT ON artifact",
                        "NEW.kind IN ('machineTranscript', 'triage', 'manifest') AND ",
                        {queue("Transcript", "NEW.session_id", "save", "NEW.kind <> 'manifest'"),
                         queue("Recording", "NEW.session_id", "save", "NEW.kind = 'manifest'")});
  script += syncTrigger("sync_edit_insert", "AFTER INSERT ON edit", "", {queue("Edit", "NEW.id", "save")});
  script += syncTrigger("sync_edit_delete", "AFTER DELETE ON edit", "",
                        {"DELETE FROM sync_pending WHERE record_type = 'Edit' AND item_id = OLD.id;",
                         queue("Edit", "OLD.id", "delete", synced("Edit", "OLD.id"))});
  script += syncTrigger("sync_audit_insert", "AFTER INSERT ON audit", "", {queue("LogEntry", "NEW.id", "save")});
  script += syncTrigger("sync_audit_delete", "AFTER DELETE ON audit", "",
                        {"DELETE FROM sync_pending WHERE record_type = 'LogEntry' AND item_id = OLD.id;",
                         queue("LogEntry", "OLD.id", "delete", synced("LogEntry", "OLD.id"))});
  script += syncTrigger("sync_profile_insert", "AFTER INSERT ON owner_profile", "",
                        {queue("Profile", profileID, "save")});
  script += syncTrigger("sync_profile_update", "AFTER UPDATE ON owner_profile", "",
                        {queue("Profile", profileID, "save")});
  return script;
}

std::string_view soundPartRemovedTrigger() {
  return "CREATE TRIGGER sound_part_removed AFTER DELETE ON sound_part\n"
         "WHEN EXISTS (SELECT 1 FROM sync_state WHERE key = 'enabled') BEGIN\n"
         "    INSERT OR IGNORE INTO sound_removal (record_name) VALUES (OLD.record_name);\n"
         "END;";
}

}  // namespace tolva::Records::ChangeTracking
