import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LibraryWindow

// One section of the sidebar: its symbol, title and count (none at zero).
// A folder's row takes recordings dropped on it.
Rectangle {
    id: root
    required property var entry
    required property LibraryWindowModel window
    objectName: "section-" + entry.key
    implicitHeight: 32
    radius: 6
    color: drop.containsDrag ? Theme.accentFill : (entry.isSelected ? Theme.fill : "transparent")
    Accessible.role: Accessible.ListItem
    Accessible.name: entry.title

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8
        Symbol { systemName: root.entry.icon; color: Theme.accent; size: 16 }
        Text {
            Layout.fillWidth: true
            text: root.entry.title
            font: Theme.font(Theme.Body)
            color: Theme.text
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "count-" + root.entry.key
            visible: root.entry.count > 0
            text: root.entry.count
            font: Theme.font(Theme.Footnote)
            color: Theme.secondaryText
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.window.selectSection(root.entry.key)
    }
    DropArea {
        id: drop
        anchors.fill: parent
        enabled: root.entry.isFolder && root.window.canDrag
        keys: ["text/plain"]
        onDropped: (event) => {
            const taken = root.window.dropOnFolder(root.entry.key, [event.getDataAsString("text/plain")])
            if (taken) event.acceptProposedAction()
            else event.accepted = false
        }
    }
}
