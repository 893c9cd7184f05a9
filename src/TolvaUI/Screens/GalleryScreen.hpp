#pragma once
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

class QObject;

namespace tolva::TolvaUI {

// One screen the gallery can show by name: a QML type of a module and the
// sample data it is shown with.
struct GalleryScreen {
  QString name;       // "design.controls": the module's area, then the screen
  QString module;     // the QML module URI, "Tolva.TolvaUI"
  QString component;  // the QML type in that module, "ControlsScreen"
  // Makes the screen's sample models, owned by `owner`, and returns them as
  // the screen's initial properties. Empty when the screen needs none.
  std::function<QVariantMap(QObject* owner)> sample;
};

// The design system's own screens.
std::vector<GalleryScreen> designScreens();

}  // namespace tolva::TolvaUI
