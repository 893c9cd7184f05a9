import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.MacShell

// The main window: its menus and the shell's content, drawn light whatever
// the desktop's appearance.
ApplicationWindow {
    id: window
    required property ShellModel shell

    objectName: "main"
    title: "Tolva"  // the product's name, never translated
    width: 1180
    height: 760
    minimumWidth: Math.max(880, shell.minimumWidth)
    minimumHeight: 560
    color: Theme.background

    menuBar: MacMenuBar { shell: window.shell }

    MacMainWindow {
        anchors.fill: parent
        shell: window.shell
    }
}
