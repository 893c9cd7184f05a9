#include "TolvaUI/Quick/StringsObject.hpp"

#include "TolvaUI/TolvaUIStrings.hpp"

#include <QLocale>

namespace tolva::TolvaUI {

QString StringsObject::text(const QString& key) const {
  return QString::fromStdString(localized(key.toStdString(), QLocale().name().toStdString()));
}

}  // namespace tolva::TolvaUI
