#include "Platform/SecureStore/InMemorySecureStore.hpp"
#include "Platform/SecureStore/ScriptedAuthentication.hpp"
#include "Platform/SecureStore/SecretServiceStore.hpp"
#include "Platform/SecureStore/SecureStoreStatus.hpp"
#include "PrivateSecretService.hpp"
#include "ScreenTest/Screen.hpp"
#include "SettingsUI/DeleteEverythingView/ThisDeviceErasure.hpp"
#include "SettingsUI/Quick/DeleteEverythingModel.hpp"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <atomic>
#include <fstream>
#include <latch>
#include <set>
#include <unistd.h>

namespace tolva::SettingsUI {
namespace {

namespace fs = std::filesystem;
using namespace PlatformSecureStore;
namespace status = SecureStoreStatus;
using ScreenTest::Screen;

const SecureItemProtection plain{Accessibility::afterFirstUnlock, false};

// A data folder as the application keeps it, with a file that is not the
// library's, and the library's keys beside an unrelated one in the keyring.
class DeleteEverythingErasure : public testing::Test {
 protected:
  static void SetUpTestSuite() { secrets = std::make_unique<PrivateSecretService>(); }
  static void TearDownTestSuite() { secrets.reset(); }

  void SetUp() override {
    data = fs::temp_directory_path() / ("tolva-delete-everything-" + std::to_string(::getpid()));
    fs::remove_all(data);
    for (const char* folder : {"sound/2026", "scratch", "packs/en-small"}) fs::create_directories(data / folder);
    for (const char* file : {"records.sqlite", "records.sqlite-wal", "sound/2026/a.sealed", "scratch/chunk-1.pcm",
                             "packs/en-small/model.bin", "settings.json"})
      std::ofstream(data / file) << "bytes";
    const auto service = "tolva.test.delete-everything." + std::to_string(::getpid());
    places = {data / "records.sqlite", data / "sound", data / "scratch", data / "packs",
              {{service, "library-key", false, std::nullopt}, {service, "sound-key", false, std::nullopt}}};
    unrelated = {service + ".other", "library-key", false, std::nullopt};
  }
  void TearDown() override { fs::remove_all(data); }

  void addKeys(SecureStore& store) {
    const std::vector<std::uint8_t> secret{1, 2, 3, 4};
    for (const auto& key : places.keys) ASSERT_EQ(store.add(key, plain, secret), status::success);
    ASSERT_EQ(store.add(unrelated, plain, secret), status::success);
  }

  std::set<std::string> remaining() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(data)) names.insert(fs::relative(entry.path(), data));
    return names;
  }

  // The delete-everything screen over `deletion`, on a computer without biometry.
  static void show(Screen& screen, DeleteEverythingModel::Deletion deletion) {
    screen.host().show({"test.deleteEverything", "Tolva.SettingsUI", "DeleteEverythingScreen",
                        [deletion](QObject* owner) {
                          return QVariantMap{{"model", QVariant::fromValue<QObject*>(new DeleteEverythingModel(
                                                           deletion, {}, 3, DeviceCapacity::DeviceKind::mac,
                                                           BiometryKind::none, owner))}};
                        }});
  }
  static QObject* model(Screen& screen) { return screen.host().root().property("model").value<QObject*>(); }
  template <class Done>
  static bool waitFor(Screen& screen, Done done) {
    for (int i = 0; i < 250 && !done(); ++i) screen.wait(20);
    return done();
  }

  static inline std::unique_ptr<PrivateSecretService> secrets;
  ScriptedAuthentication authentication;
  fs::path data;
  LibraryErasure::LibraryPlaces places;
  SecureItem unrelated;
};

TEST_F(DeleteEverythingErasure, EmptiesThisComputerAndItsKeyringButKeepsPacksAndOtherKeys) {
  SecretServiceStore keyring(authentication);
  addKeys(keyring);
  std::latch release(1);
  std::atomic<int> calls = 0;
  std::atomic<SyncDeletionScope> asked = SyncDeletionScope::everywhere;

  Screen screen("settings.deleteEverything");
  show(screen, [&](SyncDeletionScope scope) {
    ++calls;
    asked = scope;
    release.wait();
    return eraseThisDevice(places, keyring, false);
  });
  auto* deletion = model(screen);
  screen.click("scopeThisDevice");
  screen.click("deleteButton");

  // While it runs the button is off and a second press starts nothing.
  ASSERT_TRUE(waitFor(screen, [&] { return calls == 1; }));
  EXPECT_TRUE(deletion->property("isWorking").toBool());
  EXPECT_FALSE(screen.property("deleteButton", "enabled").toBool());
  screen.click("deleteButton");
  QMetaObject::invokeMethod(deletion, "deleteNow");
  release.count_down();
  ASSERT_TRUE(waitFor(screen, [&] { return deletion->property("isDeleted").toBool(); }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(asked, SyncDeletionScope::thisDeviceOnly);

  EXPECT_EQ(remaining(), (std::set<std::string>{"packs", "packs/en-small", "packs/en-small/model.bin", "settings.json"}));
  for (const auto& key : places.keys) EXPECT_EQ(keyring.find(key), status::itemNotFound) << key.account;
  EXPECT_EQ(keyring.find(unrelated), status::success);
  EXPECT_EQ(keyring.remove(unrelated), status::success);
}

TEST_F(DeleteEverythingErasure, AKeyThatStaysIsShownAsAFailureAndTheButtonWorksAgain) {
  InMemorySecureStore store(authentication);
  addKeys(store);
  store.scriptNext(InMemorySecureStore::Operation::remove, SecureReadResult{status::interactionNotAllowed, {}});

  Screen screen("settings.deleteEverything");
  show(screen, [&](SyncDeletionScope) { return eraseThisDevice(places, store, true); });
  auto* deletion = model(screen);
  screen.click("deleteButton");
  ASSERT_TRUE(waitFor(screen, [&] { return !deletion->property("isWorking").toBool(); }));
  EXPECT_FALSE(deletion->property("isDeleted").toBool());
  EXPECT_EQ(screen.text("deletionProblem"), "That did not work. Try again in a moment.");
  EXPECT_TRUE(screen.item("deletionProblem").isVisible());
  EXPECT_TRUE(screen.property("deleteButton", "enabled").toBool());
  // What could go, went; asked again, the kept key goes too.
  EXPECT_EQ(remaining(), (std::set<std::string>{"settings.json"}));
  EXPECT_EQ(store.find(places.keys[0]), status::success);
  screen.click("deleteButton");
  ASSERT_TRUE(waitFor(screen, [&] { return deletion->property("isDeleted").toBool(); }));
  EXPECT_EQ(store.find(places.keys[0]), status::itemNotFound);
}

}  // namespace
}  // namespace tolva::SettingsUI
