#pragma once
#include "Capture/MacRecordingSource.hpp"
#include "DesktopRecording/KeyCombo.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "TolvaCore/RawEnumeration.hpp"

#include <map>
#include <optional>
#include <string>

namespace tolva::DesktopRecording {

enum class ShortcutAction { startOrFinishCall, recordMicrophone, markMoment };

// The user's system-wide shortcuts; an action without a combo has none.
struct ShortcutSet {
  std::map<ShortcutAction, KeyCombo> combos;

  // {"combos": [action, combo, …]}, the map as one flat array.
  TolvaCore::Json toJson() const;
  static ShortcutSet fromJson(const TolvaCore::Json& json);
  bool operator==(const ShortcutSet&) const = default;
};

// The desktop recording settings, kept in the preferences as JSON under
// "macRecordingSettings" with the field names as keys.
struct MacRecordingSettings {
  static constexpr const char* preferencesKey = "macRecordingSettings";

  std::optional<std::string> microphoneUID;
  Capture::MacRecordingSource defaultSource = Capture::MacRecordingSource::call;
  bool showsMenuBarItem = true;
  ShortcutSet shortcuts;

  TolvaCore::Json toJson() const;
  // Throws TolvaCore::DecodingError for a value that does not read.
  static MacRecordingSettings fromJson(const TolvaCore::Json& json);

  // The stored settings; the defaults when none are stored or what is
  // stored no longer reads.
  static MacRecordingSettings load(const Platform::Preferences& preferences);
  // Throws what the preferences' writing throws.
  void save(Platform::Preferences& preferences) const;

  bool operator==(const MacRecordingSettings&) const = default;
};

}  // namespace tolva::DesktopRecording

template <>
struct tolva::TolvaCore::RawCases<tolva::DesktopRecording::ShortcutAction> {
  static constexpr bool listable = true;
  static constexpr RawCase<DesktopRecording::ShortcutAction> table[] = {
      {DesktopRecording::ShortcutAction::startOrFinishCall, "startOrFinishCall"},
      {DesktopRecording::ShortcutAction::recordMicrophone, "recordMicrophone"},
      {DesktopRecording::ShortcutAction::markMoment, "markMoment"},
  };
};
