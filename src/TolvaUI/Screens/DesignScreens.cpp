#include "TolvaUI/Screens/GalleryScreen.hpp"

#include "TolvaUI/Screens/ControlsSample.hpp"
#include "TolvaUI/Screens/PaletteSample.hpp"

namespace tolva::TolvaUI {

std::vector<GalleryScreen> designScreens() {
  const QString module = QStringLiteral("Tolva.TolvaUI");
  return {
      {"design.palette", module, "PaletteScreen",
       [](QObject* owner) { return QVariantMap{{"sample", QVariant::fromValue(new PaletteSample(owner))}}; }},
      {"design.controls", module, "ControlsScreen",
       [](QObject* owner) { return QVariantMap{{"sample", QVariant::fromValue(new ControlsSample(owner))}}; }},
      {"design.motion", module, "MotionScreen", {}},
      {"design.logo", module, "LogoScreen", {}},
      {"design.speakers", module, "SpeakersScreen", {}},
  };
}

}  // namespace tolva::TolvaUI
