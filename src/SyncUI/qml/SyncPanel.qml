import QtQuick
import Tolva.TolvaUI

// A panel drawn over its screen while `shown`, on a dimmed backdrop that
// swallows taps; the content closes it through its owner.
Rectangle {
    id: root
    property bool shown: false
    default property alias content: panel.data
    property alias panelName: panel.objectName
    anchors.fill: parent
    visible: shown
    color: Qt.rgba(0, 0, 0, 0.35)
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        height: Math.min(parent.height - 48, childrenRect.height + 40)
        radius: 20
        color: Theme.surface
    }
}
