#pragma once
#include "Modes/AppUse.hpp"
#include "Modes/FeaturePolicy.hpp"
#include "Modes/SpeakerCount.hpp"
#include "Records/OwnerSettings.hpp"
#include "SettingsUI/PrivacySettings.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/Uuid.hpp"

#include <optional>

namespace tolva::AppModel {

// The owner's settings as the application uses them. Stored inside the
// sealed owner profile as text values ("1"/"0" for switches); reading never
// fails: a missing or unreadable value takes its default, and numbers are
// limited on reading, not on writing.
struct AppSettings {
  SettingsUI::PrivacySettings privacy;
  TolvaCore::LanguageCode defaultLanguage;
  Modes::AppUse appUse = Modes::AppUse::therapy;
  Modes::SpeakerCount conversationSpeakers = Modes::SpeakerCount::known(2);
  std::optional<TolvaCore::Uuid> defaultFolderID;

  // The defaults (biometric unlock, lock immediately, initials only, standard
  // keeping, sharing at speech cuts, two conversation speakers, no default
  // folder) with the given language and use.
  static AppSettings defaults(TolvaCore::LanguageCode language = "he",
                              Modes::AppUse use = Modes::AppUse::therapy);
  // The settings stored in `owner`.
  static AppSettings fromOwner(const Records::OwnerSettings& owner);
  // `owner` with these settings written into it; the review date and every
  // value under another key pass through, except the retired
  // "checksSoundBeforeRecording", which goes.
  Records::OwnerSettings ownerSettings(Records::OwnerSettings owner) const;

  Modes::FeaturePolicy featurePolicy() const { return Modes::FeaturePolicy::of(appUse); }

  bool operator==(const AppSettings&) const = default;
};

}  // namespace tolva::AppModel
