import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.LibraryWindow

// What the recording is besides its transcript: its speakers (named in
// place), its facts, the folder that holds it and how long it is kept.
Flickable {
    id: root
    property RecordingInspecting inspector
    contentHeight: column.implicitHeight + 40
    clip: true

    ColumnLayout {
        id: column
        x: 20
        width: root.width - 40
        spacing: 8

        SectionLabel { text: qsTr("Speakers") }
        Card {
            Layout.fillWidth: true
            Repeater {
                model: root.inspector ? root.inspector.speakerRows : []
                SpeakerRow {
                    required property var modelData
                    speaker: modelData
                    inspector: root.inspector
                    width: parent ? parent.width : 0
                }
            }
            ValueRow {
                objectName: "moreSpeakers"
                visible: root.inspector !== null && root.inspector.hiddenSpeakersText.length > 0
                width: parent ? parent.width : 0
                title: root.inspector ? root.inspector.hiddenSpeakersText : ""
                Text { text: root.inspector ? root.inspector.hiddenSpeakersTime : ""; color: Theme.secondaryText; font: Theme.font(Theme.Body) }
                MouseArea { anchors.fill: parent; onClicked: root.inspector.showAllSpeakers() }
            }
            RowButtonLike {
                objectName: "change-speaker-count"
                width: parent ? parent.width : 0
                text: qsTr("Change the number of speakers…")
                onClicked: root.inspector.changeSpeakerCount()
            }
        }

        SectionLabel { text: qsTr("Recording"); Layout.topMargin: 8 }
        Card {
            Layout.fillWidth: true
            Repeater {
                model: root.inspector ? root.inspector.recordingRows : []
                ValueRow {
                    required property var modelData
                    objectName: "fact-" + modelData.label
                    width: parent ? parent.width : 0
                    title: modelData.label
                    Text { text: modelData.value; color: Theme.secondaryText; font: Theme.font(Theme.Body); textFormat: Text.PlainText }
                }
            }
        }

        Card {
            Layout.fillWidth: true
            Layout.topMargin: 8
            ValueRow {
                width: parent ? parent.width : 0
                title: qsTr("Folder")
                Picker {
                    objectName: "folderPicker"
                    implicitWidth: 200
                    model: root.inspector ? root.inspector.folderNames : []
                    currentIndex: root.inspector ? root.inspector.folderIndex : -1
                    onActivated: (index) => root.inspector.chooseFolder(index)
                }
            }
        }

        SectionLabel {
            visible: keeping.visible
            text: qsTr("Keeping")
            Layout.topMargin: 8
        }
        Card {
            id: keeping
            objectName: "keeping"
            Layout.fillWidth: true
            visible: root.inspector !== null && root.inspector.keepingLines.length > 0
            Repeater {
                model: root.inspector ? root.inspector.keepingLines : []
                ValueRow {
                    required property var modelData
                    width: parent ? parent.width : 0
                    title: modelData.text
                }
            }
        }
    }
}
