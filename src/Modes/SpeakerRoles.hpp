#pragma once
// Who plays which part once the speakers are told apart: the owner and the
// other participants, or the lecturer and the audience of a lecture, whose
// speakers are first reduced to the lecturer and everyone else. Pure
// functions; safe from any thread.
#include "Modes/ModePolicy.hpp"
#include "TolvaCore/Diarization.hpp"
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/SpeakerRole.hpp"
#include "TolvaCore/Timeline.hpp"

#include <map>
#include <optional>

namespace tolva::Modes::SpeakerRoles {

// The summed length of each speaker's exclusive turns, for every speaker that
// has one: time in which several talk at once counts for nobody.
std::map<TolvaCore::SpeakerID, TolvaCore::Ticks> speakingTime(const TolvaCore::Diarization& diarization);

// The speaker with the most speaking time, the smaller number on a tie; none
// without exclusive turns.
std::optional<TolvaCore::SpeakerID> dominantSpeaker(const TolvaCore::Diarization& diarization);

// Speaker 0 for the dominant speaker and 1 for everyone else. Each group's
// turns that touch or overlap become one turn (a gap, however short, keeps
// them apart); only the dominant speaker's embedding is kept, under 0;
// overlaps stay. Without a dominant speaker, the diarization unchanged.
TolvaCore::Diarization reducedToTwoGroups(const TolvaCore::Diarization& diarization);

// A role for each speaker of the exclusive turns (speakers heard only while
// others talk get none): by the policy's labelling, `owner` for the given
// owner and `participant` for the rest, or `lecturer` for the dominant
// speaker and `audience` for the rest.
std::map<TolvaCore::SpeakerID, TolvaCore::SpeakerRole> roles(const ModePolicy& policy,
                                                              const TolvaCore::Diarization& diarization,
                                                              std::optional<TolvaCore::SpeakerID> owner);

}  // namespace tolva::Modes::SpeakerRoles
