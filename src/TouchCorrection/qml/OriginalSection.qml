import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TouchCorrection

// What the app first wrote, its speaker when the draft's differs, and the
// way back to its text.
Column {
    id: root
    required property CorrectionScreenModel model
    objectName: "original-section"
    spacing: 6

    SectionLabel { width: parent.width; text: root.model.text("What the app wrote") }
    Rectangle {
        width: parent.width
        height: box.height + 20
        radius: 12
        color: Theme.fill
        Column {
            id: box
            x: 12
            y: 10
            width: parent.width - 24
            spacing: 8
            Text {
                objectName: "original-speaker"
                width: parent.width
                visible: root.model.machineSpeakerLine.length > 0
                text: root.model.machineSpeakerLine
                font: Theme.font(Theme.Footnote, Font.Medium)
                color: Theme.secondaryText
                textFormat: Text.PlainText
            }
            Text {
                objectName: "original-text"
                width: parent.width
                text: root.model.machineText
                font: Theme.font(Theme.Body)
                color: Theme.text
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                horizontalAlignment: root.model.isRightToLeft ? Text.AlignRight : Text.AlignLeft
            }
            AbstractButton {
                objectName: "use-original"
                width: parent.width
                height: 44
                visible: root.model.offersOriginalText
                text: root.model.text("Use the original text")
                onClicked: root.model.useOriginalText()
                contentItem: Text {
                    text: parent.text
                    font: Theme.font(Theme.Subheadline, Font.Medium)
                    color: Theme.accent
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
