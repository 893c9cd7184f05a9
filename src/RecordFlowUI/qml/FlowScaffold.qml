import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// The frame of every touch flow screen: a scrolling column of readable width
// (at most 640 points, 20-point margins) on a full-bleed ground, with an
// optional bar pinned to the bottom edge above which the column ends.
Rectangle {
    id: root
    property color ground: Theme.background
    default property alias content: column.data
    property alias bar: barHolder.data
    property bool showsBar: true
    color: ground

    Flickable {
        id: scroller
        objectName: "flowScroller"
        anchors.top: parent.top
        anchors.bottom: root.showsBar ? barHolder.top : parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 24
        clip: true
        Column {
            id: column
            width: Math.min(root.width, 640) - 40
            x: (root.width - width) / 2
        }
    }
    Item {
        id: barHolder
        visible: root.showsBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: childrenRect.height
    }
}
