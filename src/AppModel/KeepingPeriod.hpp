#pragma once
#include "AppModel/AppSettings.hpp"
#include "AppServices/AudioStore.hpp"
#include "Records/Folder.hpp"
#include "Records/RetentionDue.hpp"
#include "Records/Session.hpp"
#include "Records/SessionFiles.hpp"
#include "TolvaCore/RetentionDefaults.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolva::AppModel {

// How long one recording's sound and transcript are kept; none is for ever.
// Sound goes a number of days after approval; the transcript's years count
// only in a patient folder.
struct KeepingPeriod {
  std::optional<std::int64_t> audioDaysAfterApproval;
  std::optional<std::int64_t> transcriptYears;

  // A patient folder keeps sound for its own days or the settings' (for ever
  // when sound is kept for ever and the folder sets no days). Other folders
  // keep it for ever in general use; in therapy use for their own days, the
  // settings' for clinical material, else for ever.
  static KeepingPeriod of(const Records::Session& session, const Records::Folder& folder,
                          const AppSettings& settings);

  bool operator==(const KeepingPeriod&) const = default;
};

// The defaults the record store finds due sound by: the settings' days (or
// `foreverAudioDays` when sound is kept for ever), their transcript years and
// the standard review months.
TolvaCore::RetentionDefaults keepingDefaults(const AppSettings& settings);
inline constexpr std::int64_t foreverAudioDays = 3'650'000;

// In general use only recordings in patient folders are kept for a time:
// the due entries in other folders are dropped, in their order.
std::vector<Records::RetentionDue> dueInUse(std::vector<Records::RetentionDue> due,
                                            const std::vector<Records::Folder>& folders, Modes::AppUse use);

// Removes each recording's sound and scratch folders, in order; never fails.
void removeSoundFiles(const std::vector<Records::SessionFiles>& files, const AppServices::AudioStore& audio);

}  // namespace tolva::AppModel
