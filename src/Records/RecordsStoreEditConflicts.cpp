// Text edits of one segment from two devices that did not see each other's
// edit, and the sync engine's review notes.
#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "Records/Edits/EditOverlay.hpp"
#include "Records/RecordsStore.hpp"

namespace tolva::Records {

using TolvaCore::Uuid;

namespace {

// What an edit's author had seen of each device, by its id as 32 hex digits.
struct EditStamp {
  std::optional<Uuid> device;
  double at = 0;
  std::map<std::string, double> seen;
};

// Anything but an object of numbers counts as having seen nothing.
std::map<std::string, double> seenTimes(const std::optional<std::string>& text) {
  std::map<std::string, double> seen;
  if (!text) return seen;
  try {
    const auto json = TolvaCore::parseJson(*text);
    if (!json.is_object()) return {};
    for (const auto& [key, value] : json.items()) {
      if (!value.is_number()) return {};
      seen.emplace(key, value.get<double>());
    }
  } catch (const std::exception&) {
    return {};
  }
  return seen;
}

// The change trigger records seen times as SQLite writes a number into JSON,
// with 15 significant digits, and the clock's times need more: an edit at
// 787654321.1234564 is recorded as seen at 787654321.123456. So a seen time
// covers an edit when it does at full precision or when both agree once read
// at those 15 digits.
double atSeenPrecision(double seconds) {
  char text[40];
  const auto written = std::to_chars(text, text + sizeof text, seconds, std::chars_format::general, 15);
  double rounded = seconds;
  std::from_chars(text, written.ptr, rounded);
  return rounded;
}

bool covers(double seenTime, double editTime) {
  return seenTime >= editTime || atSeenPrecision(seenTime) >= atSeenPrecision(editTime);
}

std::string hexDigits(const Uuid& id) {
  auto text = id.text();
  std::erase(text, '-');
  return text;
}

}  // namespace

std::vector<EditConflict> RecordsStore::editConflicts(const Uuid& sessionID) {
  return read([&](Database& database) {
    const auto key = lookUpSessionKey(database, sessionID);
    const auto machine =
        readArtifact<TolvaCore::MachineTranscript>(database, ArtifactKind::machineTranscript, sessionID, key);
    if (!machine) return std::vector<EditConflict>{};
    const auto log = readEdits(database, sessionID, key);
    const auto replay = EditOverlay::apply(*machine, log);
    const std::set<Uuid> tookEffect(replay.appliedEditIDs.begin(), replay.appliedEditIDs.end());

    std::map<Uuid, EditStamp> stamps;
    for (const auto& row :
         database.query("SELECT id, device_id, at, seen FROM edit WHERE session_id = ?", {sessionID})) {
      const auto seen = row.isNull("seen") ? std::nullopt : std::optional<std::string>(row.text("seen"));
      stamps[row.uuid("id")] = {row.optionalUuid("device_id"), row.real("at"), seenTimes(seen)};
    }

    std::vector<std::pair<Uuid, std::vector<Uuid>>> groups;  // segment, its text edits in log order
    for (const auto& edit : log) {
      if (!tookEffect.contains(edit.id) || !std::holds_alternative<EditAction::SetText>(edit.action.value)) continue;
      const auto segment = *edit.action.segmentID();
      auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == segment; });
      if (group == groups.end()) group = groups.insert(groups.end(), {segment, {}});
      group->second.push_back(edit.id);
    }

    std::vector<EditConflict> conflicts;
    for (const auto& [segment, editIDs] : groups) {
      const auto& shownID = editIDs.back();
      const auto shown = stamps.find(shownID);
      if (shown == stamps.end()) continue;
      EditConflict conflict{segment, shownID, {}, {}};
      const auto addDevice = [&](const std::optional<Uuid>& device) {
        if (device &&
            std::find(conflict.deviceIDs.begin(), conflict.deviceIDs.end(), *device) == conflict.deviceIDs.end())
          conflict.deviceIDs.push_back(*device);
      };
      addDevice(shown->second.device);
      for (std::size_t i = 0; i + 1 < editIDs.size(); ++i) {
        const auto other = stamps.find(editIDs[i]);
        if (other == stamps.end() || !other->second.device || other->second.device == shown->second.device) continue;
        const auto seen = shown->second.seen.find(hexDigits(*other->second.device));
        const double seenTime =
            seen == shown->second.seen.end() ? -std::numeric_limits<double>::infinity() : seen->second;
        if (!covers(seenTime, other->second.at)) {
          conflict.coveredEditIDs.push_back(editIDs[i]);
          addDevice(other->second.device);
        }
      }
      if (!conflict.coveredEditIDs.empty()) conflicts.push_back(std::move(conflict));
    }
    return conflicts;
  });
}

std::optional<Bytes> RecordsStore::reviewNotes() {
  return read([&](Database& database) { return stateValue(database, "review"); });
}

void RecordsStore::saveReviewNotes(const std::optional<Bytes>& notes) {
  write([&](Database& database) {
    if (isSyncEnabled(database)) setStateValue(database, "review", notes);
  });
}

}  // namespace tolva::Records
