import QtQuick
import Tolva.TolvaUI
import Tolva.TouchReview

// The speaker, the start time and where it was recorded; concern tags wrap
// below when the line is too narrow.
FlowItems {
    id: root
    required property var heading
    property string microphoneText
    property string checkedText
    spacing: 8
    lineSpacing: 4

    Row {
        spacing: 8
        SpeakerMarker {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.heading.hasStyle
            speaker: root.heading.styleIndex
            size: 8
        }
        Text {
            objectName: "speaker-name"
            text: root.heading.name
            font: Theme.font(Theme.Footnote, Font.Bold)
            color: root.heading.hasStyle ? Theme.speakerColor(root.heading.styleIndex) : Theme.secondaryText
            textFormat: Text.PlainText
        }
        Text {
            text: root.heading.time
            font: Theme.font(Theme.Footnote)
            color: Theme.secondaryText
            textFormat: Text.PlainText
        }
        Text {
            visible: root.heading.fromMicrophone
            text: root.microphoneText
            font: Theme.font(Theme.Footnote)
            color: Theme.secondaryText
            textFormat: Text.PlainText
        }
    }
    Text {
        objectName: "checked-label"
        visible: root.heading.isChecked
        text: "✓ " + root.checkedText
        font: Theme.font(Theme.Caption, Font.Medium)
        color: Theme.accent
        textFormat: Text.PlainText
    }
    Repeater {
        model: root.heading.concerns
        delegate: Tag {
            required property string modelData
            objectName: "concern-tag"
            text: modelData
        }
    }
}
