import QtQuick
import Tolva.TolvaUI
import Tolva.TouchReview

// "Approve this transcript?" over a dimmed screen.
Rectangle {
    id: root
    required property TranscriptScreenModel model
    objectName: "approval-confirmation"
    color: "#66000000"
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: column.implicitHeight + 40
        color: Theme.background
        radius: 20
        Column {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 12
            Text {
                width: parent.width
                text: root.model.text("Approve this transcript?")
                font: Theme.font(Theme.Headline)
                color: Theme.text
                textFormat: Text.PlainText
            }
            Text {
                objectName: "approval-message"
                width: parent.width
                text: root.model.approvalMessage
                wrapMode: Text.Wrap
                font: Theme.font(Theme.Subheadline)
                color: Theme.secondaryText
                textFormat: Text.PlainText
            }
            PrimaryButton {
                objectName: "approval-confirm"
                width: parent.width
                text: root.model.text("Approve transcript")
                onClicked: root.model.answerApproval(true)
            }
            SecondaryButton {
                objectName: "approval-cancel"
                width: parent.width
                text: root.model.text("Not yet")
                onClicked: root.model.answerApproval(false)
            }
        }
    }
}
