#pragma once
// The words every recording screen names the sources, modes, level states
// and applications with, and the two colours of their own. This desktop is
// "this computer" where the words would name the machine.
#include "Capture/LevelReading.hpp"
#include "DesktopRecording/RecordingChoices.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/SessionType.hpp"

#include <string>

namespace tolva::RecordingScreens {

using DesktopRecording::MacRecordingSource;

std::string recordTitle(MacRecordingSource source);  // the menu's command
std::string sourceTitle(MacRecordingSource source);  // a card's heading
std::string sourceDetail(MacRecordingSource source);
std::string modeTitle(TolvaCore::RecordingMode mode);
std::string levelTitle(Capture::LevelState state);
std::string sessionTypeTitle(TolvaCore::SessionType type);
// The web-content entry is named as such whatever its own name; any other
// application by its name, never looked up.
std::string appDisplayName(const DesktopRecording::SoundApp& app);

struct RecordingColor {
  int red, green, blue;
  bool operator==(const RecordingColor&) const = default;
};
// The level bar of the call's or the computer's sound.
inline constexpr RecordingColor systemSoundLevel{242, 172, 82};
// The chosen source card's ground.
inline constexpr RecordingColor chosenSourceFill{247, 249, 253};

}  // namespace tolva::RecordingScreens
