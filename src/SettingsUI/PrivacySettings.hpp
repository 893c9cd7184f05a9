#pragma once
// The owner's privacy and keeping settings as the settings screens show and
// change them. Keeping periods are clamped into their limits on every write.
#include "SettingsUI/ServiceValues.hpp"
#include "TolvaCore/RetentionDefaults.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tolva::SettingsUI {

enum class AutoLockDelay { immediately = 0, oneMinute = 1, fiveMinutes = 5, fifteenMinutes = 15 };
inline constexpr std::array<AutoLockDelay, 4> allAutoLockDelays{
    AutoLockDelay::immediately, AutoLockDelay::oneMinute, AutoLockDelay::fiveMinutes, AutoLockDelay::fifteenMinutes};
std::optional<AutoLockDelay> autoLockDelay(std::int64_t minutes);

enum class NameDisplay { initialsOnly, fullNames };

class RetentionSettings {
 public:
  static constexpr std::int64_t audioDayMinimum = 1;
  static constexpr std::int64_t audioDayMaximum = 365;
  static constexpr std::int64_t maximumTranscriptYears = 50;
  // In the single-number views and the choice lists: keep forever (the
  // plain name is a Qt macro).
  static constexpr std::int64_t keepForever = std::numeric_limits<std::int64_t>::max();

  RetentionSettings(const TolvaCore::RetentionDefaults& defaults, std::optional<std::int64_t> audioDays = {},
                    std::optional<std::int64_t> transcriptYears = {}, bool keepsAudioForever = false,
                    bool keepsTranscriptsForever = false);

  std::int64_t minimumTranscriptYears() const { return minimumTranscriptYears_; }
  std::int64_t audioDaysAfterApproval() const { return audioDays_; }
  std::int64_t transcriptYears() const { return transcriptYears_; }
  bool keepsAudioForever() const { return keepsAudioForever_; }
  bool keepsTranscriptsForever() const { return keepsTranscriptsForever_; }
  void setAudioDaysAfterApproval(std::int64_t days);
  void setTranscriptYears(std::int64_t years);
  void setKeepsAudioForever(bool on) { keepsAudioForever_ = on; }
  void setKeepsTranscriptsForever(bool on) { keepsTranscriptsForever_ = on; }

  // The choices the two keeping rows offer, ascending, `keepForever` last.
  std::vector<std::int64_t> audioChoices() const;
  std::vector<std::int64_t> transcriptChoices() const;

  // `keepForever` when the flag is set, otherwise the count. Writing it
  // sets the flag and keeps the count; any other number clears it.
  std::int64_t audioKeeping() const;
  void setAudioKeeping(std::int64_t value);
  std::int64_t transcriptKeeping() const;
  void setTranscriptKeeping(std::int64_t value);

  // Fails (none) on a missing or mistyped required key; clamps what it reads.
  static std::optional<RetentionSettings> fromJson(const std::string& json);
  std::string toJson() const;

  bool operator==(const RetentionSettings&) const = default;

 private:
  RetentionSettings() = default;
  std::int64_t minimumTranscriptYears_ = 1;
  std::int64_t audioDays_ = 1;
  std::int64_t transcriptYears_ = 1;
  bool keepsAudioForever_ = false;
  bool keepsTranscriptsForever_ = false;
  friend struct RetentionJson;
};

struct PrivacySettings {
  bool unlocksWithBiometry;
  AutoLockDelay autoLock;
  NameDisplay nameDisplay;
  RetentionSettings retention;
  bool sharesAudioAtSpeechCuts;

  // Unlock with biometry, lock immediately, initials, standard keeping.
  static PrivacySettings sample();
  static std::optional<PrivacySettings> fromJson(const std::string& json);
  std::string toJson() const;
  bool operator==(const PrivacySettings&) const = default;
};

struct PrivacySyncSummary {
  bool isOn = false;
  bool needsTheUser = false;
  // From the sync status: needs the user only while sync is on.
  static PrivacySyncSummary fromStatus(bool isOn, bool hasProblems, bool needsLibraryKey);
  bool operator==(const PrivacySyncSummary&) const = default;
};

struct PrivacyStatus {
  BiometryKind biometry = BiometryKind::none;
  std::optional<std::int64_t> voiceSampleDate;  // seconds since 1970
  std::optional<PrivacySyncSummary> sync;
  // Face ID, a voice sample 30 days before `now`, no sync.
  static PrivacyStatus sample(std::int64_t now);
  bool operator==(const PrivacyStatus&) const = default;
};

}  // namespace tolva::SettingsUI
