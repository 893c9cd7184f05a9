// A recorder killed at any moment must leave a folder from which recovery
// rebuilds every sealed segment and the open one up to its last whole packet.
#include "Capture/ManifestRecovery.hpp"
#include "Capture/RecordingPipeline.hpp"
#include "Capture/SegmentGaps.hpp"

#include "AudioIO/AudioFileSource.hpp"
#include "RecordingSound.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>

namespace tolva::Capture {
namespace {

namespace fs = std::filesystem;
using TolvaCore::SampleRange;
using TolvaCore::Ticks;

constexpr int runs = 120;
constexpr Ticks packetFrames = 4096;

// What the child has done, as far as it knows: shared with the parent.
struct Progress {
  std::atomic<Ticks> audioEnd;     // ticks after the last block whose append returned
  std::atomic<int> gapCount;       // gaps announced before they were marked
  SampleRange gaps[512];
};

[[noreturn]] void record(const fs::path& dir, unsigned seed, Progress& progress) {
  RecordingPipeline pipeline(RecorderConfiguration{dir, 0.25, false, 3}, TolvaCore::Date{1}, std::nullopt,
                             std::make_shared<SystemFileGate>(), [](const RecorderEvent&) {});
  std::mt19937 random(seed);
  while (pipeline.ledger().position < 30 * 48000) {
    const auto position = pipeline.ledger().position;
    const auto choice = random() % 40;
    if (choice == 0 && progress.gapCount < 512) {
      const Ticks length = 1 + Ticks(random() % 9600);
      progress.gaps[progress.gapCount] = SampleRange(position, position + length);
      progress.gapCount.fetch_add(1);
      pipeline.markGap(length);
    } else if (choice == 1) {
      pipeline.addMarker(TolvaCore::Marker{TolvaCore::Uuid::random(), TolvaCore::Marker::Kind::moment, position, "m"});
    } else {
      const auto frames = 1 + Ticks(random() % 9000);
      pipeline.append(CaptureTests::soundFrom(position, frames));
      progress.audioEnd = position + frames;
    }
  }
  for (;;) ::pause();
}

// Whether the child's own gaps, which may follow one another, cover `hole`.
bool insideAnnouncedGaps(const SampleRange& hole, const Progress& progress) {
  Ticks covered = hole.start;
  for (bool advanced = true; advanced && covered < hole.end;) {
    advanced = false;
    for (int i = 0; i < progress.gapCount; ++i) {
      if (progress.gaps[i].start <= covered && covered < progress.gaps[i].end) {
        covered = progress.gaps[i].end;
        advanced = true;
      }
    }
  }
  return covered >= hole.end;
}

TEST(CrashRecoveryTest, KilledRecordingsRecoverEverythingButTheLastPacket) {
  auto* progress = static_cast<Progress*>(
      ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(progress, MAP_FAILED);
  std::mt19937 random(20261213);
  int recoveredSegments = 0;

  for (int run = 0; run < runs; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    TempFolder folder;
    const auto dir = folder.path() / "rec";
    new (progress) Progress{};
    const unsigned seed = random();
    // Kill once the child has fed a random amount of sound, plus a random
    // moment more, so the kills land while it records on any machine.
    const Ticks target = Ticks(random() % (5 * 12000));
    const auto extra = useconds_t(random() % 3000);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        record(dir, seed, *progress);
      } catch (...) {
        ::_exit(3);
      }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (progress->audioEnd < target && std::chrono::steady_clock::now() < deadline) ::usleep(100);
    ::usleep(extra);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the recording child failed by itself";

    const Ticks fed = progress->audioEnd;
    const auto manifest = fs::exists(dir) ? ManifestRecovery::recover(dir) : std::nullopt;
    if (!manifest) {
      EXPECT_LT(fed, packetFrames) << "sound that reached a packet was lost";
      continue;
    }

    // Every segment holds exactly the sound fed at its ticks.
    const auto& segments = manifest->segments();
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const auto& segment = segments[i];
      EXPECT_EQ(segment.tickCount, segment.frameCount);
      if (i > 0) {
        EXPECT_GE(segment.startTick, segments[i - 1].endTick());
      }
      AudioIO::AudioFileSource source(dir / segment.fileName);
      ASSERT_EQ(source.frameCount(), segment.frameCount) << segment.fileName;
      ASSERT_EQ(source.readFrames(0, source.frameCount()), CaptureTests::soundFrom(segment.startTick, segment.frameCount))
          << segment.fileName;
    }
    recoveredSegments += int(segments.size());

    // Nothing fed before the last unfinished packet is missing, except where
    // the child itself left a gap.
    const Ticks mustHave = fed - (packetFrames - 1);
    auto holes = gaps(segments);
    holes.emplace_back(manifest->totalTicks(), std::max(manifest->totalTicks(), mustHave));
    for (const auto& hole : holes) {
      const SampleRange required(hole.start, std::min(hole.end, std::max(hole.start, mustHave)));
      if (!required.isEmpty()) {
        EXPECT_TRUE(insideAnnouncedGaps(required, *progress))
            << "lost [" << required.start << ", " << required.end << ") of " << fed;
      }
    }

    // No file is left unreadable or half-finished.
    for (const auto& entry : fs::directory_iterator(dir)) {
      EXPECT_NE(entry.path().extension(), ".packets") << entry.path();
      if (entry.path().extension() == ".caf") {
        EXPECT_NO_THROW(AudioIO::AudioFileSource{entry.path()}) << entry.path();
      }
    }
  }
  ::munmap(progress, sizeof(Progress));
  EXPECT_GT(recoveredSegments, runs / 2);  // the kills did land while recording
}

}  // namespace
}  // namespace tolva::Capture
