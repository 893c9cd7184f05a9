import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// The one-line sync status under a divider: a symbol and a short text in the
// secondary colour, read as its text.
ColumnLayout {
    id: root
    property string symbol
    property string text
    spacing: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.hairline }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16; Layout.rightMargin: 16; Layout.topMargin: 10; Layout.bottomMargin: 10
        spacing: 8
        Symbol { systemName: root.symbol; color: Theme.secondaryText; size: 14 }
        Text {
            objectName: "syncLineText"
            Layout.fillWidth: true
            text: root.text
            font: Theme.font(Theme.Caption)
            color: Theme.secondaryText
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}
