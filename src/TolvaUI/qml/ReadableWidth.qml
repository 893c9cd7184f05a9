import QtQuick
import Tolva.TolvaUI

// Keeps its content to a comfortable reading width, centred, in a wider
// space; in a narrower one the content takes the whole width.
Item {
    id: root
    property real limit: Theme.readableWidth
    default property alias content: holder.data
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        objectName: "readableContent"
        width: ControlLooks.readableContentWidth(root.width, root.limit)
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
