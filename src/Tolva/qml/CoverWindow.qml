import QtQuick
import QtQuick.Window
import Tolva.TolvaUI
import Tolva.MacShell

// The main window as it first appears, before the launch: drawn into a
// picture when there is no display.
Window {
    objectName: "main"
    title: "Tolva"  // the product's name, never translated
    width: 1180
    height: 760
    color: Theme.background

    BrandCover { anchors.fill: parent }
}
