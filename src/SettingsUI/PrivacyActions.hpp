#pragma once
// What the settings home screen asks its host to do. An absent optional
// action hides the row (or the section) that would call it.
#include <functional>
#include <optional>
#include <string>

namespace tolva::SettingsUI {

struct PrivacyActions {
  using Action = std::function<void()>;

  Action openLanguages;
  std::optional<Action> transferToNewPhone;
  Action openActivityLog;
  std::optional<Action> openDiagnostics;
  std::optional<Action> openAcknowledgements;
  std::optional<Action> openPrivacyPolicy;
  std::optional<Action> openTerms;
  std::optional<std::string> sharePage;  // the product page's web address
  std::optional<Action> rateOnAppStore;
  Action recordVoiceSample;
  std::optional<Action> openAppUse;
  Action deleteEverything;  // after the user confirmed
  std::optional<Action> openSync;
  std::optional<Action> openTranscribingDevices;
  std::optional<Action> chooseDeletionScope;

  // Every action does nothing; transfer, rating, app use and the product
  // page are present, the other optional ones absent.
  static PrivacyActions sample();
};

}  // namespace tolva::SettingsUI
