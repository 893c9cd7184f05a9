#include "SyncUI/Quick/RecordingMarkList.hpp"

#include "SyncUI/SyncMarkLooks.hpp"

#include <QVariantMap>

namespace tolva::SyncUI {

RecordingMarkList::RecordingMarkList(std::vector<SyncRecordingMark> marks, DeviceKind kind, std::string locale,
                                     QObject* parent)
    : QObject(parent) {
  using Style = RecordingMarkLook::Style;
  for (const auto& mark : marks) {
    const auto look = recordingMarkLook(mark, kind, locale);
    marks_.append(QVariantMap{{"text", QString::fromStdString(look.text)},
                              {"symbol", QString::fromStdString(look.symbol)},
                              {"label", QString::fromStdString(look.accessibilityLabel)},
                              {"isProgress", look.style == Style::progress},
                              {"isSymbol", look.style == Style::symbol}});
  }
}

}  // namespace tolva::SyncUI
