import QtQuick
import Tolva.TolvaUI

// One bar per numbered step; the bars up to the current one are filled.
Row {
    id: root
    property int done: 0
    property int total: 1
    spacing: 6
    Accessible.ignored: true
    Repeater {
        model: root.total
        Rectangle {
            required property int index
            width: (root.width - root.spacing * (root.total - 1)) / root.total
            height: 4
            radius: 2
            color: index < root.done ? Theme.accent : Theme.fill
        }
    }
}
