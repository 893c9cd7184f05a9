#include "TolvaUI/Quick/StringsObject.hpp"

#include "TolvaUI/TolvaUIStrings.hpp"

#include <QLocale>

namespace tolva::TolvaUI {

QString StringsObject::text(const QString& key) const {
  return QString::fromStdString(localized(key.toStdString(), QLocale().name().toStdString()));
}

QString StringsObject::number(const QString& key, qint64 number) const {
  return QString::fromStdString(localizedNumber(key.toStdString(), number, QLocale().name().toStdString()));
}

}  // namespace tolva::TolvaUI
