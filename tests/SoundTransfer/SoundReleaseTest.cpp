#include "SoundTransfer/SoundRelease.hpp"

#include <fstream>

#include "SoundTransfer/PartArrival.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaSync/InMemorySoundDatabase.hpp"
#include "TolvaSync/SyncPeer.hpp"
#include "TolvaSync/TranscriptionArbiter.hpp"

namespace tolva::TolvaSync::Testing {
namespace {

namespace fs = std::filesystem;
using SoundTransfer::PartLocation;

constexpr double day = 86'400;

struct NoTransfer : SoundTransferring {
  void run(bool) override {}
  void fetchSound(const Uuid&, std::optional<std::int64_t>) override {}
};

// A recording's sound made on one device, sent in parts and received on the other.
class SoundReleaseTest : public ::testing::Test {
 protected:
  std::shared_ptr<InMemoryCloud> cloud = std::make_shared<InMemoryCloud>();
  SyncPeer a{cloud};
  SyncPeer b{cloud, a.sharingKeys()};
  InMemorySoundDatabase aSound{cloud}, bSound{cloud};
  TempFolder aAudio, bAudio;
  PartLocation aFiles = [this](const Uuid& id, const std::string& name) { return aAudio.path() / id.text() / name; };
  PartLocation bFiles = [this](const Uuid& id, const std::string& name) { return bAudio.path() / id.text() / name; };

  void SetUp() override {
    a.engine->turnOn();
    b.engine->turnOn();
  }

  Uuid recordedOnAReceivedOnB() {
    const auto session = a.makeSession(a.makeFolder().id);
    fs::create_directories(aFiles(session.id, "x").parent_path());
    std::ofstream(aFiles(session.id, "t0-0.caf"), std::ios::binary) << std::string(5000, 's');
    const auto parts = SoundTransfer::partsOf({session.id, {{0, "t0-0.caf", 0}}}, aFiles);
    a.store->recordSoundPart(session.id, *parts, a.later(1));
    const auto sent = a.store->soundParts(session.id).at(0);
    aSound.upload(sent.recordName, aFiles(session.id, "t0-0.caf"), [](double) {});
    a.store->markSoundPartInCloud(sent.recordName, a.later(1));
    a.engine->sync();
    b.engine->sync();

    const auto wanted = b.store->soundParts(session.id).at(0);
    SoundTransfer::receivePart(bSound, {wanted.recordName, wanted.part.fileName,
                                        {wanted.part.byteCount, digestArray(wanted.part.digest)}},
                               bFiles(session.id, "x").parent_path(), true, [](double) {});
    b.store->markSoundPartFetched(wanted.recordName, b.later(1));
    return session.id;
  }
  static std::array<std::uint8_t, 32> digestArray(const Bytes& bytes) {
    std::array<std::uint8_t, 32> digest{};
    std::copy(bytes.begin(), bytes.end(), digest.begin());
    return digest;
  }
  void release() { SoundTransfer::releaseUnusedSound(*b.store, bFiles, b.clock->currentDate()); }
};

TEST_F(SoundReleaseTest, AnUnusedCopyIsReleasedAfter30DaysButNeverWhileWaitingToBeTranscribedHere) {
  const auto kept = recordedOnAReceivedOnB();
  auto settings = b.store->soundSettings();
  settings.transcribesArrivals = true;
  b.store->saveSoundSettings(settings, b.later(1));
  TranscriptionArbiter arbiter(std::shared_ptr<Records::RecordsStore>(b.store.get(), [](auto*) {}),
                               std::make_shared<NoTransfer>());
  EXPECT_EQ(arbiter.takeArrivals(), std::vector{kept});
  settings.transcribesArrivals = false;
  b.store->saveSoundSettings(settings, b.later(1));
  const auto unused = recordedOnAReceivedOnB();
  EXPECT_EQ(b.store->soundState(unused), Records::SoundState::here);

  b.later(30 * day - 10);
  release();
  EXPECT_TRUE(fs::exists(bFiles(unused, "t0-0.caf")));

  b.later(20);
  release();
  EXPECT_FALSE(fs::exists(bFiles(unused, "t0-0.caf")));
  EXPECT_EQ(b.store->soundState(unused), Records::SoundState::inCloud);
  EXPECT_TRUE(fs::exists(bFiles(kept, "t0-0.caf")));  // waiting to be transcribed here
  EXPECT_TRUE(fs::exists(aFiles(unused, "t0-0.caf")));  // the recording device keeps its own
}

}  // namespace
}  // namespace tolva::TolvaSync::Testing
