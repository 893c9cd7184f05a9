#pragma once
#include "ReviewUI/ReviewTranscript.hpp"
#include "ReviewUI/TranscriptEdits.hpp"
#include "ReviewUI/TranscriptPlayback.hpp"
#include "SessionReview/SoundForPlayback.hpp"
#include "TranscriptView/ReviewDetailRules.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolva::TranscriptView {

// What the transcript view needs of one session's review: the transcript as
// the library holds it, its playback, and the changes and exports it asks
// for. The review model of the session answers it in the application; sample
// data answers it in the gallery. Main thread only; changes and exports
// answer later, then `onChange` runs.
class TranscriptSession {
 public:
  virtual ~TranscriptSession() = default;

  virtual std::optional<ReviewUI::ReviewTranscript> transcript() const = 0;
  virtual ReviewUI::TranscriptPlayback& playback() = 0;
  virtual ReviewDetailRules::Audio audio() const = 0;
  virtual SessionReview::SoundForPlayback sound() const = 0;
  virtual bool isAudioReady() const { return audio() == ReviewDetailRules::Audio::ready; }

  virtual void apply(std::vector<ReviewUI::SegmentEdit> edits) = 0;
  virtual void approve() = 0;
  virtual void rename(TolvaCore::SpeakerID speaker, const std::string& name) = 0;
  virtual std::optional<std::string> plainText(std::string_view locale) const = 0;
  // Writes the sound as one file and answers where; none when it cannot.
  virtual void exportRecording(std::function<void(std::optional<std::filesystem::path>)> done) = 0;
  // Notes in the audit log that an export went to `recipient`.
  virtual void noteExport(const std::string& recipient, bool isRecording) = 0;

  // Set by the view's model: runs after the transcript, the sound state or
  // the playback object changed.
  std::function<void()> onChange;
  // Runs whenever the playback's position or playing state changed.
  std::function<void()> onPlaybackTick;
};

}  // namespace tolva::TranscriptView
