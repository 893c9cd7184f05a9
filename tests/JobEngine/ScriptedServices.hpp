#pragma once
// Scripted stand-ins for the audio services and the speech engines a job
// uses: each answers from a script and counts what it was asked.
#include "AudioIO/AudioFileSource.hpp"
#include "AudioIO/PCMFileWriter.hpp"
#include "JobEngine/JobGate.hpp"
#include "JobEngine/TrackConditioning.hpp"
#include "JobEngine/TriageAnalyzing.hpp"
#include "TolvaCore/Recognizing.hpp"
#include "TolvaCore/SpeakerSeparating.hpp"
#include "TolvaCore/SpeechDetecting.hpp"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolva::JobEngine::Testing {

using namespace TolvaCore;

// A failure of a scripted engine or service.
struct ScriptedFailure : std::runtime_error {
  ScriptedFailure() : std::runtime_error("scripted failure") {}
};

inline std::string fileNameOf(PCMSource& source) {
  auto* file = dynamic_cast<AudioIO::AudioFileSource*>(&source);
  return file ? file->fileName() : std::string();
}

class ScriptedTriage final : public TriageAnalyzing {
 public:
  Ticks totalTicks = 0;                     // sets the number of energy frames
  std::map<SpeakerID, double> signalToNoise;  // per speaker; 30 dB otherwise
  int measured = 0, featured = 0, leveled = 0;

  TriageReport measure(PCMSource&, const std::optional<std::string>& codec, bool isLossy,
                       const ProgressHandler& progress) override {
    ++measured;
    progress(0.5);
    progress(1.0);
    TriageReport report;
    report.measurements.sourceCodec = codec;
    report.measurements.sourceIsLossy = isLossy;
    return report;
  }
  FrameFeatures frameFeatures(PCMSource&) override {
    ++featured;
    return {960, std::vector<float>(static_cast<std::size_t>(totalTicks / 960), -30.0f), {}};
  }
  TriageReport addSpeakerLevels(const TriageReport& report, PCMSource&, const Diarization& diarization,
                                const std::vector<SpeechRegion>&) override {
    ++leveled;
    auto leveledReport = report;
    leveledReport.speakerLevels.clear();
    std::map<SpeakerID, bool> seen;
    for (const auto& turn : diarization.exclusiveTurns) {
      if (seen[turn.speaker]) continue;
      seen[turn.speaker] = true;
      const auto snr = signalToNoise.contains(turn.speaker) ? signalToNoise.at(turn.speaker) : 30.0;
      leveledReport.speakerLevels.push_back({turn.speaker, -20, snr, 0.5});
    }
    return leveledReport;
  }
};

// Plans by a fixed rule and writes a short 16 kHz working copy.
class ScriptedConditioning final : public TrackConditioning {
 public:
  bool liftsSpeakers = false;  // a report with two speaker levels lifts speaker 0 by 2 dB
  bool writesFile = true;
  std::function<void()> whileConditioning;
  int planned = 0;
  struct Call {
    std::string fileName;
    ConditioningPlan plan;
    std::vector<SpeakerTurn> turns;
  };
  std::vector<Call> calls;

  ConditioningPlan plan(const TriageReport& report) override {
    ++planned;
    ConditioningPlan plan{true, 70.0, {}, 3.0, {}, -1.5};
    if (liftsSpeakers && report.speakerLevels.size() >= 2) plan.speakerGainDB[SpeakerID{0}] = 2.0;
    return plan;
  }
  void condition(PCMSource&, const ConditioningPlan& plan, const std::vector<SpeakerTurn>& turns,
                 const std::filesystem::path& output, const ProgressHandler& progress) override {
    calls.push_back({output.filename().string(), plan, turns});
    if (whileConditioning) whileConditioning();
    if (writesFile) {
      AudioIO::PCMFileWriter writer(output, 16000);
      const std::vector<float> samples(1600, 0.1f);
      writer.append(samples);
      writer.finish();
    }
    progress(1.0);
  }
};

// Frames of 12,288 ticks; probabilities per working copy file name.
class ScriptedDetector final : public SpeechDetecting {
 public:
  std::map<std::string, std::vector<float>> probabilities;
  std::vector<std::string> calls;

  SpeechProbabilities speechProbabilities(PCMSource& source, const ProgressHandler& progress,
                                          const StopToken&) override {
    calls.push_back(fileNameOf(source));
    progress(1.0);
    return {12288, probabilities[calls.back()]};
  }
};

