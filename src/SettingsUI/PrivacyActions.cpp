#include "SettingsUI/PrivacyActions.hpp"

namespace tolva::SettingsUI {

PrivacyActions PrivacyActions::sample() {
  const Action nothing = [] {};
  PrivacyActions actions;
  actions.openLanguages = nothing;
  actions.transferToNewPhone = nothing;
  actions.openActivityLog = nothing;
  actions.sharePage = "https://tolva.example/";
  actions.rateOnAppStore = nothing;
  actions.recordVoiceSample = nothing;
  actions.openAppUse = nothing;
  actions.deleteEverything = nothing;
  return actions;
}

}  // namespace tolva::SettingsUI
