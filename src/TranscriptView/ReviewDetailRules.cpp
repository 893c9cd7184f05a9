#include "TranscriptView/ReviewDetailRules.hpp"

#include "ReviewUI/ReviewStrings.hpp"

#include <algorithm>
#include <map>

namespace tolva::TranscriptView::ReviewDetailRules {

using SessionReview::SoundForPlayback;
using TolvaCore::TriageFlag;

std::optional<std::string> soundNote(bool isDownloading, SoundForPlayback sound, Audio audio,
                                     std::string_view language) {
  const auto text = [&](std::string_view key) { return ReviewUI::localized(key, language); };
  if (isDownloading) return text("Bringing the sound from iCloud. The player is ready when it has arrived.");
  switch (sound) {
    case SoundForPlayback::notInICloud:
      return text("The sound of this recording is not in iCloud yet. The transcript is here; the sound can be "
                  "played once the device that made it has sent it.");
    case SoundForPlayback::noConnection:
      return text("The sound could not be brought from iCloud. Check the connection, then open the recording again.");
    case SoundForPlayback::damaged:
      return text("The sound arrived damaged from iCloud, so there is no playback.");
    case SoundForPlayback::ready:
      break;
  }
  if (audio == Audio::destroyed)
    return text("The recording was deleted under the retention rule. The transcript remains, without playback.");
  if (audio == Audio::unavailable) return text("The recording could not be opened, so there is no playback.");
  return std::nullopt;
}

std::int64_t initialSpeakerCount(const std::optional<ReviewUI::ReviewTranscript>& transcript) {
  if (!transcript) return 2;
  return std::max<std::int64_t>(1, std::ssize(transcript->speakers));
}

SoundQuality quality(const TolvaCore::TriageReport& report) {
  const auto any = [&](std::initializer_list<TriageFlag> flags) {
    return std::any_of(flags.begin(), flags.end(), [&](TriageFlag flag) { return report.flags.contains(flag); });
  };
  if (any({TriageFlag::clipping, TriageFlag::tooQuiet, TriageFlag::highNoiseFloor, TriageFlag::speakerLikelyLost,
           TriageFlag::speakerBarelyPresent}))
    return SoundQuality::poor;
  if (any({TriageFlag::dcOffset, TriageFlag::isolatedTransient, TriageFlag::compressedSource}))
    return SoundQuality::fair;
  return SoundQuality::good;
}

std::vector<InspectorSpeaker> speakers(const ReviewUI::ReviewTranscript& transcript, std::string_view language) {
  std::map<TolvaCore::SpeakerID, double> spoken;
  for (const auto& segment : transcript.segments())
    if (segment.speaker) spoken[*segment.speaker] += std::max(segment.endSeconds - segment.startSeconds, 0.0);
  std::vector<InspectorSpeaker> made;
  for (const auto& speaker : transcript.speakers) {
    const auto* named = std::get_if<ReviewUI::SpeakerLabel::Named>(&speaker.label.value);
    made.push_back({speaker.id, speaker.label.string(language),
                    named ? std::optional(named->name) : std::nullopt,
                    spoken.contains(speaker.id) ? spoken[speaker.id] : 0.0, speaker.styleIndex});
  }
  return made;
}

}  // namespace tolva::TranscriptView::ReviewDetailRules
