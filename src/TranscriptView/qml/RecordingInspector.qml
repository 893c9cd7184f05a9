import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.TranscriptView

// The speakers of a recording with their speaking time: renamed in place,
// or divided again into another number.
Rectangle {
    id: root
    required property TranscriptViewModel model
    signal changeSpeakerCount()
    color: Theme.background
    implicitWidth: 280

    ColumnLayout {
        x: 16; y: 16
        width: root.width - 32
        spacing: 10
        Text { text: qsTr("Speakers"); font: Theme.font(Theme.Headline); color: Theme.text }
        Repeater {
            model: root.model.speakers
            RowLayout {
                required property var modelData
                Layout.fillWidth: true
                spacing: 8
                SpeakerMarker { speaker: modelData.styleIndex; size: 10 }
                TextField {
                    objectName: "speaker-name-" + modelData.id
                    Layout.fillWidth: true
                    text: modelData.label
                    color: Theme.text
                    onEditingFinished: if (text !== modelData.label) root.model.renameSpeaker(modelData.id, text)
                }
                Text { text: modelData.speaking; color: Theme.secondaryText; font: Theme.font(Theme.Footnote) }
            }
        }
        Button {
            objectName: "change-speaker-count"
            text: qsTr("Change the number of speakers…")
            onClicked: root.changeSpeakerCount()
        }
    }
}
