#pragma once
// A desktop application model over the application model's test harness
// (temporary root, in-memory keyring and preferences, manual clock), with a
// simulated audio host, an in-memory sleep inhibitor and scripted hot keys.
#include "AppModel/AppModelFixture.hpp"
#include "LanguagePacks/PackCatalog.hpp"
#include "LanguagePacks/Receipt.hpp"
#include "MacApp/MacApp.hpp"
#include "Platform/AudioHost/SimulatedAudioHost.hpp"
#include "Platform/RecordingPermissions/SimulatedRecordingPermissions.hpp"
#include "TolvaCore/ManualClock.hpp"

#include <cmath>
#include <fstream>

namespace tolva::MacApp::Testing {

// Desktop hot keys that refuse the ids they are told to and remember what
// they were asked to hold.
class ScriptedHotKeys final : public Platform::GlobalHotKeys {
 public:
  explicit ScriptedHotKeys(std::set<std::string> refusing) : refusing_(std::move(refusing)) {}
  Kind kind() const override { return Kind::keyGrabs; }
  std::set<std::string> replace(const std::map<std::string, Platform::HotKey>& keys) override {
    std::lock_guard lock(mutex);
    held = keys;
    ++replacements;
    std::set<std::string> refused;
    for (const auto& [id, key] : keys)
      if (refusing_.contains(id)) refused.insert(id);
    return refused;
  }
  std::mutex mutex;
  std::map<std::string, Platform::HotKey> held;
  int replacements = 0;
  Platform::HotKeyPressed press;

 private:
  std::set<std::string> refusing_;
};

struct MacHarness : AppModel::Testing::Harness {
  std::shared_ptr<TolvaCore::ManualClock> soundClock = std::make_shared<TolvaCore::ManualClock>(TolvaCore::Date{7000});
  std::shared_ptr<Platform::SimulatedAudioHost> host = std::make_shared<Platform::SimulatedAudioHost>(*soundClock);
  std::shared_ptr<Platform::MemorySleepInhibitor> keepAwake = std::make_shared<Platform::MemorySleepInhibitor>();
  std::shared_ptr<Platform::SimulatedRecordingPermissions> permissions =
      std::make_shared<Platform::SimulatedRecordingPermissions>();
  std::set<std::string> refusedKeys;
  ScriptedHotKeys* keys = nullptr;
  int hotKeysMade = 0;

  MacHarness() {
    auto tone = [](double hz) { return [hz](double t) { return float(0.3 * std::sin(2 * M_PI * hz * t)); }; };
    host->addDevice({10, "mic-uid", "Microphone", Platform::TransportCode::builtIn, true, false, 48000, 1, tone(440)});
    host->addDevice({20, "speakers-uid", "Speakers", Platform::TransportCode::builtIn, false, true, 48000, 1, nullptr});
    host->setDefaultDevice(true, 10);
    host->setDefaultDevice(false, 20);
    host->addProcess({50, 500, "org.example.Player", true, false, tone(660)});
  }

  MacAppServices services() {
    MacAppServices services;
    services.recorder = {host, soundClock, soundClock, keepAwake, permissions};
    services.makeHotKeys = [this](Platform::HotKeyPressed press) {
      auto made = std::make_unique<ScriptedHotKeys>(refusedKeys);
      made->press = std::move(press);
      keys = made.get();
      ++hotKeysMade;
      return made;
    };
    return services;
  }

  std::unique_ptr<MacApp> makeApp() { return std::make_unique<MacApp>(platform(), preferences, services()); }

  // Hands the host's sound to the running recording, `seconds` of it.
  void play(double seconds) {
    for (long long step = 0; step < std::llround(seconds * 10); ++step) {
      host->deliver(0.1);
      soundClock->advance(std::chrono::milliseconds(100));
    }
  }

  // Makes a pack installed by writing its receipt into the root's packs.
  void installPack(const LanguagePacks::LanguagePack& pack) {
    const auto folder = paths().root / "packs" / pack.id;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "receipt.json")
        << LanguagePacks::Receipt{pack.id, pack.modelID, TolvaCore::Date{1}, std::nullopt}.toJson().dump();
  }
};

// An application past first-run setup, unlocked in the main phase.
struct OpenApp : MacHarness {
  std::unique_ptr<MacApp> app;

  OpenApp() {
    keyring = std::make_shared<PlatformSecureStore::InMemorySecureStore>(*authentication);
    app = makeApp();
    run([&](auto done) { app->model().launch(done); });
    run([&](auto done) { app->model().finishSetup("en", Modes::AppUse::therapy, done); });
  }

  static void run(const std::function<void(MacApp::Done)>& operation) { Harness::run(operation); }

  Records::RecordsStore& records() { return *app->model().environment()->records; }

  std::optional<Records::Folder> makeFolder(TolvaCore::FolderKind kind, std::string name) {
    std::optional<Records::Folder> made;
    bool answered = false;
    app->model().createFolder(kind, std::move(name), {}, std::nullopt, [&](auto folder) {
      made = folder;
      answered = true;
    });
    EXPECT_TRUE(processEventsUntil([&] { return answered; }));
    return made;
  }
};

}  // namespace tolva::MacApp::Testing
