#include "SyncFixture.hpp"

namespace tolva::Records::Testing {
namespace {

class SyncDevicesTest : public SyncTest {
 protected:
  void storeDevices(const std::vector<SyncDevice>& devices) {
    store->write([&](Database& database) { store->writeDevices(database, devices); });
  }
  std::vector<std::string> storedNames() {
    return store->read([&](Database& database) {
      const auto sealed = store->stateValue(database, "devices");
      const auto json = vault->open(*sealed, vault->deviceKey(RecordsStore::devicePurpose),
                                    RecordsStore::sealContext({"sync.devices"}));
      std::vector<std::string> names;
      for (const auto& device : RecordsStore::decodePayload<std::vector<SyncDevice>>(json)) names.push_back(device.name);
      return names;
    });
  }
  SyncDevice entry(const Uuid& id) {
    for (const auto& device : store->syncDevices())
      if (device.id == id) return device;
    throw std::runtime_error("no entry");
  }
};

TEST_F(SyncDevicesTest, NoListReadsEmptyEvenWhileLocked) {
  vault->lock();
  EXPECT_TRUE(store->syncDevices().empty());
}

TEST_F(SyncDevicesTest, ThisDeviceGoesLastInTheStoredListAndByNameWhenRead) {
  storeDevices({{Uuid::random(), "B", "iPad", SyncDeviceTier::transcribes, false, Date{1}},
                {Uuid::random(), "A", "iPhone", SyncDeviceTier::readsAndRecordsOnly, false, Date{1}}});
  store->updateThisDevice("M", "Mac", SyncDeviceTier::transcribes, Date{10});
  EXPECT_EQ(storedNames(), (std::vector<std::string>{"A", "B", "M"}));
  store->updateThisDevice("0", "Mac", SyncDeviceTier::transcribes, Date{11});
  std::vector<std::string> read;
  for (const auto& device : store->syncDevices()) read.push_back(device.name);
  EXPECT_EQ(read, (std::vector<std::string>{"0", "A", "B"}));
  EXPECT_TRUE(pendingRows().empty());  // sync off
}

TEST_F(SyncDevicesTest, EqualNamesKeepTheirStoredOrder) {
  const Uuid first = Uuid::random(), second = Uuid::random();
  storeDevices({{first, "Same", "Mac", SyncDeviceTier::transcribes, false, Date{1}},
                {second, "Same", "Mac", SyncDeviceTier::transcribes, false, Date{1}}});
  const auto devices = store->syncDevices();
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0].id, first);
  EXPECT_EQ(devices[1].id, second);
}

TEST_F(SyncDevicesTest, ADeviceThatOnlyReadsNeverTakesArrivals) {
  store->saveSoundSettings({true, false, false, true}, Date{1});
  store->updateThisDevice("Phone", "iPhone", SyncDeviceTier::readsAndRecordsOnly, Date{2});
  EXPECT_FALSE(entry(thisDevice()).transcribesArrivals);
  store->updateThisDevice("Mac", "Mac", SyncDeviceTier::transcribes, Date{3});
  EXPECT_TRUE(entry(thisDevice()).transcribesArrivals);
}

TEST_F(SyncDevicesTest, SeenIsRefreshedOnlyOnceADayHasPassed) {
  enableSync();
  store->updateThisDevice("Mac", "Mac", SyncDeviceTier::transcribes, Date{1000});
  clearPending();
  store->markDeviceSeen(Date{1000 + 86399}, 86400);
  EXPECT_EQ(entry(thisDevice()).lastSeen, Date{1000});
  EXPECT_TRUE(pendingRows().empty());
  store->markDeviceSeen(Date{1000 + 86400}, 86400);
  EXPECT_EQ(entry(thisDevice()).lastSeen, Date{1000 + 86400});
  EXPECT_EQ(pendingChange(SyncRecordType::device, thisDevice()), "save");
}

TEST_F(SyncDevicesTest, SeenWithoutAnEntryChangesNothing) {
  enableSync();
  clearPending();
  store->markDeviceSeen(Date{1e6}, 86400);
  EXPECT_TRUE(store->syncDevices().empty());
  EXPECT_TRUE(pendingRows().empty());
}

TEST_F(SyncDevicesTest, SoundSettingsDefaultAndMirrorOnlyArrivals) {
  EXPECT_EQ(store->soundSettings(), SoundSettings{});
  store->updateThisDevice("Mac", "Mac", SyncDeviceTier::transcribes, Date{1});
  enableSync();
  clearPending();
  store->saveSoundSettings({false, true, true, false}, Date{2});
  EXPECT_EQ(store->soundSettings(), (SoundSettings{false, true, true, false}));
  EXPECT_TRUE(pendingRows().empty());
  store->saveSoundSettings({false, true, true, true}, Date{3});
  EXPECT_TRUE(entry(thisDevice()).transcribesArrivals);
  EXPECT_EQ(pendingRows().size(), 1u);
  EXPECT_EQ(std::get<3>(pendingRows()[0]), 3);
  store->saveSoundSettings({false, true, true, false}, Date{4});
  EXPECT_FALSE(entry(thisDevice()).transcribesArrivals);
}

TEST_F(SyncDevicesTest, UnreadableSettingsCountAsArrivalsOff) {
  store->updateThisDevice("Phone", "iPhone", SyncDeviceTier::readsAndRecordsOnly, Date{1});
  store->write([&](Database& database) { store->setStateValue(database, "sound_settings", bytesOf("{")); });
  EXPECT_EQ(store->soundSettings(), SoundSettings{});
  store->saveSoundSettings({true, false, false, true}, Date{2});  // sync off: the entry changes, nothing queued
  EXPECT_FALSE(entry(thisDevice()).transcribesArrivals);
  EXPECT_TRUE(pendingRows().empty());
  EXPECT_TRUE(store->soundSettings().transcribesArrivals);
}

}  // namespace
}  // namespace tolva::Records::Testing
