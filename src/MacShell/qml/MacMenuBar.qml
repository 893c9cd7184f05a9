import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.MacShell

// The main window's menus, made from the shell's commands: each item's
// title, shortcut and whether it can be chosen follow the application.
MenuBar {
    id: root
    required property ShellModel shell
    objectName: "menu-bar"

    Instantiator {
        model: root.shell.menus
        delegate: Menu {
            id: menu
            required property var modelData
            title: modelData.title
            Instantiator {
                model: menu.modelData.items
                delegate: MenuItem {
                    id: entry
                    required property var modelData
                    readonly property bool isDivider: modelData.divider
                    objectName: isDivider ? "" : "command-" + modelData.command
                    // A divider is a thin line that cannot be chosen.
                    height: isDivider ? 9 : implicitHeight
                    action: Action {
                        text: entry.isDivider ? "" : entry.modelData.title
                        shortcut: entry.isDivider ? "" : entry.modelData.shortcut
                        enabled: !entry.isDivider && entry.modelData.enabled
                        onTriggered: root.shell.trigger(entry.modelData.command)
                    }
                    Rectangle {
                        visible: entry.isDivider
                        anchors.centerIn: parent
                        width: parent.width - 16
                        height: 1
                        color: Theme.hairline
                    }
                }
                onObjectAdded: (index, object) => menu.insertItem(index, object)
                onObjectRemoved: (index, object) => menu.removeItem(object)
            }
        }
        onObjectAdded: (index, object) => root.insertMenu(index, object)
        onObjectRemoved: (index, object) => root.removeMenu(object)
    }
}
