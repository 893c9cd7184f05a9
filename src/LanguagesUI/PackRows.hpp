#pragma once
// The values through which the language screens speak of packs: the pack
// offered for a language, the state one row shows, and the row itself.
#include "DeviceCapacity/PackSpeed.hpp"
#include "LanguagePacks/LanguagePack.hpp"
#include "LanguagePacks/PackState.hpp"
#include "SettingsUI/ServiceValues.hpp"
#include "TolvaCore/LanguageCode.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tolva::LanguagesUI {

using LanguagePacks::LanguagePack;
using TolvaCore::LanguageCode;

// What is offered for one language: the pack that can be downloaded now, and
// the language's own catalogue pack when that one cannot be yet.
struct PackOffer {
  LanguageCode language;
  LanguagePack pack;
  std::optional<LanguagePack> awaitedPack;

  // Over `packs` (the callers pass the built-in catalogue).
  static PackOffer of(const LanguageCode& language, const std::vector<LanguagePack>& packs);
  bool isLanguageSpecific() const { return pack.kind == LanguagePack::Kind::languageSpecific; }
  bool operator==(const PackOffer&) const = default;
};

// The state of a pack as one row shows it.
struct PackRowStatus {
  struct Available {
    std::optional<std::int64_t> bytes;
    bool operator==(const Available&) const = default;
  };
  struct Downloading {
    SettingsUI::PackDownloadProgress progress;
    bool operator==(const Downloading&) const = default;
  };
  struct Paused {
    SettingsUI::PackDownloadProgress progress;
    bool operator==(const Paused&) const = default;
  };
  struct DownloadFailed {
    SettingsUI::PackDownloadFailure failure;
    bool operator==(const DownloadFailed&) const = default;
  };
  struct NeedsPreparation {
    bool operator==(const NeedsPreparation&) const = default;
  };
  struct Preparing {
    std::optional<double> fraction;  // absent while the preparation cannot tell
    bool operator==(const Preparing&) const = default;
  };
  struct PreparationFailed {
    bool operator==(const PreparationFailed&) const = default;
  };
  struct Installed {
    bool operator==(const Installed&) const = default;
  };
  struct Unavailable {
    bool operator==(const Unavailable&) const = default;
  };

  std::variant<Available, Downloading, Paused, DownloadFailed, NeedsPreparation, Preparing, PreparationFailed,
               Installed, Unavailable>
      value;

  // The library's state with the pack's size; the states only a model's own
  // work sets (paused, failed, preparing) never come from here.
  static PackRowStatus of(const LanguagePacks::PackState& state, std::optional<std::int64_t> bytes);

  template <class Case>
  const Case* as() const {
    return std::get_if<Case>(&value);
  }
  template <class Case>
  bool is() const {
    return std::holds_alternative<Case>(value);
  }
  // Needs preparation, preparing, preparation failed or installed.
  bool isOnDevice() const;
  // Downloading or preparing; a paused download is not working.
  bool isWorking() const;

  bool operator==(const PackRowStatus&) const = default;
};

// One row of the languages screen, identified by its language's code.
struct LanguageRow {
  PackOffer offer;
  PackRowStatus status;
  std::optional<DeviceCapacity::PackSpeed> speed;

  const std::string& id() const { return offer.language.rawValue; }
  bool operator==(const LanguageRow&) const = default;
};

// The language a first run starts with: the identifier's language when it is
// offered, else "en" when offered, else the first offered, else "en".
LanguageCode suggestedLanguage(const std::optional<std::string>& identifier,
                               const std::vector<LanguageCode>& offered);

}  // namespace tolva::LanguagesUI
