// The list of the library's devices, sealed with this device's key, and this
// device's sound settings.
#include "Records/RecordsStore.hpp"
#include "Records/SoundSettings.hpp"
#include "TolvaCore/Normalization.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

#include <algorithm>

namespace tolva::Records {

using TolvaCore::Date;
using TolvaCore::Uuid;

namespace {

const Bytes& devicesContext() {
  static const Bytes context = RecordsStore::sealContext({"sync.devices"});
  return context;
}

std::optional<SoundSettings> storedSoundSettings(const RecordsStore& store, Database& database) {
  return SoundSettings::decodeStored(store.stateValue(database, "sound_settings"));
}

}  // namespace

std::vector<SyncDevice> RecordsStore::readDevices(Database& database) const {
  const auto sealed = stateValue(database, "devices");
  if (!sealed) return {};
  auto devices = decodePayload<std::vector<SyncDevice>>(vault_->open(*sealed, deviceKey(), devicesContext()));
  // Names compare by their scalars after canonical normalization: the same
  // order on every device, whatever its locale.
  std::vector<std::pair<std::u32string, SyncDevice>> keyed;
  for (auto& device : devices)
    keyed.emplace_back(TolvaCore::unicodeScalars(TolvaCore::nfc(device.name)), std::move(device));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  devices.clear();
  for (auto& entry : keyed) devices.push_back(std::move(entry.second));
  return devices;
}

void RecordsStore::writeDevices(Database& database, const std::vector<SyncDevice>& devices) const {
  setStateValue(database, "devices", vault_->seal(encodePayload(devices), deviceKey(), devicesContext()));
}

std::vector<SyncDevice> RecordsStore::syncDevices() {
  return read([&](Database& database) { return readDevices(database); });
}

void RecordsStore::updateThisDevice(std::string name, std::string kind, SyncDeviceTier tier, Date date) {
  write([&](Database& database) {
    const Uuid thisDevice = deviceID(database);
    auto devices = readDevices(database);
    std::erase_if(devices, [&](const SyncDevice& device) { return device.id == thisDevice; });
    const auto settings = storedSoundSettings(*this, database);
    const bool arrivals = settings && settings->transcribesArrivals && tier != SyncDeviceTier::readsAndRecordsOnly;
    devices.push_back({thisDevice, std::move(name), std::move(kind), tier, arrivals, date});
    writeDevices(database, devices);
    if (isSyncEnabled(database))
      queueChange(database, {SyncRecordType::device, thisDevice}, PendingSyncChange::Change::save, date);
  });
}

void RecordsStore::markDeviceSeen(Date date, double minimumInterval) {
  write([&](Database& database) {
    const Uuid thisDevice = deviceID(database);
    auto devices = readDevices(database);
    const auto entry = std::find_if(devices.begin(), devices.end(),
                                    [&](const SyncDevice& device) { return device.id == thisDevice; });
    if (entry == devices.end()) return;
    if (date.secondsSinceReferenceDate - entry->lastSeen.secondsSinceReferenceDate < minimumInterval) return;
    entry->lastSeen = date;
    writeDevices(database, devices);
    if (isSyncEnabled(database))
      queueChange(database, {SyncRecordType::device, thisDevice}, PendingSyncChange::Change::save, date);
  });
}

SoundSettings RecordsStore::soundSettings() {
  return read([&](Database& database) { return storedSoundSettings(*this, database).value_or(SoundSettings{}); });
}

void RecordsStore::saveSoundSettings(const SoundSettings& settings, Date date) {
  write([&](Database& database) {
    const bool before = storedSoundSettings(*this, database).value_or(SoundSettings{}).transcribesArrivals;
    // A plain encoder: the stored form is this device's own, not a payload.
    const auto text = settings.toJson().dump();
    setStateValue(database, "sound_settings", Bytes(text.begin(), text.end()));
    if (settings.transcribesArrivals == before) return;
    const Uuid thisDevice = deviceID(database);
    auto devices = readDevices(database);
    const auto entry = std::find_if(devices.begin(), devices.end(),
                                    [&](const SyncDevice& device) { return device.id == thisDevice; });
    if (entry == devices.end()) return;
    entry->transcribesArrivals = settings.transcribesArrivals && entry->canTranscribe();
    writeDevices(database, devices);
    if (isSyncEnabled(database))
      queueChange(database, {SyncRecordType::device, thisDevice}, PendingSyncChange::Change::save, date);
  });
}

}  // namespace tolva::Records
