import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// A warning triangle and its message, in the night caution colour.
Item {
    id: row
    property string text
    property string symbol: "exclamationmark.triangle"
    property alias textObjectName: message.objectName
    width: parent ? parent.width : implicitWidth
    implicitHeight: message.implicitHeight
    Symbol { systemName: row.symbol; color: Theme.night.cautionText; size: 15 }
    Text {
        id: message
        x: 27
        width: parent.width - 27
        text: row.text
        font: Theme.font(Theme.Subheadline)
        color: Theme.night.cautionText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
