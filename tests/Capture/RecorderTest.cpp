#include "Capture/Recorder.hpp"
#include "Capture/RecorderError.hpp"
#include "SimulatedRecording.hpp"

#include "FileSizeLimit.hpp"

#include <gtest/gtest.h>

namespace tolva::CaptureTests {
namespace {

using Capture::CaptureSignal;
using Capture::RecorderError;
using Capture::RecorderEvent;

// A single-track recording of the simulated default microphone. Blocks are
// handed over once the clock has passed their end, as a device does.
struct SingleTrackRig {
  SimulatedRecording world;
  std::unique_ptr<Capture::Recorder> recorder;
  std::vector<RecorderEvent> events;

  // Services made for this rig's world; by default, the simulated host's.
  explicit SingleTrackRig(
      std::function<Capture::Recorder::Services(SimulatedRecording&)> services = [](SimulatedRecording& world) {
        return Capture::Recorder::hostServices(world.host, world.clock, world.clock,
                                               [&world] { return world.permission; });
      }) {
    recorder = std::make_unique<Capture::Recorder>(Capture::RecorderConfiguration{world.folder.path(), 60, true, 3},
                                                   services(world));
  }

  void runFor(double seconds) {
    for (long long step = 0; step < std::llround(seconds * 10); ++step) {
      world.clock.advance(std::chrono::milliseconds(100));
      world.host.deliver(0);
      recorder->drain();
    }
  }

  // Reads events until one of the kind arrives.
  template <class Kind>
  void awaitEvent() {
    while (auto event = recorder->events().next()) {
      events.push_back(*event);
      if (std::holds_alternative<Kind>(event->value)) return;
    }
  }

  void collect() {
    while (auto event = recorder->events().tryNext()) events.push_back(*event);
  }

