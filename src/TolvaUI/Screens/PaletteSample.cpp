#include "TolvaUI/Screens/PaletteSample.hpp"

#include "TolvaUI/PaletteTable.hpp"
#include "TolvaUI/Quick/QtColor.hpp"

#include <QVariantMap>

namespace tolva::TolvaUI {

namespace {
QVariantList listed(std::span<const NamedColor> colors) {
  QVariantList list;
  for (const auto& [name, color] : colors)
    list.append(QVariantMap{{"name", QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))},
                            {"color", toQColor(color)}});
  return list;
}
}  // namespace

QVariantList PaletteSample::light() const { return listed(lightPalette()); }
QVariantList PaletteSample::night() const { return listed(nightPalette()); }

}  // namespace tolva::TolvaUI
