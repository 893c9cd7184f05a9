import QtQuick
import Tolva.TolvaUI

// A line that confirms something is done: a checkmark and the text, in the
// accent colour.
Row {
    property alias text: label.text
    spacing: 6
    Symbol { anchors.verticalCenter: parent.verticalCenter; systemName: "checkmark"; color: Theme.accent; size: 13; weight: 2.6 }
    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.font(Theme.Subheadline, Font.Medium)
        color: Theme.accent
        textFormat: Text.PlainText
    }
}
