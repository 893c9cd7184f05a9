import QtQuick
import Tolva.TolvaUI

// The symbol at the top of a step, on an accent tile. Decorative.
Rectangle {
    property alias systemImage: symbol.systemName
    implicitWidth: 72; implicitHeight: 72
    radius: 22
    color: Theme.accentFill
    Accessible.ignored: true
    Symbol { id: symbol; anchors.centerIn: parent; color: Theme.accent; size: 34 }
}
