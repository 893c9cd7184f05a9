#include "SettingsWindow/Quick/ActivityLogModel.hpp"

#include "SettingsWindow/ActivityLog.hpp"

#include <QDateTime>
#include <QLocale>
#include <QPointer>

namespace tolva::SettingsWindow {

namespace {

// Day, abbreviated month and year, then the hour and minute as the locale writes them.
QString dateText(const TolvaCore::Date& date) {
  const QLocale locale;
  const auto time = QDateTime::fromMSecsSinceEpoch(qint64(date.unixSeconds() * 1000));
  return locale.toString(time.date(), QStringLiteral("d MMM yyyy")) + QStringLiteral(", ") +
         locale.toString(time.time(), QLocale::ShortFormat);
}

}  // namespace

ActivityLogModel::ActivityLogModel(SettingsHost& host, QObject* parent) : QObject(parent) {
  host.readAuditLog([self = QPointer(this)](std::vector<Records::AuditEntry> entries) {
    if (!self) return;
    QVariantList lines;
    for (const auto& line : activityLines(entries))
      lines << QVariantMap{{"id", QString::fromStdString(line.id.text())},
                           {"text", QString::fromStdString(line.text)},
                           {"date", dateText(line.date)}};
    self->lines_ = lines;
    emit self->linesChanged();
  });
}

}  // namespace tolva::SettingsWindow
