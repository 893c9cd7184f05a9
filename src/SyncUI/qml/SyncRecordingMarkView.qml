import QtQuick
import Tolva.TolvaUI

// The small mark beside one recording: how far its sound travels, why it
// waits, or a symbol when the sound is only in iCloud.
Item {
    id: root
    // text, symbol, label, isProgress, isSymbol
    property var mark: ({})
    readonly property bool isSymbol: root.mark.isSymbol === true
    implicitWidth: root.isSymbol ? symbol.implicitWidth : label.implicitWidth
    implicitHeight: root.isSymbol ? symbol.implicitHeight : label.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.mark.label || ""

    Text {
        id: label
        objectName: "syncMarkText"
        visible: !root.isSymbol
        text: root.mark.text || ""
        font: Theme.font(Theme.Footnote, root.mark.isProgress ? Font.DemiBold : 0)
        color: root.mark.isProgress ? Theme.accent : Theme.secondaryText
        textFormat: Text.PlainText
    }
    Symbol {
        id: symbol
        objectName: "syncMarkSymbol"
        visible: root.isSymbol
        systemName: root.mark.symbol || ""
        color: Theme.secondaryText
        size: 17
        weight: 1.6
    }
}
