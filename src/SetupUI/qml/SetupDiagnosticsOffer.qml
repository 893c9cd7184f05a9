import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI

// "Not working? Send a diagnostics report", where the screen has a
// diagnostics service.
AbstractButton {
    id: root
    required property SetupModel model
    objectName: "setup-send-diagnostics"
    visible: root.model.hasDiagnostics
    implicitHeight: visible ? 52 : 0
    onClicked: root.model.openDiagnostics()
    contentItem: Row {
        topPadding: 8
        spacing: 8
        Symbol { anchors.verticalCenter: parent.verticalCenter; systemName: "stethoscope"; color: Theme.accent; size: 15 }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: TolvaUIStrings.text("Not working? Send a diagnostics report")
            font: Theme.font(Theme.Subheadline, Font.Medium)
            color: Theme.accent
        }
    }
}
