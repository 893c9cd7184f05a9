#pragma once
#include <variant>

namespace tolva::LanguagePacks {

// A pack's state on this device.
struct PackState {
  // No valid receipt, and the pack can be downloaded.
  struct NotInstalled {
    bool operator==(const NotInstalled&) const = default;
  };
  // A download runs in this process; `fraction` is the last one reported.
  struct Downloading {
    double fraction = 0;
    bool operator==(const Downloading&) const = default;
  };
  // Installed, but not prepared on the current build stamp.
  struct NeedsPreparation {
    bool operator==(const NeedsPreparation&) const = default;
  };
  // Installed and prepared on the current build stamp.
  struct Ready {
    bool operator==(const Ready&) const = default;
  };
  // No valid receipt, and the pack is not yet available for download.
  struct Unavailable {
    bool operator==(const Unavailable&) const = default;
  };

  std::variant<NotInstalled, Downloading, NeedsPreparation, Ready, Unavailable> value;

  bool operator==(const PackState&) const = default;
};

}  // namespace tolva::LanguagePacks
