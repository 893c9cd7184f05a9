import QtQuick
import Tolva.TolvaUI
import Tolva.TouchCorrection

// One row of a card of actions: a symbol, a title and an optional detail,
// drawn in the secondary colour when the row cannot be used.
Item {
    id: root
    property string systemImage
    property string title
    property string detail
    property bool isEnabled: true
    implicitHeight: Math.max(50, texts.implicitHeight + 16)

    Symbol {
        id: symbol
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        systemName: root.systemImage
        color: root.isEnabled ? Theme.text : Theme.secondaryText
    }
    Column {
        id: texts
        x: symbol.x + symbol.width + 12
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x - 16
        Text {
            width: parent.width
            text: root.title
            font: Theme.font(Theme.Body)
            color: root.isEnabled ? Theme.text : Theme.secondaryText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Text {
            objectName: "detail"
            width: parent.width
            visible: root.detail.length > 0
            text: root.detail
            font: Theme.font(Theme.Footnote)
            color: Theme.secondaryText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
