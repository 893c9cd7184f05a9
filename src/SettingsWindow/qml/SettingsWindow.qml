import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsWindow

// The settings window: the panes as tabs while the library is open, the
// locked notice otherwise.
Rectangle {
    id: root
    required property SettingsWindowModel model
    property QtObject sample
    color: Theme.background

    LockedNotice {
        anchors.centerIn: parent
        visible: !root.model.isOpen
    }

    ColumnLayout {
        anchors.fill: parent
        visible: root.model.isOpen
        spacing: 0
        Row {
            objectName: "tabs"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            Layout.bottomMargin: 6
            spacing: 6
            Repeater {
                model: root.model.panes
                FilterChip {
                    required property var modelData
                    objectName: "tab-" + modelData.name
                    text: TolvaUIStrings.text(modelData.title)
                    isSelected: root.model.pane === modelData.name
                    onClicked: root.model.pane = modelData.name
                }
            }
        }
        Loader {
            objectName: "paneArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: root.model.isOpen
            sourceComponent: {
                switch (root.model.pane) {
                case "recording": return recordingPane
                case "languages": return languagesPane
                case "sync": return syncPane
                case "privacy": return privacyPane
                case "diagnostics": return diagnosticsPane
                }
                return generalPane
            }
        }
    }

    Component { id: generalPane; GeneralPane { model: root.model.general } }
    Component { id: recordingPane; RecordingPane { model: root.model.recording } }
    Component { id: languagesPane; LanguagesPane { model: root.model.languages } }
    Component { id: syncPane; SyncPane { model: root.model.sync } }
    Component { id: privacyPane; PrivacyPane { model: root.model.privacy } }
    Component { id: diagnosticsPane; DiagnosticsPane { model: root.model.diagnostics } }
}
