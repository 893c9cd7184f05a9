#pragma once
#include "TolvaCore/SpeakerID.hpp"

#include <functional>
#include <string>

namespace tolva::TouchCorrection {

// Where every request of the speakers screen goes; all run on the main thread.
struct SpeakersActions {
  std::function<void(TolvaCore::SpeakerID, std::string)> onRenameSpeaker;
  std::function<void(TolvaCore::SpeakerID)> onPlaySample;
  // The first voice is joined into the second.
  std::function<void(TolvaCore::SpeakerID, TolvaCore::SpeakerID)> onJoinSpeakers;
  std::function<void(TolvaCore::SpeakerID)> onUndoJoin;
  std::function<void(int)> onDivideAgain;
  std::function<void()> onDone;
};

}  // namespace tolva::TouchCorrection
