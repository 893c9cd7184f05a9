#include "SharedFolderCloud/AccountSnapshot.hpp"

#include "Records/SyncRecordType.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/RawEnumeration.hpp"

#include <algorithm>

namespace tolva::SharedFolderCloud {

namespace {

using Records::Bytes;
using TolvaCore::Json;
using TolvaSync::CloudState;
using TolvaSync::ZoneDeletionReason;

constexpr TolvaCore::RawCase<ZoneDeletionReason> reasons[] = {
    {ZoneDeletionReason::deleted, "deleted"},
    {ZoneDeletionReason::purged, "purged"},
    {ZoneDeletionReason::encryptedDataReset, "encryptedDataReset"},
};

Json encodeRecord(const CloudState::Stored& stored) {
  Json json = Json::object();
  TolvaCore::put(json, "type", stored.record.type);
  TolvaCore::put(json, "name", stored.record.name);
  TolvaCore::put(json, "version", stored.record.version);
  TolvaCore::put(json, "payload", stored.record.payload);
  TolvaCore::put(json, "tag", stored.tag);
  TolvaCore::put(json, "savedAt", stored.savedAt);
  return json;
}

Json encodeChange(const CloudState::Change& change) {
  Json json = Json::object();
  TolvaCore::put(json, "name", change.name);
  TolvaCore::put(json, "type", change.type);
  TolvaCore::put(json, "author", change.author);
  return json;
}

CloudState decodeState(const Json& json) {
  CloudState state;
  state.account = TolvaCore::required<std::string>(json, "account");
  state.nextTag = TolvaCore::required<std::int64_t>(json, "nextTag");
  state.generation = TolvaCore::required<std::int64_t>(json, "generation");
  state.recordLimit = TolvaCore::optional<std::int64_t>(json, "recordLimit");
  state.keyCheck = TolvaCore::optional<Bytes>(json, "keyCheck");
  state.soundByteLimit = TolvaCore::optional<std::int64_t>(json, "soundByteLimit");
  state.clock = TolvaCore::optional<TolvaCore::Date>(json, "clock");
  const auto& records = TolvaCore::requireKey(json, "records");
  if (!records.is_array()) TolvaCore::throwTypeMismatch("Array", records);
  for (const auto& entry : records) {
    Records::SealedSyncRecord record{TolvaCore::required<Records::SyncRecordType>(entry, "type"),
                                     TolvaCore::required<std::string>(entry, "name"),
                                     TolvaCore::required<std::int64_t>(entry, "version"),
                                     TolvaCore::required<Bytes>(entry, "payload")};
    const auto tag = TolvaCore::required<std::int64_t>(entry, "tag");
    record.systemFields = CloudState::tagData(tag);
    const auto name = record.name;
    // A name that occurs twice: the later entry wins.
    state.records.insert_or_assign(
        name, CloudState::Stored{std::move(record), tag, TolvaCore::required<TolvaCore::Date>(entry, "savedAt")});
  }
  const auto& log = TolvaCore::requireKey(json, "log");
  if (!log.is_array()) TolvaCore::throwTypeMismatch("Array", log);
  for (const auto& entry : log)
    state.log.push_back({TolvaCore::required<std::string>(entry, "name"),
                         TolvaCore::required<Records::SyncRecordType>(entry, "type"),
                         TolvaCore::required<TolvaCore::Uuid>(entry, "author")});
  if (const auto deletion = json.find("deletion"); deletion != json.end() && !deletion->is_null()) {
    const auto reason = TolvaCore::caseForRaw(reasons, TolvaCore::required<std::string>(*deletion, "reason"));
    if (reason)
      state.deletion = CloudState::Deletion{*reason, TolvaCore::optional<TolvaCore::Uuid>(*deletion, "author")};
  }
  return state;
}

}  // namespace

std::string encodeAccount(const CloudState& state) {
  Json json = Json::object();  // keys sorted, as the stored form asks
  TolvaCore::put(json, "account", state.account);
  std::vector<const CloudState::Stored*> byTag;
  for (const auto& [name, stored] : state.records) byTag.push_back(&stored);
  std::sort(byTag.begin(), byTag.end(), [](const auto* a, const auto* b) { return a->tag < b->tag; });
  Json records = Json::array();
  for (const auto* stored : byTag) records.push_back(encodeRecord(*stored));
  json["records"] = std::move(records);
  Json log = Json::array();
  for (const auto& change : state.log) log.push_back(encodeChange(change));
  json["log"] = std::move(log);
  TolvaCore::put(json, "nextTag", state.nextTag);
  TolvaCore::put(json, "generation", state.generation);
  if (state.deletion) {
    Json deletion = {{"reason", std::string(TolvaCore::rawValue(reasons, state.deletion->reason))}};
    TolvaCore::putOptional(deletion, "author", state.deletion->author);
    json["deletion"] = std::move(deletion);
  }
  TolvaCore::putOptional(json, "recordLimit", state.recordLimit);
  TolvaCore::putOptional(json, "keyCheck", state.keyCheck);
  TolvaCore::putOptional(json, "soundByteLimit", state.soundByteLimit);
  TolvaCore::putOptional(json, "clock", state.clock);
  return TolvaCore::dumpCompact(json);
}

std::optional<CloudState> decodeAccount(std::string_view text) {
  try {
    const auto json = TolvaCore::parseJson(text);
    if (!json.is_object()) return std::nullopt;
    return decodeState(json);
  } catch (const TolvaCore::DecodingError&) {
    return std::nullopt;  // not a snapshot: the folder reads as a fresh account
  }
}

}  // namespace tolva::SharedFolderCloud
