#pragma once
// The values of first-run setup: its steps, where a step stands in the step
// bar, the phases of the pack download, the preparation and the voice sample,
// the checklist and the outcome handed to the application.
#include "LanguagePacks/LanguagePack.hpp"
#include "Modes/AppUse.hpp"
#include "SettingsUI/ServiceValues.hpp"
#include "TolvaCore/LanguageCode.hpp"

#include <cstdint>
#include <optional>
#include <variant>

namespace tolva::SetupUI {

using LanguagePacks::LanguagePack;
using Modes::AppUse;
using SettingsUI::PackDownloadProgress;
using TolvaCore::LanguageCode;

// In the order a setup passes them; steps compare by this order.
enum class SetupStep { use = 0, welcome, security, notSupported, languagePack, preparing, voiceSample, done };

// The step of a raw value; none outside 0 to 7.
std::optional<SetupStep> setupStep(int rawValue);

struct StepPosition {
  int index = 0;
  int count = 0;
  bool operator==(const StepPosition&) const = default;
};

struct SetupResult {
  LanguageCode language;
  LanguagePack pack;
  bool hasVoiceSample = false;
  AppUse appUse = AppUse::general;
  bool operator==(const SetupResult&) const = default;
};

// The offered pack's download.
struct DownloadPhase {
  struct Checking {
    bool operator==(const Checking&) const = default;
  };
  struct NotInstalled {
    std::optional<std::int64_t> bytes;
    bool operator==(const NotInstalled&) const = default;
  };
  struct Downloading {
    PackDownloadProgress progress;
    bool operator==(const Downloading&) const = default;
  };
  struct Paused {
    PackDownloadProgress progress;
    bool operator==(const Paused&) const = default;
  };
  struct Failed {
    bool operator==(const Failed&) const = default;
  };
  struct NoConnection {
    bool operator==(const NoConnection&) const = default;
  };
  struct NotEnoughSpace {
    std::int64_t neededBytes = 0;
    std::int64_t availableBytes = 0;
    bool operator==(const NotEnoughSpace&) const = default;
  };
  struct Installed {
    bool operator==(const Installed&) const = default;
  };

  std::variant<Checking, NotInstalled, Downloading, Paused, Failed, NoConnection, NotEnoughSpace, Installed> value;

  template <class Case>
  bool is() const {
    return std::holds_alternative<Case>(value);
  }
  template <class Case>
  const Case* as() const {
    return std::get_if<Case>(&value);
  }
  bool operator==(const DownloadPhase&) const = default;
};

// The one-time preparation of the pack's model.
struct PreparationPhase {
  struct Waiting {
    bool operator==(const Waiting&) const = default;
  };
  struct Running {
    std::optional<double> fraction;  // none until the preparer reports one
    bool operator==(const Running&) const = default;
  };
  struct Failed {
    bool operator==(const Failed&) const = default;
  };
  struct Done {
    bool operator==(const Done&) const = default;
  };

  std::variant<Waiting, Running, Failed, Done> value;

  template <class Case>
  bool is() const {
    return std::holds_alternative<Case>(value);
  }
  template <class Case>
  const Case* as() const {
    return std::get_if<Case>(&value);
  }
  bool operator==(const PreparationPhase&) const = default;
};

// The voice-sample recording.
struct EnrolmentPhase {
  struct Ready {
    bool operator==(const Ready&) const = default;
  };
  struct Recording {
    double elapsed = 0;  // seconds, 0 to the sample duration
    double level = 0;    // 0 to 1
    bool operator==(const Recording&) const = default;
  };
  struct Saving {
    bool operator==(const Saving&) const = default;
  };
  struct Failed {
    SettingsUI::VoiceEnrolmentFailure failure = SettingsUI::VoiceEnrolmentFailure::failed;
    bool operator==(const Failed&) const = default;
  };

  std::variant<Ready, Recording, Saving, Failed> value;

  template <class Case>
  bool is() const {
    return std::holds_alternative<Case>(value);
  }
  template <class Case>
  const Case* as() const {
    return std::get_if<Case>(&value);
  }
  bool operator==(const EnrolmentPhase&) const = default;
};

enum class VoiceSampleOutcome { recorded, skipped };

struct ChecklistItem {
  enum class Kind { languagePack, model, voiceSample };
  enum class State { upcoming, current, done, skipped };
  Kind kind = Kind::languagePack;
  State state = State::upcoming;
  bool operator==(const ChecklistItem&) const = default;
};

// Why the running download is being stopped.
enum class StopIntent { pause, cancel };

}  // namespace tolva::SetupUI
