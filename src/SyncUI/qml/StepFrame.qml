import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// A step of the turn-on flow: its content scrolls, its bar stays at the bottom.
Item {
    id: root
    default property alias content: column.data
    property alias bar: barColumn.data
    property real topSpace: 24
    property real spacing: 18

    Flickable {
        anchors.top: parent.top
        anchors.bottom: barArea.top
        width: parent.width
        contentHeight: column.implicitHeight + root.topSpace + 24
        clip: true
        ColumnLayout {
            id: column
            x: 24
            y: root.topSpace
            width: Math.min(root.width - 48, Theme.readableWidth)
            spacing: root.spacing
        }
    }
    Item {
        id: barArea
        anchors.bottom: parent.bottom
        width: parent.width
        height: barColumn.implicitHeight + (barColumn.implicitHeight > 0 ? 32 : 0)
        ColumnLayout {
            id: barColumn
            x: 24
            y: 16
            width: Math.min(root.width - 48, Theme.readableWidth)
            spacing: 8
        }
    }
}
