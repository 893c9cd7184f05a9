import QtQuick
import Tolva.TolvaUI
import Tolva.SettingsUI

// The diagnostics screen once its model is made; the background until then.
Rectangle {
    id: root
    property QtObject model
    color: Theme.background
    Loader {
        anchors.fill: parent
        active: root.model !== null
        sourceComponent: DiagnosticsScreen { model: root.model }
    }
}
