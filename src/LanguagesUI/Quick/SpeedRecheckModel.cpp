#include "LanguagesUI/Quick/SpeedRecheckModel.hpp"

#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::LanguagesUI {

SpeedRecheckModel::SpeedRecheckModel(SpeedRecheckOffer offer, QObject* parent)
    : QObject(parent), offer_(std::move(offer)) {}

QString SpeedRecheckModel::buttonTitle() const { return QString::fromStdString(SettingsUI::localized("Check again")); }

void SpeedRecheckModel::setOffer(SpeedRecheckOffer offer) {
  const bool moved = offer.state != offer_.state;
  offer_ = std::move(offer);
  if (moved) emit changed();
}

void SpeedRecheckModel::checkAgain() {
  if (isRunning() || !offer_.run) return;
  offer_.run();
}

}  // namespace tolva::LanguagesUI
