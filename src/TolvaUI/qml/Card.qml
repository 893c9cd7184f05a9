import QtQuick
import Tolva.TolvaUI

// Rows and dividers stacked on the card surface, clipped to its corners. A
// card adds no padding: its content brings its own.
Item {
    id: root
    default property alias content: stack.data
    implicitWidth: stack.implicitWidth
    implicitHeight: stack.implicitHeight

    CardSurface {
        anchors.fill: parent
        cornerRadius: Theme.cardCornerRadius
    }
    Column {
        id: stack
        width: root.width
    }
}
