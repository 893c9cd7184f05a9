#include "DesktopRecording/MacRecordingSettings.hpp"

namespace tolva::DesktopRecording {

using TolvaCore::Json;

Json ShortcutSet::toJson() const {
  Json json = Json::object();
  json["combos"] = TolvaCore::encodeFlatMap(combos);
  return json;
}

ShortcutSet ShortcutSet::fromJson(const Json& json) {
  return {TolvaCore::decodeFlatMap<ShortcutAction, KeyCombo>(TolvaCore::requireKey(json, "combos"))};
}

Json MacRecordingSettings::toJson() const {
  Json json = Json::object();
  TolvaCore::putOptional(json, "microphoneUID", microphoneUID);
  json["defaultSource"] = std::string(Capture::rawValue(defaultSource));
  TolvaCore::put(json, "showsMenuBarItem", showsMenuBarItem);
  json["shortcuts"] = shortcuts.toJson();
  return json;
}

MacRecordingSettings MacRecordingSettings::fromJson(const Json& json) {
  const auto sourceText = TolvaCore::required<std::string>(json, "defaultSource");
  const auto source = Capture::macRecordingSource(sourceText);
  if (!source)
    throw TolvaCore::DecodingError(TolvaCore::DecodingError::Kind::dataCorrupted,
                                   "Cannot initialize MacRecordingSource from invalid String value " + sourceText);
  return {TolvaCore::optional<std::string>(json, "microphoneUID"), *source,
          TolvaCore::required<bool>(json, "showsMenuBarItem"),
          ShortcutSet::fromJson(TolvaCore::requireKey(json, "shortcuts"))};
}

MacRecordingSettings MacRecordingSettings::load(const Platform::Preferences& preferences) {
  const auto stored = preferences.value(preferencesKey);
  if (!stored) return {};
  try {
    return fromJson(*stored);
  } catch (const TolvaCore::DecodingError&) {
    // Settings from a build that wrote them differently start over.
    return {};
  }
}

void MacRecordingSettings::save(Platform::Preferences& preferences) const {
  preferences.setValue(preferencesKey, toJson());
}

}  // namespace tolva::DesktopRecording
