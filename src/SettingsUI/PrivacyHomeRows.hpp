#pragma once
// Which sections and rows the settings home screen shows, and the dividers
// between them, from the usage mode, the device status and which of the
// host's optional actions are present.
#include "Modes/FeaturePolicy.hpp"
#include "SettingsUI/PrivacyActions.hpp"
#include "SettingsUI/PrivacySettings.hpp"

#include <optional>
#include <string>

namespace tolva::SettingsUI {

struct PrivacyHomeRows {
  std::optional<std::string> appUseSubtitle{};  // the app-use card, when offered

  bool showsDevices = false;  // "Your devices", also with an empty card
  std::optional<std::string> syncSubtitle{};
  bool syncNeedsTheUser = false;  // the subtitle is drawn as a caution
  bool showsTranscribingDevices = false;
  bool dividerBeforeTranscribingDevices = false;

  bool showsNames = false;
  bool showsKeeping = false;  // the keeping section and the legal footnote
  bool showsTransfer = false;

  std::string documentsTitle{};
  bool showsActivityLog = false;
  bool showsAcknowledgements = false;
  bool dividerBeforeAcknowledgements = false;
  // The dividers before these two are drawn even with no row above them.
  bool showsPrivacyPolicy = false;
  bool showsTerms = false;

  bool showsAboutICloud = false;
  bool showsHelps = false;  // "If Tolva helps you"
  bool showsShare = false;
  bool showsRate = false;
  bool dividerBeforeRate = false;
  bool showsDiagnostics = false;

  bool operator==(const PrivacyHomeRows&) const = default;
};

PrivacyHomeRows privacyHomeRows(const Modes::FeaturePolicy& features, const PrivacyStatus& status,
                                const PrivacyActions& actions);

}  // namespace tolva::SettingsUI
