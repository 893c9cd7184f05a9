#include "AppModel/AppSettings.hpp"

#include "AppModel/AwayLock.hpp"
#include "TolvaCore/RetentionDefaults.hpp"

#include <charconv>
#include <string>

namespace tolva::AppModel {

using SettingsUI::AutoLockDelay;
using SettingsUI::NameDisplay;
using Values = std::map<std::string, std::string>;

namespace {

const std::string* entry(const Values& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

// Unset only by exactly "0"; set only by exactly "1".
bool readOnUnlessZero(const Values& values, const std::string& key) {
  const auto* text = entry(values, key);
  return !text || *text != "0";
}
bool readOnlyWhenOne(const Values& values, const std::string& key) {
  const auto* text = entry(values, key);
  return text && *text == "1";
}

// A decimal integer with an optional sign; anything else (also a number
// beyond 64 bits) counts as missing.
std::optional<std::int64_t> readInteger(const Values& values, const std::string& key) {
  const auto* text = entry(values, key);
  if (!text || text->empty()) return std::nullopt;
  std::string_view digits = *text;
  bool negative = false;
  if (digits.front() == '+' || digits.front() == '-') {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty() || digits.front() == '-' || digits.front() == '+') return std::nullopt;
  const std::string signedDigits = (negative ? "-" : "") + std::string(digits);
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), number);
  if (error != std::errc() || end != signedDigits.data() + signedDigits.size()) return std::nullopt;
  return number;
}

AutoLockDelay delayOfSeconds(std::int64_t seconds) {
  switch (seconds) {
    case 60: return AutoLockDelay::oneMinute;
    case 300: return AutoLockDelay::fiveMinutes;
    case 900: return AutoLockDelay::fifteenMinutes;
    default: return AutoLockDelay::immediately;
  }
}

const char* flag(bool on) { return on ? "1" : "0"; }

}  // namespace

AppSettings AppSettings::defaults(TolvaCore::LanguageCode language, Modes::AppUse use) {
  return {SettingsUI::PrivacySettings{true, AutoLockDelay::immediately, NameDisplay::initialsOnly,
                                      SettingsUI::RetentionSettings(TolvaCore::RetentionDefaults::standard), true},
          std::move(language), use, Modes::SpeakerCount::known(2), std::nullopt};
}

AppSettings AppSettings::fromOwner(const Records::OwnerSettings& owner) {
  const auto& values = owner.values;
  AppSettings settings = defaults(owner.defaultLanguage);
  if (const auto* use = entry(values, "appUse"))
    settings.appUse = *use == "general" ? Modes::AppUse::general : Modes::AppUse::therapy;
  if (const auto* speakers = entry(values, "conversationSpeakers"))
    settings.conversationSpeakers = Modes::SpeakerCount::fromRawValue(*speakers).value_or(Modes::SpeakerCount::known(2));
  if (const auto* folder = entry(values, "defaultFolderID")) settings.defaultFolderID = TolvaCore::Uuid::parse(*folder);
  settings.privacy.unlocksWithBiometry = readOnUnlessZero(values, "unlocksWithBiometry");
  const auto* display = entry(values, "nameDisplay");
  settings.privacy.nameDisplay = display && *display == "fullNames" ? NameDisplay::fullNames : NameDisplay::initialsOnly;
  settings.privacy.sharesAudioAtSpeechCuts = readOnUnlessZero(values, "sharesAudioAtSpeechCuts");
  settings.privacy.autoLock = delayOfSeconds(owner.autoLockSeconds);
  settings.privacy.retention = SettingsUI::RetentionSettings(
      TolvaCore::RetentionDefaults::standard, readInteger(values, "audioDays"), readInteger(values, "transcriptYears"),
      readOnlyWhenOne(values, "keepsAudioForever"), readOnlyWhenOne(values, "keepsTranscriptsForever"));
  return settings;
}

Records::OwnerSettings AppSettings::ownerSettings(Records::OwnerSettings owner) const {
  owner.defaultLanguage = defaultLanguage;
  owner.autoLockSeconds = static_cast<std::int64_t>(seconds(privacy.autoLock));
  auto& values = owner.values;
  const auto& retention = privacy.retention;
  values["unlocksWithBiometry"] = flag(privacy.unlocksWithBiometry);
  values["nameDisplay"] = privacy.nameDisplay == NameDisplay::fullNames ? "fullNames" : "initialsOnly";
  values["audioDays"] = std::to_string(retention.audioDaysAfterApproval());
  values["transcriptYears"] = std::to_string(retention.transcriptYears());
  values.erase("checksSoundBeforeRecording");
  values["sharesAudioAtSpeechCuts"] = flag(privacy.sharesAudioAtSpeechCuts);
  values["keepsAudioForever"] = flag(retention.keepsAudioForever());
  values["keepsTranscriptsForever"] = flag(retention.keepsTranscriptsForever());
  values["appUse"] = appUse == Modes::AppUse::general ? "general" : "therapy";
  values["conversationSpeakers"] = conversationSpeakers.rawValue();
  if (defaultFolderID)
    values["defaultFolderID"] = defaultFolderID->text();
  else
    values.erase("defaultFolderID");
  return owner;
}

}  // namespace tolva::AppModel
