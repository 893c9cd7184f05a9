import QtQuick
import Tolva.TolvaUI
import Tolva.TouchReview

// The correction of one part: its text and whether it is checked; saving
// hands only what changed to the application.
Rectangle {
    id: root
    required property TranscriptScreenModel model
    objectName: "correction-sheet"
    color: "#66000000"
    MouseArea { anchors.fill: parent }
    onVisibleChanged: if (visible) {
        textBox.text = root.model.editing.text
        textBox.cursorPosition = textBox.length
        checked.checked = root.model.editing.isChecked
    }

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
            TextBox {
                id: textBox
                objectName: "correction-text"
                width: parent.width
            }
            Row {
                spacing: 12
                Toggle { id: checked; objectName: "correction-checked" }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.text("Checked")
                    font: Theme.font(Theme.Body)
                    color: Theme.text
                    textFormat: Text.PlainText
                }
            }
            PrimaryButton {
                objectName: "correction-save"
                width: parent.width
                text: root.model.text("Save")
                onClicked: root.model.saveCorrection(textBox.text, checked.checked)
            }
            SecondaryButton {
                objectName: "correction-cancel"
                width: parent.width
                text: root.model.text("Cancel")
                onClicked: root.model.cancelCorrection()
            }
        }
    }
}
