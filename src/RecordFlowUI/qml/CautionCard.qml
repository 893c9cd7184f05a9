import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// The night caution frame of the recording screen's warnings.
Rectangle {
    id: card
    default property alias content: holder.data
    width: parent ? parent.width : implicitWidth
    implicitHeight: holder.childrenRect.height + 28
    radius: 20
    color: Theme.night.cautionFill
    border.width: 1
    border.color: Theme.night.cautionOutline
    Item {
        id: holder
        x: 16
        y: 14
        width: parent.width - 32
        height: childrenRect.height
    }
}
