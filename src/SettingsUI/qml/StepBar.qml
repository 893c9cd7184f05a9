import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// The bar at the bottom of a step: its content centred at most 640 wide, on
// the background across the whole width.
Rectangle {
    id: root
    default property alias content: column.data
    color: Theme.background
    implicitHeight: column.implicitHeight + 22
    ColumnLayout {
        id: column
        y: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width - 40, 640)
        spacing: 4
    }
}
