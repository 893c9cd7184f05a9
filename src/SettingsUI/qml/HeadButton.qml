import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// "Back" or "Cancel" at the head of a step, in the accent colour.
AbstractButton {
    id: control
    property bool isBack: false
    implicitHeight: 44
    implicitWidth: label.implicitWidth + (isBack ? 22 : 0)
    text: TolvaUIStrings.text(isBack ? "Back" : "Cancel")
    contentItem: Item {
        Symbol {
            visible: control.isBack
            anchors.verticalCenter: parent.verticalCenter
            systemName: "chevron.backward"
            color: Theme.accent
            size: 17
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            x: control.isBack ? 22 : 0
            text: control.text
            font: Theme.font(Theme.Body)
            color: Theme.accent
        }
    }
}
