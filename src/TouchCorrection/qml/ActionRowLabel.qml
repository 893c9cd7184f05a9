import QtQuick
import Tolva.TolvaUI

// One row of a card of actions: a symbol, a title and an optional detail,
// drawn in the secondary colour when the row cannot be used.
Row {
    id: root
    property string systemImage
    property string title
    property string detail
    property bool isEnabled: true
    spacing: 12
    leftPadding: 16
    height: Math.max(50, texts.implicitHeight + 16)

    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        systemName: root.systemImage
        color: root.isEnabled ? Theme.text : Theme.secondaryText
    }
    Column {
        id: texts
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 16 - 17 - 12 - 16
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
