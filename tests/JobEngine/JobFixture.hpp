#pragma once
// A job over scripted services: a recording of one track or a two-track
// call, its store, and helpers to run jobs over them and read what they did.
#include "JobEngine/InMemoryJobStore.hpp"
#include "JobEngine/TranscriptionJob.hpp"
#include "ScriptedServices.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/InMemoryPCM.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tolva::JobEngine::Testing {

inline constexpr Ticks frameTicks = 12288;

// Detector frames with speech (0.95) over [from, to) seconds of each pair, silence (0.02) elsewhere.
inline std::vector<float> speechFrames(Ticks totalTicks, const std::vector<std::pair<double, double>>& speech) {
  std::vector<float> frames(static_cast<std::size_t>((totalTicks + frameTicks - 1) / frameTicks), 0.02f);
  for (const auto& [from, to] : speech)
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const double start = static_cast<double>(static_cast<Ticks>(i) * frameTicks) / 48000.0;
      if (start >= from && start < to) frames[i] = 0.95f;
    }
  return frames;
}

inline RecordingManifest manifestOf(const std::vector<RecordingTrackRole>& roles, Ticks totalTicks,
                                    std::vector<Marker> markers = {}) {
  std::vector<RecordingTrack> tracks;
  for (auto role : roles) {
    const auto name = std::string(rawValue(role)) + "-0001.caf";
    tracks.push_back({role, {{name, 0, totalTicks, 48000, totalTicks}}, {}});
  }
  return RecordingManifest(RecordingSource::recordedInApp, tracks, std::move(markers), std::nullopt, false, Date{});
}

// A request in English without sound, prompt or terms.
inline JobRequest requestOf(RecordingManifest manifest, RecordingMode mode, std::filesystem::path workingCopy) {
  return {.mode = mode,
          .sessionType = std::nullopt,
          .declaredParticipants = std::nullopt,
          .language = LanguageCode("en"),
          .pack = {},
          .manifest = std::move(manifest),
          .master = nullptr,
          .trackMasters = {},
          .workingCopyURL = std::move(workingCopy),
          .prompt = std::nullopt,
          .chainsPreviousText = false,
          .terms = {},
          .sharesAudioAtSpeechCuts = false};
}

// One job's events, read after it ended.
inline std::vector<JobEvent> drained(TranscriptionJob& job) {
  std::vector<JobEvent> events;
  while (auto event = job.events().next()) events.push_back(*event);
  return events;
}

inline std::vector<JobEvent> stageStarts(const std::vector<JobEvent>& events) {
  std::vector<JobEvent> starts;
  for (const auto& event : events)
    if (std::holds_alternative<JobEvent::StageStarted>(event.value) ||
        std::holds_alternative<JobEvent::Finished>(event.value))
      starts.push_back(event);
  return starts;
}

// The transcript without its random segment ids, one line per item.
inline std::vector<std::string> describe(const MachineTranscript& transcript) {
  std::vector<std::string> lines;
  for (const auto& item : transcript.items) {
    std::ostringstream line;
    if (const auto* segment = item.segment()) {
      line << "segment " << (segment->speaker ? std::to_string(segment->speaker->rawValue) : "-") << " "
           << (segment->track ? std::string(rawValue(*segment->track)) : "-") << " " << segment->range.start << "-"
           << segment->range.end << ":";
      for (const auto& word : segment->words) line << word.text;
    } else if (const auto* pause = item.pause()) {
      line << "pause " << pause->startSample << "-" << pause->endSample;
    } else {
      line << "marker " << item.marker()->tick;
    }
    lines.push_back(line.str());
  }
  return lines;
}

// The services of one recording, shared by every job made for it.
struct ScriptedRecording {
  TempFolder folder;
  Ticks totalTicks;
  RecordingManifest manifest;
  std::shared_ptr<ScriptedTriage> triage = std::make_shared<ScriptedTriage>();
  std::shared_ptr<ScriptedConditioning> conditioning = std::make_shared<ScriptedConditioning>();
  std::shared_ptr<ScriptedDetector> detector = std::make_shared<ScriptedDetector>();
  std::shared_ptr<ScriptedSeparator> separator = std::make_shared<ScriptedSeparator>();
  std::shared_ptr<ScriptedRecognizer> recognizer = std::make_shared<ScriptedRecognizer>();
  std::shared_ptr<JobGate> gate = std::make_shared<OpenGate>();
  std::shared_ptr<InMemoryJobStore> memory = std::make_shared<InMemoryJobStore>();
  std::shared_ptr<JobStore> store = memory;
  JobRequest request;
  bool withSeparator = true;
  std::function<std::optional<SpeakerID>(const Diarization&)> findOwner;

  ScriptedRecording(const std::vector<RecordingTrackRole>& roles, Ticks totalTicks, RecordingMode mode)
      : totalTicks(totalTicks), manifest(manifestOf(roles, totalTicks)), request(makeRequest(mode)) {
    triage->totalTicks = totalTicks;
  }

  std::filesystem::path workingCopy(const std::string& name = "working.caf") const {
    return folder.path() / "job" / name;
  }

  std::unique_ptr<TranscriptionJob> job() {
    std::filesystem::create_directories(folder.path() / "job");
    JobEngines engines{detector, withSeparator ? separator : nullptr, recognizer, findOwner};
    return std::make_unique<TranscriptionJob>(request, engines, store, gate, JobAudio{triage, conditioning});
  }

  // Runs a new job to its end and returns its events.
  std::vector<JobEvent> run(MachineTranscript* transcript = nullptr, const StopToken& stop = {}) {
    auto made = job();
    auto result = made->run(stop);
    if (transcript) *transcript = result;
    return drained(*made);
  }

 private:
  JobRequest makeRequest(RecordingMode mode) {
    auto made = requestOf(manifest, mode, workingCopy());
    const auto sound = std::make_shared<InMemoryPCM>(48000, std::vector<float>(4800, 0.05f));
    if (manifest.tracks.size() == 1) {
      made.master = sound;
    } else {
      for (const auto& track : manifest.tracks) made.trackMasters[track.role] = sound;
    }
    return made;
  }
};

}  // namespace tolva::JobEngine::Testing
