import QtQuick
import Tolva.TolvaUI
import Tolva.TouchCorrection

// "Join these two voices?" with the suggested pair; Join or Cancel.
Rectangle {
    id: root
    required property SpeakersScreenModel model
    objectName: "join-confirmation"
    color: "#66000000"
    MouseArea { anchors.fill: parent; onClicked: root.model.dismissConfirmation() }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: box.height + 40
        radius: 20
        color: Theme.surface
        MouseArea { anchors.fill: parent }
        Column {
            id: box
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 12
            Text {
                width: parent.width
                text: root.model.text("Join these two voices?")
                font: Theme.font(Theme.Headline)
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
            }
            Text {
                objectName: "join-confirmation-message"
                width: parent.width
                visible: text.length > 0
                text: root.model.confirmationMessage
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            PrimaryButton {
                objectName: "confirm-join"
                width: parent.width
                text: root.model.text("Join")
                onClicked: root.model.confirmJoin()
            }
            SecondaryButton {
                objectName: "cancel-join"
                width: parent.width
                text: root.model.text("Cancel")
                onClicked: root.model.dismissConfirmation()
            }
        }
    }
}
