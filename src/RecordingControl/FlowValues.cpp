#include "RecordingControl/FlowValues.hpp"

#include "TolvaCore/UnicodeProperties.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

#include <algorithm>

namespace tolva::RecordingControl {

SessionRow::SessionRow(TolvaCore::Uuid id, std::optional<std::string> title, TolvaCore::Date date,
                       double durationSeconds, State state, std::int64_t segmentsToCheck, std::int64_t markedMoments,
                       AudioFate audio, std::optional<TolvaCore::RecordingMode> mode,
                       std::optional<std::int64_t> people, bool isImported)
    : id(id),
      title(std::move(title)),
      date(date),
      durationSeconds(durationSeconds),
      state(state),
      segmentsToCheck(segmentsToCheck),
      markedMoments(markedMoments),
      audio(audio),
      mode(mode),
      people(people),
      isImported(isImported) {
  // White_Space covers the line ends as well as the spaces.
  if (this->title && std::ranges::all_of(TolvaCore::unicodeScalars(*this->title), TolvaCore::isWhiteSpace))
    this->title.reset();
}

std::vector<SessionRow::Fact> SessionRow::facts() const {
  std::vector<Fact> facts{{Fact::Length{durationSeconds}}};
  switch (state) {
    case State::processing:
      facts.push_back({Fact::Preparing{}});
      break;
    case State::waitingForTranscript:
      break;
    case State::toReview:
      if (segmentsToCheck > 0) facts.push_back({Fact::ToCheck{segmentsToCheck}});
      if (markedMoments > 0) facts.push_back({Fact::MarkedMoments{markedMoments}});
      break;
    case State::verified:
      if (const auto* deletes = std::get_if<AudioFate::DeletesIn>(&audio.value))
        facts.push_back({Fact::AudioDeletesIn{std::max<std::int64_t>(deletes->days, 0)}});
      else if (std::holds_alternative<AudioFate::Deleted>(audio.value))
        facts.push_back({Fact::TranscriptOnly{}});
      break;
  }
  return facts;
}

}  // namespace tolva::RecordingControl
