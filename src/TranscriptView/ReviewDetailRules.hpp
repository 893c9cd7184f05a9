#pragma once
#include "ReviewUI/ReviewTranscript.hpp"
#include "SessionReview/SoundForPlayback.hpp"
#include "TolvaCore/TriageReport.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The review detail's rules beside the transcript: the note on the sound,
// the speakers of the inspector and the count the speaker sheet opens with.
namespace tolva::TranscriptView::ReviewDetailRules {

// Mirrors the review model's states of its sound.
enum class Audio { loading, ready, destroyed, unavailable };

// Why the player cannot play; none while it can (or is still opening).
std::optional<std::string> soundNote(bool isDownloading, SessionReview::SoundForPlayback sound, Audio audio,
                                     std::string_view language = "en");

// 1 for a transcript of one speaker or none, else its number of speakers;
// 2 without a transcript.
std::int64_t initialSpeakerCount(const std::optional<ReviewUI::ReviewTranscript>& transcript);

enum class SoundQuality { good, fair, poor };
SoundQuality quality(const TolvaCore::TriageReport& report);

struct InspectorSpeaker {
  TolvaCore::SpeakerID id;
  std::string label;  // as the transcript labels it
  std::optional<std::string> name;
  double speakingSeconds = 0;
  std::int64_t styleIndex = 0;
  bool operator==(const InspectorSpeaker&) const = default;
};
// The transcript's speakers in order with the time each speaks; a segment
// ending before its start adds nothing.
std::vector<InspectorSpeaker> speakers(const ReviewUI::ReviewTranscript& transcript, std::string_view language = "en");

}  // namespace tolva::TranscriptView::ReviewDetailRules
