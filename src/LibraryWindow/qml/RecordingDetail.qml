import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LibraryWindow

// The detail column: "No recording selected", or the selected recording's
// title over its inspector, with the player bar at the foot.
Rectangle {
    id: root
    required property LibraryWindowModel model
    color: Theme.background

    Text {
        objectName: "noSelection"
        anchors.centerIn: parent
        visible: !root.model.hasSelectedRecording
        text: qsTr("No recording selected")
        font: Theme.font(Theme.Headline)
        color: Theme.secondaryText
        textFormat: Text.PlainText
    }
    ColumnLayout {
        anchors.fill: parent
        visible: root.model.hasSelectedRecording
        spacing: 0
        Text {
            objectName: "detailTitle"
            Layout.fillWidth: true
            Layout.margins: 20
            text: root.model.selectedTitle
            font: Theme.font(Theme.Title2, Font.Bold)
            color: Theme.text
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        RecordingInspector {
            objectName: "inspector"
            Layout.fillWidth: true
            Layout.fillHeight: true
            inspector: root.model.inspector
            visible: root.model.inspector !== null
        }
        Item { Layout.fillHeight: true; visible: root.model.inspector === null }
        PlayerBar {
            objectName: "playerBar"
            Layout.fillWidth: true
            player: root.model.player
            visible: root.model.player !== null
        }
    }
}