class ScriptedSeparator final : public SpeakerSeparating {
 public:
  Diarization diarization;  // what every separation finds
  std::vector<SpeakerCountHint> hints;
  int voiceprintCalls = 0;
  bool dropsOneVoiceprint = false;
  std::vector<std::vector<SampleRange>> voiceprintRanges;

  Diarization separate(PCMSource&, const SpeakerCountHint& hint, const ProgressHandler& progress,
                       const StopToken&) override {
    hints.push_back(hint);
    progress(1.0);
    return diarization;
  }
  std::vector<float> separateSingleSpeaker(PCMSource&) override { throw ScriptedFailure(); }
  std::vector<Voiceprint> voiceprints(PCMSource&, const std::vector<SampleRange>& ranges) override {
    ++voiceprintCalls;
    voiceprintRanges.push_back(ranges);
    std::vector<Voiceprint> prints;
    for (const auto& range : ranges) {
      // Widened like the real separator does for short ranges.
      const auto speaker = speakerAt(range.midpoint());
      const std::vector<float> voice{speaker == 0 ? 1.0f : 0.0f, speaker == 0 ? 0.0f : 1.0f};
      prints.push_back({SampleRange(range.start, range.end + 1), voice});
    }
    if (dropsOneVoiceprint && !prints.empty()) prints.pop_back();
    return prints;
  }

 private:
  std::int64_t speakerAt(Ticks tick) const {
    for (const auto& turn : diarization.exclusiveTurns)
      if (turn.range.contains(tick)) return turn.speaker.rawValue;
    return 0;
  }
};

// Recognises each call as "w<call>" with one word 0.2 s to 0.6 s into the
// chunk, passing the gates, unless `script` says otherwise.
class ScriptedRecognizer final : public Recognizing {
 public:
  std::string model = "scripted-model";
  std::function<RawRecognition(int call)> script;
  std::optional<int> failAtCall;  // throws ScriptedFailure on this call (from 1)
  std::function<void(int call)> afterCall;
  int prepared = 0;
  std::vector<DecodingOptions> options;
  std::vector<std::size_t> sampleCounts;

  std::string modelID() const override { return model; }
  void prepare(const ProgressHandler& progress) override {
    ++prepared;
    progress(1.0);
  }
  RawRecognition recognize(const std::vector<float>& samples, const DecodingOptions& decoding) override {
    const int call = static_cast<int>(options.size()) + 1;
    if (failAtCall == call) throw ScriptedFailure();
    options.push_back(decoding);
    sampleCounts.push_back(samples.size());
    auto recognition = script ? script(call) : standard(call);
    if (afterCall) afterCall(call);
    return recognition;
  }
  void unload() noexcept override {}

  static RawRecognition standard(int call) {
    const auto text = "w" + std::to_string(call);
    return {" " + text, {{" " + text, 0.2, 0.6, 0.9f}}, -0.2f, 1.2f, 0.1f};
  }
};

// A gate that can be held; counts how often the job waited at it.
class ScriptedGate final : public JobGate {
 public:
  void hold() {
    std::lock_guard guard(lock_);
    held_ = true;
  }
  void release() {
    {
      std::lock_guard guard(lock_);
      held_ = false;
    }
    changed_.notify_all();
  }
  // Holds from the `n`th wait on (from 1).
  void holdAtWait(int n) {
    std::lock_guard guard(lock_);
    holdAt_ = n;
  }
  // Blocks until the job is waiting at the held gate.
  int awaitWaiting() {
    std::unique_lock guard(lock_);
    changed_.wait(guard, [&] { return waiting_; });
    return waits_;
  }
  int waits() {
    std::lock_guard guard(lock_);
    return waits_;
  }

  void waitUntilOpen(const StopToken& stop) override {
    std::unique_lock guard(lock_);
    ++waits_;
    if (holdAt_ == waits_) held_ = true;
    waiting_ = held_;
    changed_.notify_all();
    changed_.wait(guard, stop, [&] { return !held_; });
    waiting_ = false;
    throwIfStopped(stop);
  }

 private:
  std::mutex lock_;
  std::condition_variable_any changed_;
  bool held_ = false;
  bool waiting_ = false;
  int waits_ = 0;
  std::optional<int> holdAt_;
};

}  // namespace tolva::JobEngine::Testing
