#pragma once
#include "LanguagesUI/PackRows.hpp"

#include <QVariantMap>

#include <string>

namespace tolva::LanguagesUI {

// What one row's view binds to, worded for `locale`: the language's own
// name, its detail lines, the status line and progress bar (on the row that
// shows its pack's detail) and the trailing status or controls.
QVariantMap rowPresentation(const LanguageRow& row, bool isDefault, bool showsDetail, bool canPause,
                            const std::string& locale);

}  // namespace tolva::LanguagesUI
