#include "LanguagesUI/Quick/LanguagesText.hpp"

#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::LanguagesUI {

QString LanguagesText::text(const QString& key) const {
  return QString::fromStdString(SettingsUI::localized(key.toStdString()));
}

}  // namespace tolva::LanguagesUI
