#include "SettingsUI/PrivacySettings.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tolva::SettingsUI {

namespace {

using Json = nlohmann::ordered_json;

std::int64_t clampTo(std::int64_t value, std::int64_t low, std::int64_t high) {
  return std::clamp(value, low, high);
}

std::vector<std::int64_t> sortedWithForever(std::vector<std::int64_t> values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  values.push_back(RetentionSettings::keepForever);
  return values;
}

std::optional<std::int64_t> integerAt(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<std::int64_t>();
}

std::optional<bool> booleanAt(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

}  // namespace

struct RetentionJson {
  static std::optional<RetentionSettings> read(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    const auto minimum = integerAt(object, "minimumTranscriptYears");
    const auto days = integerAt(object, "audioDaysAfterApproval");
    const auto years = integerAt(object, "transcriptYears");
    if (!minimum || !days || !years) return std::nullopt;
    for (const char* key : {"keepsAudioForever", "keepsTranscriptsForever"})
      if (object.contains(key) && !object.at(key).is_boolean()) return std::nullopt;
    RetentionSettings settings;
    settings.minimumTranscriptYears_ = clampTo(*minimum, 1, RetentionSettings::maximumTranscriptYears);
    settings.setAudioDaysAfterApproval(*days);
    settings.setTranscriptYears(*years);
    settings.keepsAudioForever_ = booleanAt(object, "keepsAudioForever").value_or(false);
    settings.keepsTranscriptsForever_ = booleanAt(object, "keepsTranscriptsForever").value_or(false);
    return settings;
  }
  static Json write(const RetentionSettings& settings) {
    return Json{{"minimumTranscriptYears", settings.minimumTranscriptYears_},
                {"audioDaysAfterApproval", settings.audioDays_},
                {"transcriptYears", settings.transcriptYears_},
                {"keepsAudioForever", settings.keepsAudioForever_},
                {"keepsTranscriptsForever", settings.keepsTranscriptsForever_}};
  }
};

std::optional<AutoLockDelay> autoLockDelay(std::int64_t minutes) {
  for (const auto delay : allAutoLockDelays)
    if (static_cast<std::int64_t>(delay) == minutes) return delay;
  return std::nullopt;
}

RetentionSettings::RetentionSettings(const TolvaCore::RetentionDefaults& defaults, std::optional<std::int64_t> audioDays,
                                     std::optional<std::int64_t> transcriptYears, bool keepsAudioForever,
                                     bool keepsTranscriptsForever)
    : minimumTranscriptYears_(clampTo(defaults.transcriptYears, 1, maximumTranscriptYears)),
      keepsAudioForever_(keepsAudioForever),
      keepsTranscriptsForever_(keepsTranscriptsForever) {
  setAudioDaysAfterApproval(audioDays.value_or(defaults.audioDaysAfterVerification));
  setTranscriptYears(transcriptYears.value_or(minimumTranscriptYears_));
}

void RetentionSettings::setAudioDaysAfterApproval(std::int64_t days) {
  audioDays_ = clampTo(days, audioDayMinimum, audioDayMaximum);
}

void RetentionSettings::setTranscriptYears(std::int64_t years) {
  transcriptYears_ = clampTo(years, minimumTranscriptYears_, maximumTranscriptYears);
}

std::vector<std::int64_t> RetentionSettings::audioChoices() const {
  return sortedWithForever({14, 30, 60, 90, 180, 365, audioDays_});
}

std::vector<std::int64_t> RetentionSettings::transcriptChoices() const {
  std::vector<std::int64_t> values{minimumTranscriptYears_};
  for (const std::int64_t preset : {10, 15, 20, 25})
    if (preset >= minimumTranscriptYears_) values.push_back(preset);
  values.push_back(transcriptYears_);
  return sortedWithForever(std::move(values));
}

std::int64_t RetentionSettings::audioKeeping() const { return keepsAudioForever_ ? keepForever : audioDays_; }

void RetentionSettings::setAudioKeeping(std::int64_t value) {
  keepsAudioForever_ = value == keepForever;
  if (!keepsAudioForever_) setAudioDaysAfterApproval(value);
}

std::int64_t RetentionSettings::transcriptKeeping() const {
  return keepsTranscriptsForever_ ? keepForever : transcriptYears_;
}

void RetentionSettings::setTranscriptKeeping(std::int64_t value) {
  keepsTranscriptsForever_ = value == keepForever;
  if (!keepsTranscriptsForever_) setTranscriptYears(value);
}

std::optional<RetentionSettings> RetentionSettings::fromJson(const std::string& json) {
  const auto parsed = Json::parse(json, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return RetentionJson::read(parsed);
}

std::string RetentionSettings::toJson() const { return RetentionJson::write(*this).dump(); }

PrivacySettings PrivacySettings::sample() {
  return {true, AutoLockDelay::immediately, NameDisplay::initialsOnly,
          RetentionSettings(TolvaCore::RetentionDefaults::standard), true};
}

std::optional<PrivacySettings> PrivacySettings::fromJson(const std::string& json) {
  const auto object = Json::parse(json, nullptr, false);
  if (object.is_discarded() || !object.is_object()) return std::nullopt;
  const auto biometry = booleanAt(object, "unlocksWithBiometry");
  const auto minutes = integerAt(object, "autoLock");
  const auto delay = minutes ? autoLockDelay(*minutes) : std::nullopt;
  const auto cuts = booleanAt(object, "sharesAudioAtSpeechCuts");
  const auto names = object.find("nameDisplay");
  if (!biometry || !delay || !cuts || names == object.end() || !names->is_string() || !object.contains("retention"))
    return std::nullopt;
  std::optional<NameDisplay> display;
  if (*names == "initialsOnly") display = NameDisplay::initialsOnly;
  if (*names == "fullNames") display = NameDisplay::fullNames;
  auto retention = RetentionJson::read(object.at("retention"));
  if (!display || !retention) return std::nullopt;
  return PrivacySettings{*biometry, *delay, *display, *retention, *cuts};
}

std::string PrivacySettings::toJson() const {
  return Json{{"unlocksWithBiometry", unlocksWithBiometry},
              {"autoLock", static_cast<std::int64_t>(autoLock)},
              {"nameDisplay", nameDisplay == NameDisplay::initialsOnly ? "initialsOnly" : "fullNames"},
              {"retention", RetentionJson::write(retention)},
              {"sharesAudioAtSpeechCuts", sharesAudioAtSpeechCuts}}
      .dump();
}

PrivacySyncSummary PrivacySyncSummary::fromStatus(bool isOn, bool hasProblems, bool needsLibraryKey) {
  return {isOn, isOn && (hasProblems || needsLibraryKey)};
}

PrivacyStatus PrivacyStatus::sample(std::int64_t now) {
  return {BiometryKind::faceID, now - 2'592'000, std::nullopt};
}

}  // namespace tolva::SettingsUI
