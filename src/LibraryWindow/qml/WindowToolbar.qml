import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.LibraryWindow

// The window's actions above the detail: Import…, Share (while a recording
// is selected) and Settings, then the prominent New Recording. An action the
// owner did not give has no button.
Rectangle {
    id: root
    required property LibraryWindowModel model
    color: Theme.surface
    implicitHeight: 52

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10
        Item { Layout.fillWidth: true }
        ToolbarButton {
            objectName: "import"; visible: root.model.offersImport
            text: qsTr("Import…"); onClicked: root.model.importFiles()
        }
        ToolbarButton {
            objectName: "share"; visible: root.model.offersShare
            text: qsTr("Share"); onClicked: root.model.share()
        }
        ToolbarButton {
            objectName: "settings"; visible: root.model.offersSettings
            text: qsTr("Settings"); onClicked: root.model.openSettings()
        }
        ToolbarButton {
            objectName: "newRecording"; visible: root.model.offersNewRecording
            prominent: true
            text: qsTr("New Recording"); onClicked: root.model.newRecording()
        }
    }
}
