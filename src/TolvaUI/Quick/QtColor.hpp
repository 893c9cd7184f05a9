#pragma once
#include "TolvaUI/Color.hpp"

#include <QColor>

namespace tolva::TolvaUI {

inline QColor toQColor(Color c) { return QColor::fromRgbF(c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f, static_cast<float>(c.opacity)); }

}  // namespace tolva::TolvaUI
