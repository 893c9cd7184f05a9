import QtQuick
import Tolva.TolvaUI

// Offers a two-pane and a one-pane arrangement of a screen's content; this
// application always shows the one-pane content, `single`.
Item {
    id: root
    property real secondaryShare: -1
    property Component primary
    property Component secondary
    property Component single
    readonly property bool isFoldedPartway: root.Environment.isFoldedPartway
    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    Loader {
        id: shown
        anchors.fill: parent
        sourceComponent: root.single
    }
}
