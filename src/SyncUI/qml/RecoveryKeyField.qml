import QtQuick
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

    TextBox {
        id: field
        objectName: "recoveryKeyField"
        Layout.fillWidth: true
        text: root.text
        placeholderText: "XXXX-XXXX-XXXX-XXXX-XXXX-XXXX-XXXX-XXXX"
        font.family: "monospace"
        font.pixelSize: 20
        font.weight: Font.DemiBold
        wrapMode: TextEdit.WrapAnywhere
        LayoutMirroring.enabled: false
        horizontalAlignment: TextEdit.AlignLeft
        Accessible.name: TolvaUIStrings.text("Recovery key")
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
