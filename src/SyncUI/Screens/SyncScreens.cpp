#include "SyncUI/Screens/SyncScreens.hpp"

#include "SyncUI/Quick/RecordingMarkList.hpp"
#include "SyncUI/Quick/SyncModel.hpp"
#include "SyncUI/Quick/SyncTurnOnModel.hpp"
#include "SyncUI/SampleSync.hpp"
#include "SyncUI/SampleSyncService.hpp"

namespace tolva::SyncUI {

namespace {

// Sample screens read the same in every run: a fixed moment, zone and locale.
const TolvaCore::Date sampleNow = TolvaCore::Date::fromUnixSeconds(1'796'300'000);  // 3 December 2026 12:13 UTC
const char* const sampleLocale = "en_US";

QVariantMap withModel(QObject* model) { return QVariantMap{{"model", QVariant::fromValue(model)}}; }

std::shared_ptr<SampleSyncService> sampleService(const SyncStatus& status, SyncLibraryLookup lookup = std::nullopt,
                                                 bool keyArrives = false) {
  return std::make_shared<SampleSyncService>(status, std::move(lookup), SampleSync::estimate(), keyArrives,
                                             [] { return sampleNow; });
}

SyncStatus runningWith(std::vector<SyncProblem> problems, std::optional<SyncTransfer> transfer) {
  auto status = SampleSync::status(sampleNow.advanced(-3'600), false);
  status.problems = std::move(problems);
  status.transfer = transfer;
  return status;
}

TolvaUI::GalleryScreen syncScreen(const char* name, const char* component, SyncStatus status,
                                  DeviceKind kind = DeviceKind::mac, const PairingMakers& pairing = {}) {
  return {name, "Tolva.SyncUI", component, [status, kind, pairing](QObject* owner) {
            auto* model = new SyncModel(sampleService(status), status, kind, SettingsUI::BiometryKind::none,
                                        sampleLocale, TolvaCore::Calendar::gregorian("UTC"), sampleNow, owner);
            model->setPairingMakers(pairing);
            return withModel(model);
          }};
}

TolvaUI::GalleryScreen turnOnScreen(const char* name, SyncLibraryLookup lookup, bool needsLibraryKey,
                                    bool mentionsPatientFiles, const PairingMakers& pairing,
                                    DeviceKind kind = DeviceKind::mac) {
  return {name, "Tolva.SyncUI", "SyncTurnOnScreen", [=](QObject* owner) {
            auto* model = new SyncTurnOnModel(sampleService(SyncStatus::off(), lookup), kind, mentionsPatientFiles,
                                              SyncChoices{}, needsLibraryKey, sampleLocale,
                                              TolvaCore::Calendar::gregorian("UTC"), sampleNow, owner);
            model->setPairingMakers(pairing);
            return withModel(model);
          }};
}

// The cloud button over `status` and one mark of every kind, the fractions
// at and beyond their ends.
TolvaUI::GalleryScreen marksScreen(const char* name, SyncStatus status) {
  using Kind = SyncRecordingMark::Kind;
  return {name, "Tolva.SyncUI", "SyncMarksScreen", [status](QObject* owner) {
            auto properties = withModel(new SyncModel(sampleService(status), status, DeviceKind::mac,
                                                      SettingsUI::BiometryKind::none, sampleLocale,
                                                      TolvaCore::Calendar::gregorian("UTC"), sampleNow, owner));
            const std::vector<SyncRecordingMark> marks{
                {Kind::sending, 0.42},        {Kind::sending, 1.3},
                {Kind::downloading, -0.2},    {Kind::waitingForWiFi, 0},
                {Kind::waitingForLowDataModeOff, 0}, {Kind::waitingForConnection, 0},
                {Kind::soundInICloudOnly, 0},
            };
            properties.insert("marks", QVariant::fromValue<QObject*>(
                                           new RecordingMarkList(marks, DeviceKind::mac, sampleLocale, owner)));
            return properties;
          }};
}

SyncTransfer withoutTotals() {
  return {SyncTransfer::Direction::receiving, 0, 0, 0, 0, std::nullopt};
}

SyncTransfer paused() {
  auto transfer = SampleSync::transfer();
  transfer.hold = SyncTransfer::Hold::paused;
  return transfer;
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> syncScreens(const PairingMakers& pairing) {
  const auto problems = SampleSync::problems();
  auto unknownDevice = SampleSync::twoDeviceChange();
  unknownDevice.otherDevice.reset();
  auto keyNeeded = SampleSync::librarySummary();
  keyNeeded.keyIsOnThisDevice = false;
  keyNeeded.lastChangeDevice.reset();
  auto needsKey = runningWith({}, SampleSync::transfer());
  needsKey.needsLibraryKey = true;
  auto patientFiles = runningWith({}, std::nullopt);
  patientFiles.mentionsPatientFiles = true;
  patientFiles.iCloudBytesUsed.reset();
  return {
      syncScreen("sync.home.storageFull", "SyncHomeCard", runningWith({problems[0]}, SampleSync::transfer())),
      syncScreen("sync.home.signedOut", "SyncHomeCard", runningWith({problems[1]}, std::nullopt)),
      syncScreen("sync.home.differentAccount", "SyncHomeCard", runningWith({problems[2]}, std::nullopt)),
      syncScreen("sync.home.changedOnTwoDevices", "SyncHomeCard", runningWith({problems[3]}, std::nullopt)),
      syncScreen("sync.home.changedOnTwoDevices.unknownDevice", "SyncHomeCard", runningWith({unknownDevice}, {})),
      syncScreen("sync.home.backingUp", "SyncHomeCard", runningWith({}, SampleSync::transfer())),
      syncScreen("sync.home.paused", "SyncHomeCard", runningWith({}, paused())),
      syncScreen("sync.home.noTotals", "SyncHomeCard", runningWith({}, withoutTotals())),
      syncScreen("sync.home.iPhone", "SyncHomeCard", runningWith({problems[0]}, std::nullopt), DeviceKind::iPhone),
      syncScreen("sync.settings", "SyncSettingsScreen", runningWith({}, std::nullopt), DeviceKind::mac, pairing),
      syncScreen("sync.settings.off", "SyncSettingsScreen", SyncStatus::off(), DeviceKind::mac, pairing),
      syncScreen("sync.settings.problems", "SyncSettingsScreen", runningWith({problems[2], problems[0]}, {}),
                 DeviceKind::mac, pairing),
      syncScreen("sync.settings.needsKey", "SyncSettingsScreen", needsKey, DeviceKind::mac, pairing),
      syncScreen("sync.settings.patientFiles", "SyncSettingsScreen", patientFiles, DeviceKind::mac, pairing),
      syncScreen("sync.settings.iPad", "SyncSettingsScreen", runningWith({}, std::nullopt), DeviceKind::iPad, pairing),
      marksScreen("sync.marks", runningWith({}, std::nullopt)),
      marksScreen("sync.marks.needsYou", [&] {
        auto off = SyncStatus::off();
        off.problems = {problems[1]};  // sync off, but a problem listed
        return off;
      }()),
      turnOnScreen("sync.turnOn", std::nullopt, false, false, pairing),
      turnOnScreen("sync.turnOn.patientFiles", std::nullopt, false, true, pairing),
      turnOnScreen("sync.turnOn.libraryFound", SampleSync::librarySummary(), false, false, pairing),
      turnOnScreen("sync.turnOn.keyNeeded", keyNeeded, false, false, pairing),
      turnOnScreen("sync.turnOn.keyMissing", std::nullopt, true, false, pairing),
      turnOnScreen("sync.turnOn.iPhone", SampleSync::librarySummary(), false, true, pairing, DeviceKind::iPhone),
  };
}

}  // namespace tolva::SyncUI
