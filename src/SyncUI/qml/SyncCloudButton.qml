import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A round button without chrome that shows at a glance whether sync needs
// the user; a tap is reported through `clicked`.
AbstractButton {
    id: control
    // needsYou, symbol, label
    property var look: ({})
    readonly property bool needsYou: control.look.needsYou === true
    implicitWidth: 44
    implicitHeight: 44
    Accessible.name: control.look.label || ""

    background: Rectangle {
        radius: width / 2
        color: control.needsYou ? Theme.cautionFill : Theme.accentFill
    }
    contentItem: Item {
        Symbol {
            objectName: "syncCloudSymbol"
            anchors.centerIn: parent
            systemName: control.look.symbol || ""
            color: control.needsYou ? Theme.cautionText : Theme.accent
            size: 18
        }
    }
}
