import QtQuick
import Tolva.TolvaUI
import Tolva.SetupUI

// First-run setup in the main window, over the application model's setup
// model, which hands its result back to the application model itself.
Rectangle {
    id: root
    required property QtObject setup
    objectName: "setup-view"
    color: Theme.background

    SetupScreen {
        anchors.fill: parent
        model: root.setup
    }
}
