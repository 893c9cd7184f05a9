import QtQuick
import Tolva.TolvaUI

// A sheet over the window at its fixed size (kept inside the window), on a
// dimmed backdrop that swallows clicks. Its owner closes it.
Rectangle {
    id: root
    property bool shown: false
    property real sheetWidth: 520
    property real sheetHeight: 460
    property alias sheetName: sheet.objectName
    default property alias content: sheet.data
    anchors.fill: parent
    visible: shown
    color: Qt.rgba(0, 0, 0, 0.35)
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: sheet
        anchors.centerIn: parent
        width: Math.min(parent.width - 24, root.sheetWidth)
        height: Math.min(parent.height - 24, root.sheetHeight)
        radius: 14
        clip: true
        color: Theme.background
    }
}
