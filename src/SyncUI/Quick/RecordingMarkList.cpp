#include "SyncUI/Quick/RecordingMarkList.hpp"

#include "SyncUI/SyncMarkLooks.hpp"

namespace tolva::SyncUI {

QVariantMap recordingMarkValue(const SyncRecordingMark& mark, DeviceKind kind, const std::string& locale) {
  using Style = RecordingMarkLook::Style;
  const auto look = recordingMarkLook(mark, kind, locale);
  return {{"text", QString::fromStdString(look.text)},
          {"symbol", QString::fromStdString(look.symbol)},
          {"label", QString::fromStdString(look.accessibilityLabel)},
          {"isProgress", look.style == Style::progress},
          {"isSymbol", look.style == Style::symbol}};
}

RecordingMarkList::RecordingMarkList(std::vector<SyncRecordingMark> marks, DeviceKind kind, std::string locale,
                                     QObject* parent)
    : QObject(parent) {
  for (const auto& mark : marks) marks_.append(recordingMarkValue(mark, kind, locale));
}

}  // namespace tolva::SyncUI
