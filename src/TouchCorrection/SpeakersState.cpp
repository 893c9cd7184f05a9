#include "TouchCorrection/SpeakersState.hpp"

#include "ReviewUI/ReviewFormat.hpp"
#include "ReviewUI/ReviewStrings.hpp"
#include "TolvaCore/TextTable.hpp"
#include "TouchCorrection/Trimming.hpp"

#include <algorithm>

namespace tolva::TouchCorrection {

using ReviewUI::localized;
using ReviewUI::SpeakerLabel;
using TolvaCore::RecordingMode;
using TolvaCore::SpeakerID;

namespace {

std::string byMode(RecordingMode mode, const char* session, const char* meeting, const char* lecture,
                   const char* conversation) {
  switch (mode) {
    case RecordingMode::session: return localized(session);
    case RecordingMode::meeting: return localized(meeting);
    case RecordingMode::lecture: return localized(lecture);
    case RecordingMode::conversation: return localized(conversation);
  }
  return localized(session);
}

std::string presentName(const SpeakerVoice& voice) {
  if (const auto* named = std::get_if<SpeakerLabel::Named>(&voice.speaker.label.value)) return named->name;
  return {};
}

}  // namespace

SpeakersState::SpeakersState(std::vector<SpeakerVoice> voices, std::vector<ReviewUI::JoinedVoice> joined, RecordingMode mode)
    : voices_(std::move(voices)), joined_(std::move(joined)), mode_(mode),
      divideCount_(std::clamp(static_cast<int>(voices_.size()), fewestPeople, mostPeople)) {
  for (const auto& voice : voices_) names_[voice.speaker.id] = presentName(voice);
}

void SpeakersState::show(std::vector<SpeakerVoice> voices, std::vector<ReviewUI::JoinedVoice> joined) {
  voices_ = std::move(voices);
  joined_ = std::move(joined);
}

std::string SpeakersState::typedName(SpeakerID voice) const {
  const auto found = names_.find(voice);
  return found == names_.end() ? std::string() : found->second;
}

void SpeakersState::setDivideCount(int count) { divideCount_ = std::clamp(count, fewestPeople, mostPeople); }

SpeakerLabel SpeakersState::defaultLabel(const SpeakerVoice& voice) const {
  return ReviewUI::SpeakerPresentation::label(voice.speaker.id, ReviewUI::SpeakerInfo{std::nullopt, voice.speaker.role});
}

SpeakerLabel SpeakersState::currentLabel(const SpeakerVoice& voice) const {
  auto name = trimmed(typedName(voice.speaker.id));
  if (!name.empty()) return {SpeakerLabel::Named{std::move(name)}};
  return defaultLabel(voice);
}

std::optional<std::string> SpeakersState::rename(const SpeakerVoice& voice) const {
  auto name = trimmed(typedName(voice.speaker.id));
  if (name == presentName(voice)) return std::nullopt;
  return name;
}

std::vector<std::pair<SpeakerID, std::string>> SpeakersState::renames() const {
  std::vector<std::pair<SpeakerID, std::string>> all;
  for (const auto& voice : voices_)
    if (auto name = rename(voice)) all.emplace_back(voice.speaker.id, std::move(*name));
  return all;
}

const SpeakerVoice* SpeakersState::leastHeardVoice() const {
  const SpeakerVoice* least = nullptr;
  for (const auto& voice : voices_)
    if (!least || voice.speakingSeconds < least->speakingSeconds ||
        (voice.speakingSeconds == least->speakingSeconds && voice.speaker.id > least->speaker.id))
      least = &voice;
  return least;
}

const SpeakerVoice* SpeakersState::partner(const SpeakerVoice& voice) const {
  return voice.probablySameAs ? this->voice(*voice.probablySameAs) : nullptr;
}

const SpeakerVoice* SpeakersState::voice(SpeakerID id) const {
  const auto found = std::find_if(voices_.begin(), voices_.end(), [&](const auto& v) { return v.speaker.id == id; });
  return found == voices_.end() ? nullptr : &*found;
}

std::string SpeakersState::title() const {
  return byMode(mode_, "Speakers in the session", "Speakers in the meeting", "Speakers in the lecture", "Speakers");
}

std::string SpeakersState::introduction() const {
  const auto key = mode_ == RecordingMode::conversation
                       ? "Tolva found %lld voices. If that is not right, set the number and Tolva divides the "
                         "conversation again. The words and your corrections stay."
                       : "Tolva found %lld voices. If that is not right, set the number and Tolva divides the "
                         "recording again. The words and your corrections stay.";
  return ReviewUI::localizedNumber(key, static_cast<long long>(voices_.size()));
}

std::string SpeakersState::privacyNote() const {
  return byMode(mode_, "Names are kept for this session only. Participants' voiceprints are not kept.",
                "Names are kept for this meeting only. Participants' voiceprints are not kept.",
                "Names are kept for this lecture only. Participants' voiceprints are not kept.",
                "Names are kept for this conversation only. Participants' voiceprints are not kept.");
}

std::string SpeakersState::divideTitle() const { return ReviewUI::localizedNumber("Divide again into %lld", divideCount_); }

std::optional<std::string> SpeakersState::joinTitle() const {
  if (voices_.size() < 2) return std::nullopt;
  return TolvaCore::fillPlaces(localized("Join %@ with another speaker"), {currentLabel(*leastHeardVoice()).string()});
}

std::string SpeakersState::namePlaceholder(const SpeakerVoice& voice) const {
  return TolvaCore::fillPlaces(localized("%@ · add a name"), {defaultLabel(voice).string()});
}

std::string SpeakersState::speakingTime(const SpeakerVoice& voice) const {
  const auto duration = ReviewUI::ReviewFormat::durationText(voice.speakingSeconds);
  if (!voice.hasLittleSpeech()) return duration;
  return TolvaCore::fillPlaces(localized("%@, little speech"), {duration});
}

std::optional<std::string> SpeakersState::sameVoiceNote(const SpeakerVoice& voice) const {
  const auto* other = partner(voice);
  if (!other) return std::nullopt;
  return TolvaCore::fillPlaces(localized("Maybe the same voice as %@"), {currentLabel(*other).string()});
}

std::string SpeakersState::joinedWith(const ReviewUI::JoinedVoice& joined) const {
  const auto* into = voice(joined.into);
  const auto label = into ? currentLabel(*into) : SpeakerLabel{SpeakerLabel::Fixed::unknown};
  return TolvaCore::fillPlaces(localized("Voice joined with %@"), {label.string()});
}

std::optional<std::string> SpeakersState::joinMessage(const SpeakerVoice& voice) const {
  const auto* other = partner(voice);
  if (!other) return std::nullopt;
  return TolvaCore::fillPlaces(localized("Everything %@ said will appear under %@."),
                               {currentLabel(voice).string(), currentLabel(*other).string()});
}

}  // namespace tolva::TouchCorrection
