import QtQuick
import Tolva.TolvaUI

// Five bars of rising height; `lit` of them in the accent colour.
Row {
    id: root
    property int lit: 0
    spacing: 3
    Accessible.ignored: true
    Repeater {
        model: 5
        Rectangle {
            required property int index
            anchors.bottom: parent.bottom
            width: 4
            height: 6 + 2 * index
            radius: 2
            color: index < root.lit ? Theme.accent : Theme.fill
        }
    }
}
