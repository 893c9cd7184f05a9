import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// "Sound level" with its bar, coloured by the recorder's judgement.
Column {
    id: root
    required property RecordingScreenModel model
    spacing: 10

    Row {
        objectName: "recording-level"
        width: parent.width
        spacing: 12
        Accessible.name: "Sound level"
        Accessible.description: root.model.levelValueText
        Text {
            id: label
            text: "Sound level"
            font: Theme.font(Theme.Subheadline)
            color: Theme.night.secondaryText
            textFormat: Text.PlainText
        }
        LevelBar {
            objectName: "recording-level-bar"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - label.width - 12
            height: 6
            fraction: root.model.levelFraction
            track: Theme.night.fill
            fill: root.model.levelState === "clipping" ? Theme.night.danger
                : root.model.levelState === "tooQuiet" ? Theme.night.cautionText : Theme.night.accent
        }
    }
    Text {
        visible: !root.model.showsChapters
        width: parent.width
        text: "The speakers are told apart after the recording, while the transcript is prepared."
        font: Theme.font(Theme.Footnote)
        color: Theme.night.secondaryText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
