import QtQuick
import Tolva.TolvaUI
import Tolva.MacShell
import Tolva.SettingsWindow

// The content of the main window: the root view with the library window
// inside it, and the desktop application's own notice alert.
Item {
    id: root
    required property ShellModel shell

    MacRootView {
        anchors.fill: parent
        model: root.shell.root
        library: Component { MacLibraryWindow { shell: root.shell } }
    }

    // Turning sync on, when the flow opens for this window. It keeps its
    // place while the lock screen or the privacy cover is up, hidden, since
    // its steps can show the recovery key.
    SyncTurnOnSheet {
        flow: root.shell.syncTurnOn
        shown: flow !== null && root.shell.root.isUncovered
        onFinished: (outcome) => root.shell.finishSyncTurnOn(outcome)
        onClosed: root.shell.closeSyncTurnOn()
    }

    NoticeAlert {
        anchors.fill: parent
        namePrefix: "mac-notice"
        shown: root.shell.hasMacNotice
        title: root.shell.macNoticeTitle
        message: root.shell.macNoticeMessage
        onDismissed: root.shell.dismissMacNotice()
    }
}
