import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI

// The box the recovery key is typed into, in groups of four, left to right
// in every language, and the count of kept characters under it.
ColumnLayout {
    id: root
    property string text
    property string countText
    signal edited(string text)
    signal submitted()
    spacing: 8
    // The grouped text replaces what was typed; typing goes on at its end.
    onTextChanged: field.cursorPosition = field.length

    TextArea {
        id: field
        objectName: "recoveryKeyField"
        Layout.fillWidth: true
        text: root.text
        placeholderText: "XXXX-XXXX-XXXX-XXXX-XXXX-XXXX-XXXX-XXXX"
        placeholderTextColor: Theme.outline
        font.family: "monospace"
        font.pixelSize: 20
        font.weight: Font.DemiBold
        color: Theme.text
        wrapMode: TextEdit.WrapAnywhere
        leftPadding: 16; rightPadding: 16; topPadding: 14; bottomPadding: 14
        LayoutMirroring.enabled: false
        horizontalAlignment: TextEdit.AlignLeft
        Accessible.name: TolvaUIStrings.text("Recovery key")
        background: Rectangle {
            radius: 16
            color: Theme.surface
            border.width: 1
            border.color: Theme.outline
        }
        onTextChanged: if (text !== root.text) root.edited(text)
        Keys.onReturnPressed: root.submitted()
        Keys.onEnterPressed: root.submitted()
    }
    Text {
        objectName: "recoveryKeyCount"
        text: root.countText
        font.family: Theme.font(Theme.Footnote).family
        font.pixelSize: Theme.font(Theme.Footnote).pixelSize
        color: Theme.secondaryText
    }
}
