import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LibraryWindow

// One recording: its title with a short status on the first line, and its
// mode, origin, day and length on the second. Clicking selects it; when the
// window can move recordings it can be dragged onto a folder as the text
// "tolva-recording:" and its id.
Rectangle {
    id: root
    required property var row
    required property LibraryWindowModel window
    // Made at the end of the first line; its parent holds `recordingId`.
    property Component mark: null
    objectName: "row-" + row.id
    implicitHeight: lines.implicitHeight + 16
    color: window.selectedId === row.id ? Theme.accentFill : "transparent"
    Accessible.role: Accessible.ListItem
    Accessible.name: row.title + " " + row.statusText + " " + row.detailLine

    ColumnLayout {
        id: lines
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 3
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Text {
                objectName: "title-" + root.row.id
                Layout.fillWidth: true
                text: root.row.title
                font: Theme.font(Theme.Body, Font.DemiBold)
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Text {
                objectName: "status-" + root.row.id
                visible: root.row.statusText.length > 0
                text: root.row.statusText
                font: Theme.font(Theme.Caption, Font.DemiBold)
                color: root.row.statusIsCaution ? Theme.cautionText : Theme.secondaryText
                textFormat: Text.PlainText
            }
            Loader {
                readonly property string recordingId: root.row.id
                active: root.mark !== null
                visible: active
                sourceComponent: root.mark
            }
        }
        Text {
            objectName: "detail-" + root.row.id
            Layout.fillWidth: true
            text: root.row.detailLine
            font: Theme.font(Theme.Caption)
            color: Theme.secondaryText
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
    }

    // What travels with a drag: the row's title, padded, under the pointer,
    // and the payload text. A drag inside the window carries no mime data,
    // so a folder reads the text from the dragged item.
    Rectangle {
        id: ghost
        readonly property string payload: root.window.dragPayload(root.row.id)
        visible: Drag.active
        width: ghostTitle.implicitWidth + 12
        height: ghostTitle.implicitHeight + 12
        radius: 6
        color: Theme.surface
        border.color: Theme.hairline
        Text { id: ghostTitle; anchors.centerIn: parent; text: root.row.title; color: Theme.text; textFormat: Text.PlainText }
        Drag.active: pointer.drag.active
        Drag.dragType: Drag.Internal
        Drag.keys: ["text/plain"]
        Drag.hotSpot.x: 4
        Drag.hotSpot.y: 4
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        drag.target: root.window.canDrag ? ghost : null
        onPressed: (mouse) => {
            ghost.x = mouse.x - ghost.Drag.hotSpot.x
            ghost.y = mouse.y - ghost.Drag.hotSpot.y
            root.window.selectedId = root.row.id
        }
        onReleased: {
            if (ghost.Drag.active) ghost.Drag.drop()
            ghost.x = 0
            ghost.y = 0
        }
    }
}
