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
        // A row of this window hands over its payload; a text from elsewhere
        // comes as mime data.
        onDropped: (event) => {
            const text = event.source && event.source.payload !== undefined ? event.source.payload
                                                                            : event.getDataAsString("text/plain")
            const taken = root.window.dropOnFolder(root.entry.key, [text])
            if (taken) event.acceptProposedAction()
            else event.accepted = false
        }
    }
}
