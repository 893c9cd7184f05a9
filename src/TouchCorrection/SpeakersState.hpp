#pragma once
#include "TolvaCore/RecordingMode.hpp"
#include "TouchCorrection/SpeakerVoice.hpp"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolva::TouchCorrection {

// What the speakers screen keeps while it is shown (the typed names, the
// count of people) and the rules it reads its labels by. The voices and
// joined voices are the host's and are replaced when it shows new ones; the
// typed names and the count stay.
class SpeakersState {
 public:
  static constexpr int fewestPeople = 1;
  static constexpr int mostPeople = 12;

  SpeakersState(std::vector<SpeakerVoice> voices, std::vector<ReviewUI::JoinedVoice> joined, TolvaCore::RecordingMode mode);

  void show(std::vector<SpeakerVoice> voices, std::vector<ReviewUI::JoinedVoice> joined);
  const std::vector<SpeakerVoice>& voices() const { return voices_; }
  const std::vector<ReviewUI::JoinedVoice>& joined() const { return joined_; }
  TolvaCore::RecordingMode mode() const { return mode_; }

  // The name field's text; a voice never typed into reads empty.
  std::string typedName(TolvaCore::SpeakerID voice) const;
  void type(TolvaCore::SpeakerID voice, std::string text) { names_[voice] = std::move(text); }
  int divideCount() const { return divideCount_; }
  void setDivideCount(int count);

  // By role alone, as if the voice had no name: "You", "Lecturer",
  // "Audience", else its number.
  ReviewUI::SpeakerLabel defaultLabel(const SpeakerVoice& voice) const;
  // The typed name, trimmed, when there is one; else the default label.
  ReviewUI::SpeakerLabel currentLabel(const SpeakerVoice& voice) const;
  // The rename that committing this voice's field asks for: its trimmed
  // text when that differs from the voice's present name.
  std::optional<std::string> rename(const SpeakerVoice& voice) const;
  // Those renames for every voice, in the voices' order.
  std::vector<std::pair<TolvaCore::SpeakerID, std::string>> renames() const;
  // Fewest speaking seconds; among equals, the highest speaker id.
  const SpeakerVoice* leastHeardVoice() const;
  // The first voice with the id `voice` may be the same as.
  const SpeakerVoice* partner(const SpeakerVoice& voice) const;
  const SpeakerVoice* voice(TolvaCore::SpeakerID id) const;

  // Texts, by the mode and the voices.
  std::string title() const;
  std::string introduction() const;
  std::string privacyNote() const;
  std::string divideTitle() const;
  // None with fewer than two voices.
  std::optional<std::string> joinTitle() const;
  std::string namePlaceholder(const SpeakerVoice& voice) const;
  // "2 min", or "45 sec, little speech" under a minute.
  std::string speakingTime(const SpeakerVoice& voice) const;
  std::optional<std::string> sameVoiceNote(const SpeakerVoice& voice) const;
  std::string joinedWith(const ReviewUI::JoinedVoice& joined) const;
  // The confirmation's message for joining `voice` into its partner; none
  // without a partner.
  std::optional<std::string> joinMessage(const SpeakerVoice& voice) const;

 private:
  std::vector<SpeakerVoice> voices_;
  std::vector<ReviewUI::JoinedVoice> joined_;
  TolvaCore::RecordingMode mode_;
  std::map<TolvaCore::SpeakerID, std::string> names_;
  int divideCount_;
};

}  // namespace tolva::TouchCorrection
