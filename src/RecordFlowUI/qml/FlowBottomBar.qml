import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// The bar of actions under a flow screen's column, with a hairline on top.
Rectangle {
    id: root
    default property alias content: holder.data
    property color hairline: Theme.hairline
    width: parent ? parent.width : 0
    implicitHeight: holder.childrenRect.height + 20
    color: Theme.background
    Rectangle { width: parent.width; height: 1; color: root.hairline }
    Item {
        id: holder
        x: 20
        y: 12
        width: parent.width - 40
        height: childrenRect.height
    }
}