  template <class Kind>
  std::size_t count() const {
    return std::size_t(std::count_if(events.begin(), events.end(),
                                     [](const auto& event) { return std::holds_alternative<Kind>(event.value); }));
  }
};

TEST(RecorderTest, PauseAndResumeLeaveAGapSpanningThePause) {
  auto rig = std::make_unique<SingleTrackRig>();
  rig->recorder->start();
  rig->runFor(1);
  rig->recorder->pause();
  rig->world.clock.advance(std::chrono::seconds(2));
  rig->recorder->resume();
  rig->runFor(1);
  const auto manifest = rig->recorder->stop();
  rig->collect();
  ASSERT_EQ(manifest.segments().size(), 2u);
  EXPECT_EQ(manifest.segments()[0].fileName, "segment-0001.caf");
  EXPECT_EQ(manifest.segments()[0].tickCount, 48000);
  EXPECT_EQ(manifest.segments()[1].startTick, 144000);
  EXPECT_EQ(manifest.gaps(), (std::vector<TolvaCore::SampleRange>{{48000, 144000}}));
  EXPECT_EQ(rig->count<RecorderEvent::Resumed>(), 0u);
  EXPECT_EQ(rig->recorder->stop(), manifest);
  EXPECT_THROW(rig->recorder->start(), RecorderError);
}

TEST(RecorderTest, ARefusedPermissionLeavesItIdle) {
  auto rig = std::make_unique<SingleTrackRig>();
  rig->world.permission = false;
  EXPECT_THROW(rig->recorder->start(), RecorderError);
  EXPECT_THROW(rig->recorder->stop(), RecorderError);
  EXPECT_EQ(rig->recorder->addMarker(TolvaCore::Marker::Kind::moment, std::nullopt).tick, 0);
  rig->world.permission = true;
  rig->recorder->start();
  rig->runFor(0.5);
  const auto marker = rig->recorder->addMarker(TolvaCore::Marker::Kind::moment, "here");
  EXPECT_EQ(marker.tick, 24000);
  EXPECT_EQ(rig->recorder->stop().markers, std::vector<TolvaCore::Marker>{marker});
}

TEST(RecorderTest, AnotherRateIsConvertedTo48kHz) {
  auto rig = std::make_unique<SingleTrackRig>();
  rig->world.host.addDevice({30, "usb", "USB", Platform::TransportCode::usb, true, false, 44100, 1, microphoneTone});
  rig->world.host.setDefaultDevice(true, 30);
  rig->recorder->start();
  rig->runFor(2);
  const auto frames = rig->recorder->stop().segments().at(0).tickCount;
  EXPECT_GT(frames, 96000 - 2000);
  EXPECT_LE(frames, 96000);
}

TEST(RecorderTest, AStalledRunIsRestartedAndOneThatNeverDeliveredWaitsForTheUser) {
  auto rig = std::make_unique<SingleTrackRig>();
  rig->recorder->start();
  rig->runFor(1);
  rig->world.host.setDelivery(microphoneID, {.stalled = true});
  rig->world.clock.advance(std::chrono::seconds(4));  // the check at 4 s finds 3 s without a block
  rig->awaitEvent<RecorderEvent::Resumed>();
  EXPECT_EQ(rig->count<RecorderEvent::Interrupted>(), 1u);
  rig->world.clock.advance(std::chrono::seconds(4));  // the new run never delivers
  rig->awaitEvent<RecorderEvent::Failed>();
  EXPECT_EQ(std::get<RecorderEvent::Failed>(rig->events.back().value).error, RecorderError::stalled());
  EXPECT_EQ(rig->count<RecorderEvent::Interrupted>(), 2u);
  rig->world.host.setDelivery(microphoneID, {});
  rig->recorder->resume();  // interrupted: the user may resume
  rig->runFor(1);
  const auto manifest = rig->recorder->stop();
  EXPECT_EQ(manifest.segments().size(), 2u);
}

TEST(RecorderTest, AStopWhoseLastSegmentCannotBeSealedThrowsAndKeepsTheManifest) {
  auto rig = std::make_unique<SingleTrackRig>();
  rig->recorder->start();
  rig->runFor(1);
  rig->recorder->pause();  // seals the first segment
  rig->recorder->resume();
  rig->runFor(1);
  const auto open = rig->world.folder.path() / "segment-0002.caf";
  std::optional<RecorderError> thrown;
  {
    const FileSizeLimit limit(std::filesystem::file_size(open) + 64);
    try {
      rig->recorder->stop();
    } catch (const RecorderError& error) {
      thrown = error;
    }
  }
  ASSERT_TRUE(thrown);
  EXPECT_EQ(*thrown, RecorderError::fileFailed(EFBIG));
  const auto kept = rig->recorder->stop();  // stopped: the kept manifest, what was sealed
  ASSERT_EQ(kept.segments().size(), 1u);
  EXPECT_EQ(kept.segments()[0].fileName, "segment-0001.caf");
  EXPECT_EQ(rig->recorder->stop(), kept);
}

// A source that hands its stream to the test, which then plays the platform.
struct ScriptedSource final : Capture::CaptureSource {
  ScriptedSource(std::shared_ptr<Capture::CaptureStream>* stream, std::int64_t* run) : stream(stream), run(run) {}
  std::shared_ptr<Capture::CaptureStream>* stream;
  std::int64_t* run;
  void start(std::int64_t runID, std::shared_ptr<Capture::CaptureStream> into) override {
    *stream = std::move(into);
    *run = runID;
  }
  void stop() override {}
};

TEST(RecorderTest, SignalsInterruptAndRestartAsTheirStateAllows) {
  std::shared_ptr<Capture::CaptureStream> stream;
  std::int64_t run = 0;
  SingleTrackRig rig([&](SimulatedRecording& world) {
    return Capture::Recorder::Services{[&]() -> std::unique_ptr<Capture::CaptureSource> {
                                         return std::make_unique<ScriptedSource>(&stream, &run);
                                       },
                                       [] { return true; }, &world.clock, &world.clock};
  });
  rig.recorder->start();
  const auto send = [&](CaptureSignal signal) {
    stream->yield(signal);
    rig.recorder->drain();
    rig.collect();
  };
  send(CaptureSignal::configurationChanged(run - 1));
  EXPECT_TRUE(rig.events.empty());
  send(CaptureSignal::configurationChanged(run));
  EXPECT_EQ(rig.events, (std::vector<RecorderEvent>{{RecorderEvent::Interrupted{}}, {RecorderEvent::Resumed{}}}));
  rig.events.clear();
  send({CaptureSignal::Kind::mediaServicesReset});
  send({CaptureSignal::Kind::resumptionRecommended, false});
  EXPECT_EQ(rig.events, (std::vector<RecorderEvent>{{RecorderEvent::Interrupted{}},
                                                    {RecorderEvent::WaitingForUser{}},
                                                    {RecorderEvent::WaitingForUser{}}}));
  rig.events.clear();
  send({CaptureSignal::Kind::resumptionRecommended, true});
  EXPECT_EQ(rig.events, std::vector<RecorderEvent>{{RecorderEvent::Resumed{}}});
  rig.recorder->stop();
}

}  // namespace
}  // namespace tolva::CaptureTests
