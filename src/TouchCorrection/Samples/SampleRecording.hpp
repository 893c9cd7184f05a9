#pragma once
#include "ReviewUI/ReviewTranscript.hpp"
#include "ReviewUI/TranscriptEdits.hpp"
#include "TolvaCore/MachineTranscript.hpp"
#include "TolvaCore/TriageReport.hpp"
#include "TouchCorrection/SpeakerVoice.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tolva::TouchCorrection {

// Everything the review screens read of one recording, for previews that
// need no library, sound or job. The application never uses one.
struct SampleRecording {
  TolvaCore::MachineTranscript machine;
  std::map<TolvaCore::SpeakerID, ReviewUI::SpeakerInfo> speakers;
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::session;
  std::string folderName;
  std::optional<std::string> title;
  TolvaCore::Date date;
  double durationSeconds = 0;
  TolvaCore::TriageReport triage;
  std::map<TolvaCore::SpeakerID, double> speakingShares;
  // A speaker separation likely split off → the speaker it likely is.
  std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerID> probableDuplicates;

  // The transcript with `edits` applied; words below 0.5 read as uncertain.
  ReviewUI::ReviewTranscript transcript(const ReviewUI::TranscriptEdits& edits) const;
  // One voice per speaker of that transcript, with the stored shares, the
  // length times the share as seconds, and the stored likely duplicates.
  std::vector<SpeakerVoice> voices(const ReviewUI::TranscriptEdits& edits) const;

  // The catalogue, each built once: an excerpt of a therapy session in
  // Hebrew, a clinic team meeting of six in Hebrew and in English with the
  // same timing, and a seminar lecture with chapters and questions.
  static const SampleRecording& therapySession();
  static const SampleRecording& teamMeeting();
  static const SampleRecording& teamMeetingEnglish();
  static const SampleRecording& seminarLecture();
};

}  // namespace tolva::TouchCorrection
