import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI

// The diagnostics report over the setup screen while the model holds a
// report model; "Close" lets it go.
Rectangle {
    id: root
    required property SetupModel model
    visible: !!root.model.diagnostics
    color: Qt.rgba(0, 0, 0, 0.3)

    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(root.width - 40, Math.max(480, root.width * 0.6))
        height: Math.min(root.height - 40, 640)
        radius: 14
        color: Theme.background
        clip: true
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            TextButton {
                objectName: "setup-diagnostics-close"
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: 16
                text: TolvaUIStrings.text("Close")
                onClicked: root.model.closeDiagnostics()
            }
            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: !!root.model.diagnostics
                sourceComponent: DiagnosticsScreen { model: root.model.diagnostics }
            }
        }
    }
}
