import QtQuick
import Tolva.TolvaUI

// A short caution label on a capsule.
Rectangle {
    id: root
    property alias text: label.text
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 4
    radius: height / 2
    color: Theme.cautionFill

    Text {
        id: label
        anchors.centerIn: parent
        font: Theme.font(Theme.Caption, Font.Medium)
        color: Theme.cautionText
        textFormat: Text.PlainText
    }
}
