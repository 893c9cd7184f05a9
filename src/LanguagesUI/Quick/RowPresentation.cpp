#include "LanguagesUI/Quick/RowPresentation.hpp"

#include "LanguagesUI/LanguageNames.hpp"
#include "LanguagesUI/LanguageRowWording.hpp"

namespace tolva::LanguagesUI {

namespace {

QString text(const std::optional<std::string>& value) {
  return value ? QString::fromStdString(*value) : QString();
}

QString actionName(RowTrailing::Action action) {
  switch (action) {
    case RowTrailing::Action::download: return QStringLiteral("download");
    case RowTrailing::Action::prepare: return QStringLiteral("prepare");
    case RowTrailing::Action::none: break;
  }
  return {};
}

}  // namespace

QVariantMap rowPresentation(const LanguageRow& row, bool isDefault, bool showsDetail, bool canPause,
                            const std::string& locale) {
  const auto& code = row.offer.language.rawValue;
  std::optional<std::string> speed;
  if (row.status.is<PackRowStatus::Installed>() && row.speed) speed = packSpeedText(*row.speed);
  const auto status = showsDetail ? statusLine(row.status) : std::nullopt;
  const auto progress = rowProgress(row.status, showsDetail);
  const auto trailing = rowTrailing(row.status, showsDetail, canPause);
  return {
      {"language", QString::fromStdString(code)},
      {"title", QString::fromStdString(ownName(code))},
      {"accessibleName", QString::fromStdString(nameIn(code, locale))},
      {"packLine", QString::fromStdString(packLine(row.offer, isDefault, locale))},
      {"awaitedLine", text(awaitedLine(row.offer, locale))},
      {"speedLine", text(speed)},
      {"statusLine", status ? QString::fromStdString(status->text) : QString()},
      {"statusIsDanger", status && status->isDanger},
      {"showsProgress", progress.has_value()},
      // -1: an indeterminate bar.
      {"progressFraction", progress && progress->fraction ? *progress->fraction : -1.0},
      {"progressLabel", progress ? QString::fromStdString(progress->label) : QString()},
      {"trailingText", text(trailing.text)},
      {"trailingButton", text(trailing.button)},
      {"trailingAction", actionName(trailing.action)},
      {"sizeLine", text(trailing.sizeLine)},
      {"showsPause", trailing.showsPause},
      {"showsCancel", trailing.showsCancel},
      {"isConfirmed", trailing.isConfirmed},
      {"isControl", trailing.isControl()},
  };
}

}  // namespace tolva::LanguagesUI
