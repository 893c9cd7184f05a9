#include "SettingsUI/PrivacyHomeRows.hpp"

#include "SettingsUI/PrivacyHome.hpp"

namespace tolva::SettingsUI {

PrivacyHomeRows privacyHomeRows(const Modes::FeaturePolicy& features, const PrivacyStatus& status,
                                const PrivacyActions& actions) {
  PrivacyHomeRows rows;
  if (actions.openAppUse) rows.appUseSubtitle = appUseSubtitle(features.use == Modes::AppUse::therapy);

  rows.showsDevices = status.sync.has_value() || actions.openTranscribingDevices.has_value();
  if (status.sync && actions.openSync) {
    rows.syncSubtitle = syncRowSubtitle(*status.sync);
    rows.syncNeedsTheUser = status.sync->isOn && status.sync->needsTheUser;
  }
  rows.showsTranscribingDevices = actions.openTranscribingDevices.has_value();
  rows.dividerBeforeTranscribingDevices = rows.showsTranscribingDevices && rows.syncSubtitle.has_value();

  rows.showsNames = features.offersPatientFolders;
  rows.showsKeeping = features.appliesRetention;
  rows.showsTransfer = actions.transferToNewPhone.has_value();

  rows.documentsTitle = documentsTitle(features.showsActivityLog);
  rows.showsActivityLog = features.showsActivityLog;
  rows.showsAcknowledgements = actions.openAcknowledgements.has_value();
  rows.dividerBeforeAcknowledgements = rows.showsAcknowledgements && rows.showsActivityLog;
  rows.showsPrivacyPolicy = actions.openPrivacyPolicy.has_value();
  rows.showsTerms = actions.openTerms.has_value();

  rows.showsAboutICloud = status.sync.has_value();
  rows.showsShare = actions.sharePage.has_value();
  rows.showsRate = actions.rateOnAppStore.has_value();
  rows.showsHelps = rows.showsShare || rows.showsRate;
  rows.dividerBeforeRate = rows.showsRate && rows.showsShare;
  rows.showsDiagnostics = actions.openDiagnostics.has_value();
  return rows;
}

}  // namespace tolva::SettingsUI
