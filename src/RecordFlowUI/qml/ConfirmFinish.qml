import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// The question assistive technologies get in place of the press-and-hold.
Rectangle {
    id: root
    required property RecordingScreenModel model
    color: Qt.rgba(0, 0, 0, 0.5)
    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 320)
        height: box.implicitHeight + 32
        radius: 16
        color: Theme.night.surface
        Column {
            id: box
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
            Text { width: parent.width; text: "End the recording?"; font: Theme.font(Theme.Headline); color: Theme.night.text; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText }
            Text { width: parent.width; text: "A recording that has ended cannot be taken up again."; font: Theme.font(Theme.Subheadline); color: Theme.night.secondaryText; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; textFormat: Text.PlainText }
            DestructiveButton { objectName: "recording-confirm-end"; width: parent.width; text: "End the recording"; onClicked: root.model.answerConfirmation(true) }
            SecondaryButton { objectName: "recording-confirm-keep"; width: parent.width; text: "Keep recording"; onClicked: root.model.answerConfirmation(false) }
        }
    }
}
