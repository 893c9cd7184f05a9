import QtQuick
import Tolva.TolvaUI
import Tolva.TouchProcessing

// A tinted note: an optional symbol, a bold title and a detail; the tone
// (0 calm, 1 caution) sets the symbol, title and ground colours.
Rectangle {
    id: root
    property int tone: 0
    property string systemImage
    property string title
    property string detail
    implicitHeight: row.height + 28
    radius: 20
    color: root.tone === 1 ? Theme.cautionFill : Theme.accentFill

    Row {
        id: row
        x: 16
        y: 14
        width: root.width - 32
        spacing: root.systemImage.length > 0 ? 12 : 0
        Symbol {
            visible: root.systemImage.length > 0
            width: visible ? implicitWidth : 0
            systemName: root.systemImage
            color: root.tone === 1 ? Theme.cautionText : Theme.accentText
        }
        Column {
            width: row.width - (root.systemImage.length > 0 ? 17 + 12 : 0)
            spacing: 2
            Text {
                objectName: "note-title"
                width: parent.width
                text: root.title
                font: Theme.font(Theme.Subheadline, Font.Bold)
                color: root.tone === 1 ? Theme.cautionText : Theme.accentText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                objectName: "note-detail"
                width: parent.width
                text: root.detail
                font: Theme.font(Theme.Subheadline)
                color: Theme.text
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }
}
