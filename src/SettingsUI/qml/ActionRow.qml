import QtQuick
import Tolva.TolvaUI

// A row that acts when pressed: title, optional subtitle, and at its end a
// text (when given) or a symbol, the forward chevron unless told otherwise.
RowButton {
    id: root
    property string title
    property string subtitle
    property string trailingText
    property string trailingSymbol: "chevron.forward"
    width: parent ? parent.width : implicitWidth
    Accessible.name: title
    contentItem: ValueRow {
        title: root.title
        subtitle: root.subtitle
        Text {
            visible: root.trailingText.length > 0
            text: root.trailingText
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
            textFormat: Text.PlainText
        }
        Symbol {
            visible: root.trailingText.length === 0
            systemName: root.trailingSymbol
            color: Theme.secondaryText
            size: 13
            weight: 2.2
        }
    }
}
