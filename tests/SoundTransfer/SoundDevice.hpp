#pragma once
// One device of a synced library with its sound transfer, over any record
// cloud and sound database: its library, engine and manual clock, a sound
// database wrapped so that a test can step in before an upload and after a
// download, a network set by hand, and a folder for the sound files.
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "Platform/NetworkConditions/FixedNetwork.hpp"
#include "SoundTransfer/SoundTransfer.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaSync/SyncPeer.hpp"

namespace tolva::TolvaSync::Testing {

namespace fs = std::filesystem;
using Transfer = tolva::SoundTransfer::SoundTransfer;
using Activity = tolva::SoundTransfer::SoundActivity;

class HookedSoundDatabase final : public SoundDatabase {
 public:
  explicit HookedSoundDatabase(std::shared_ptr<SoundDatabase> inner) : inner_(std::move(inner)) {}

  std::function<void(const std::string&)> beforeUpload = [](const std::string&) {};
  std::function<void(const fs::path&)> afterDownload = [](const fs::path&) {};

  void upload(const std::string& part, const fs::path& file, const PartProgress& progress) override {
    beforeUpload(part);
    inner_->upload(part, file, progress);
  }
  void download(const std::string& part, const fs::path& destination, const PartProgress& progress) override {
    inner_->download(part, destination, progress);
    afterDownload(destination);
  }
  void deleteParts(const std::vector<std::string>& parts) override { inner_->deleteParts(parts); }
  bool continueCarriedUpload(const std::string& part, const PartProgress& progress) override {
    return inner_->continueCarriedUpload(part, progress);
  }
  void cancelCarriedUploads(const std::set<std::string>& keep) override { inner_->cancelCarriedUploads(keep); }

 private:
  std::shared_ptr<SoundDatabase> inner_;
};

struct SoundDevice : Records::Testing::Library {
  std::shared_ptr<TolvaCore::ManualClock> clock = std::make_shared<TolvaCore::ManualClock>(Date{fineMoment});
  std::shared_ptr<KeyStoreHolder> keyHolder;
  std::shared_ptr<Vault::LibraryKeyStore> keys;
  std::shared_ptr<SyncEngine> engine;
  std::shared_ptr<HookedSoundDatabase> hooks;
  std::shared_ptr<Platform::FixedNetwork> network =
      std::make_shared<Platform::FixedNetwork>(Platform::NetworkCondition::wifi);
  TempFolder audio;
  std::unique_ptr<Transfer> transfer;

  SoundDevice(std::shared_ptr<CloudDatabase> cloud, std::shared_ptr<SoundDatabase> sound,
              std::shared_ptr<KeyStoreHolder> sharedKeys = nullptr)
      : keyHolder(sharedKeys ? std::move(sharedKeys) : std::make_shared<KeyStoreHolder>()),
        hooks(std::make_shared<HookedSoundDatabase>(std::move(sound))) {
    keys = std::shared_ptr<Vault::LibraryKeyStore>(keyHolder, &keyHolder->store);
    const std::shared_ptr<Records::RecordsStore> shared(store.get(), [](Records::RecordsStore*) {});
    engine = SyncEngine::make(shared, keys, std::move(cloud), clock, [](const std::vector<Records::SessionFiles>&) {});
    transfer = std::make_unique<Transfer>(
        shared, engine, hooks, network, [this](const Uuid& id, const std::string& name) { return file(id, name); },
        clock);
  }
  ~SoundDevice() {
    transfer.reset();
    engine.reset();
  }

  std::shared_ptr<KeyStoreHolder> sharingKeys() const { return std::make_shared<KeyStoreHolder>(keyHolder->store); }
  Date later(double seconds) {
    clock->advance(std::chrono::nanoseconds(static_cast<std::int64_t>(seconds * 1e9)));
    return clock->currentDate();
  }

  fs::path file(const Uuid& recording, const std::string& name) const {
    return audio.path() / recording.text() / name;
  }

  // A recording made here, a second after the one before, whose sound files
  // are complete: one segment per (file name, bytes), in order.
  Uuid record(const std::vector<std::pair<std::string, std::string>>& segments) {
    const auto session = makeSession(makeFolder().id, later(1));
    std::vector<std::string> names;
    fs::create_directories(file(session.id, "x").parent_path());
    for (const auto& [name, bytes] : segments) {
      std::ofstream(file(session.id, name), std::ios::binary) << bytes;
      names.push_back(name);
    }
    const auto key = store->sessionKey(session.id);
    const auto context = Records::RecordsStore::artifactContext(session.id, Records::ArtifactKind::manifest);
    const auto box = vault->seal(Records::RecordsStore::encodePayload(Records::Testing::manifestWith(names)), key,
                                 Records::RecordsStore::sealContext(context));
    store->write([&](Records::Database& database) {
      database.execute("INSERT INTO artifact (session_id, kind, saved_at, payload) VALUES (?, 'manifest', 0, ?)",
                       {session.id, box});
    });
    for (const auto& [name, bytes] : segments)
      store->addStoredFile(name, Records::StoredFileKind::masterAudio, static_cast<std::int64_t>(bytes.size()),
                           session.id);
    return session.id;
  }

  std::string read(const Uuid& recording, const std::string& name) const {
    std::ifstream in(file(recording, name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Every file left in the recording's folder, ".arriving" ones included.
  std::set<std::string> filesOf(const Uuid& recording) const {
    std::set<std::string> names;
    const auto folder = file(recording, "x").parent_path();
    if (fs::exists(folder))
      for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }

  Records::SoundSummary summary(const Uuid& recording) { return store->soundSummary(recording).value(); }
  std::vector<std::string> partNames(const Uuid& recording) {
    std::vector<std::string> names;
    for (const auto& part : store->soundParts(recording)) names.push_back(part.recordName);
    return names;
  }
};

// Bytes that differ from position to position, so a damaged or shifted copy shows.
inline std::string pattern(std::size_t size, unsigned seed = 1) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(((i + seed) * 7919) >> 3);
  return bytes;
}

// Inverts the middle byte of a downloaded file, as a transfer that went wrong would.
inline void damage(const fs::path& file) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  const auto middle = static_cast<std::streamoff>(fs::file_size(file) / 2);
  stream.seekg(middle);
  const auto byte = static_cast<char>(stream.get());
  stream.seekp(middle);
  stream.put(static_cast<char>(~byte));
}

// Waits up to 20 s for `done`, for work that another thread finishes.
inline bool eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace tolva::TolvaSync::Testing
