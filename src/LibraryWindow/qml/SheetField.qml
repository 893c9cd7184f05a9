import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A labelled line of text in the new-folder sheet.
ColumnLayout {
    id: root
    property alias label: caption.text
    property alias text: field.text
    property alias placeholderText: field.placeholderText
    signal textEdited()
    signal accepted()
    Layout.fillWidth: true
    spacing: 4

    Text { id: caption; font: Theme.font(Theme.Footnote, Font.Medium); color: Theme.secondaryText; textFormat: Text.PlainText }
    TextField {
        id: field
        objectName: root.objectName + "-field"
        Layout.fillWidth: true
        color: Theme.text
        placeholderTextColor: Theme.secondaryText
        selectionColor: Theme.accent
        selectedTextColor: "white"
        font: Theme.font(Theme.Body)
        Accessible.name: root.label
        onTextEdited: root.textEdited()
        onAccepted: root.accepted()
        background: Rectangle {
            radius: 8
            color: Theme.background
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? Theme.accent : Theme.hairline
        }
    }
}
