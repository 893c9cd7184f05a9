#include "AudioIO/AudioFileSource.hpp"
#include "AudioIO/SegmentedSource.hpp"
#include "Capture/TrackRecorder.hpp"
#include "Platform/AudioHost/PipeWireAudioHost.hpp"
#include "PrivatePipeWire.hpp"
#include "Support/TempFolder.hpp"
#include "SystemAudio/AudioApp.hpp"
#include "SystemAudio/AudioDevices.hpp"
#include "TolvaCore/SystemClock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sys/wait.h>
#include <thread>

namespace tolva {
namespace {

struct Match {
  std::int64_t lag = 0;  // where the reference starts in the track
  double correlation = 0;
};

double normalized(const float* a, const float* b, std::size_t count, std::size_t step) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < count; i += step) {
    ab += double(a[i]) * b[i];
    aa += double(a[i]) * a[i];
    bb += double(b[i]) * b[i];
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// The best placement of `reference` in `track` among lags [from, to]: every
// lag at a coarse step, then every lag near the best one.
Match bestMatch(const std::vector<float>& track, const std::vector<float>& reference, std::int64_t from = 0,
                std::int64_t to = INT64_MAX) {
  Match best;
  if (track.size() < reference.size()) return best;
  from = std::max<std::int64_t>(from, 0);
  to = std::min(to, std::int64_t(track.size() - reference.size()));
  for (std::int64_t lag = from; lag <= to; lag += 8) {
    const double c = normalized(track.data() + lag, reference.data(), reference.size(), 8);
    if (c > best.correlation) best = {lag, c};
  }
  const auto coarse = best.lag;
  best.correlation = 0;
  for (auto lag = std::max(from, coarse - 16); lag <= std::min(to, coarse + 16); ++lag) {
    const double c = normalized(track.data() + lag, reference.data(), reference.size(), 1);
    if (c > best.correlation) best = {lag, c};
  }
  return best;
}

// The reference in quarter-second windows, each placed within 0.1 s of
// where the whole lies: a dropout of the graph under load then spoils only
// the windows it falls in.
std::vector<Match> windowMatches(const std::vector<float>& track, const std::vector<float>& reference,
                                 std::int64_t around) {
  constexpr std::size_t window = 12000;
  std::vector<Match> matches;
  for (std::size_t start = 0; start + window <= reference.size(); start += window) {
    const std::vector<float> piece(reference.begin() + std::ptrdiff_t(start),
                                   reference.begin() + std::ptrdiff_t(start + window));
    auto match = bestMatch(track, piece, around + std::int64_t(start) - 4800, around + std::int64_t(start) + 4800);
    match.lag -= std::int64_t(start);
    matches.push_back(match);
  }
  return matches;
}

template <class Value>
Value median(std::vector<Value> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? Value{} : values[values.size() / 2];
}

std::vector<float> wholeTrack(const TolvaCore::RecordingTrack& track, const std::filesystem::path& folder) {
  AudioIO::SegmentedSource source(track.segments, track.gaps, track.totalTicks(), folder);
  return source.readFrames(0, source.frameCount());
}

// Speech spoken by one client into the microphone's feed and, at the same
// time, heard through a tap of that client; another client plays other
// speech into the speakers. Both tracks must hold the client's speech where
// it arrived on the common timeline, and the tap must not hold the other
// client's.
TEST(PipeWireRecordingTest, RecordsTheMicrophoneAndOneApplicationOnOneTimeline) {
  if (!PrivatePipeWire::available()) GTEST_SKIP() << "PipeWire, its tools, espeak-ng or sox are not installed";
  PrivatePipeWire session;
  TempFolder folder;
  const auto caller = session.root() / "caller.wav", other = session.root() / "other.wav";
  const auto spoken = session.root() / "spoken.wav";
  session.runToEnd({"espeak-ng", "-w", spoken.string(), "Good morning. Let us begin with how your week has been."});
  session.runToEnd({"sox", spoken.string(), "-r", "48000", "-c", "1", "-b", "16", caller.string(), "pad", "3", "0.5"});
  session.runToEnd({"espeak-ng", "-v", "en+f3", "-w", spoken.string(), "The train to the coast leaves at nine."});
  session.runToEnd({"sox", spoken.string(), "-r", "48000", "-c", "1", "-b", "16", other.string(), "pad", "3", "0.5"});

  Platform::PipeWireAudioHost host;
  const auto callerPlay = session.spawn({"pw-play", "--target", "tolva-mic-feed", "-P", "application.id=com.example.Caller",
                                         caller.string()});
  const auto otherPlay = session.spawn({"pw-play", "--target", "tolva-sink", "-P", "application.id=com.example.Other",
                                        other.string()});
  // The tap needs the caller's stream to exist.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  auto hasCaller = [&] {
    for (const auto& app : SystemAudio::AudioApp::all(host))
      if (app.id == "com.example.Caller") return true;
    return false;
  };
  while (!hasCaller() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(hasCaller());
  ASSERT_TRUE(SystemAudio::AudioDevices::microphone(host, "tolva-source"));

  Capture::TrackRecorderConfiguration configuration;
  configuration.recording = {folder.path(), 60, true, 3};
  configuration.source = Capture::MacRecordingSource::call;
  configuration.microphoneUID = "tolva-source";
  configuration.tapTarget = SystemAudio::TapTarget::app("com.example.Caller");
  const auto clock = TolvaCore::SystemClock::continuous();
  const TolvaCore::SystemWallClock wall;
  Capture::TrackRecorder recorder(configuration,
                                  Capture::TrackRecorder::hostServices(host, configuration, clock, wall, [] { return true; }));
  recorder.start();
  int status = 0;
  waitpid(callerPlay, &status, 0);
  waitpid(otherPlay, &status, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto manifest = recorder.stop();

  const auto microphone = wholeTrack(*manifest.track(TolvaCore::RecordingTrackRole::microphone), folder.path());
  const auto system = wholeTrack(*manifest.track(TolvaCore::RecordingTrackRole::system), folder.path());
  AudioIO::AudioFileSource callerSound(caller), otherSound(other);
  auto callerSamples = callerSound.readFrames(0, callerSound.frameCount());
  auto otherSamples = otherSound.readFrames(0, otherSound.frameCount());
  // Only the speech, so silence can match nothing. The leading pause leaves
  // the recorder time to start before the speech does.
  callerSamples = std::vector<float>(callerSamples.begin() + 144000, callerSamples.end() - 24000);
  otherSamples = std::vector<float>(otherSamples.begin() + 144000, otherSamples.end() - 24000);

  const auto microphoneWindows = windowMatches(microphone, callerSamples, bestMatch(microphone, callerSamples).lag);
  const auto systemWindows = windowMatches(system, callerSamples, bestMatch(system, callerSamples).lag);
  ASSERT_EQ(microphoneWindows.size(), systemWindows.size());
  std::vector<double> microphoneFit, systemFit;
  std::vector<std::int64_t> offsets;
  for (std::size_t index = 0; index < systemWindows.size(); ++index) {
    microphoneFit.push_back(microphoneWindows[index].correlation);
    systemFit.push_back(systemWindows[index].correlation);
    offsets.push_back(microphoneWindows[index].lag - systemWindows[index].lag);
  }
  EXPECT_GT(median(microphoneFit), 0.9);
  EXPECT_GT(median(systemFit), 0.9);
  // The microphone hears the caller when its feed reaches it, two quanta
  // after the caller's own output; within 10 ms of that on the timeline.
  constexpr std::int64_t feedDelay = 2 * 1024;
  EXPECT_NEAR(double(median(offsets)), double(feedDelay), 480.0);
  EXPECT_LT(bestMatch(system, otherSamples).correlation, 0.3);
}

}  // namespace
}  // namespace tolva
