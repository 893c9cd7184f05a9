import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LibraryWindow

// The library window: the sidebar of sections and folders (while the
// library shows it), the list of the chosen section and the detail of the
// selected recording, side by side at the columns' ideal widths, with the
// window's actions above the detail and the new-folder sheet over
// everything while it is open. The detail takes the room beyond the ideal
// widths; short of room, the sidebar and the list narrow to their least
// widths before the detail goes below its own.
Rectangle {
    id: root
    required property LibraryWindowModel model
    // What the detail column shows below the toolbar; none shows the
    // recording's title, inspector and player bar.
    property Component detail: null
    // The detail column's least width; more where the given detail holds
    // an inspector.
    property real detailMinimumWidth: 400
    // Shown above the recording list while set, such as the sync card.
    property Component banner: null
    // Made at the end of each row's first line, such as its sync mark; the
    // made item's parent holds the row's `recordingId`.
    property Component rowMark: null
    color: Theme.background
    implicitWidth: 232 + 320 + 560 + 2
    implicitHeight: 720

    RowLayout {
        anchors.fill: parent
        spacing: 0

        LibrarySidebar {
            objectName: "sidebar"
            visible: root.model.showsSidebar
            model: root.model
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 232
            Layout.minimumWidth: 180
            Layout.maximumWidth: 232
        }
        Rectangle { Layout.fillHeight: true; width: 1; color: Theme.hairline; visible: root.model.showsSidebar }
        RecordingList {
            objectName: "recordingList"
            model: root.model
            banner: root.banner
            rowMark: root.rowMark
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 320
            Layout.minimumWidth: 240
            Layout.maximumWidth: 320
        }
        Rectangle { Layout.fillHeight: true; width: 1; color: Theme.hairline }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: root.detailMinimumWidth
            Layout.preferredWidth: root.detailMinimumWidth
            spacing: 0
            WindowToolbar { model: root.model; Layout.fillWidth: true }
            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.hairline }
            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: root.detail !== null ? root.detail : ownDetail
            }
        }
    }

    NewFolderSheet {
        anchors.fill: parent
        form: root.model.newFolder
        visible: root.model.newFolder !== null
    }

    Component {
        id: ownDetail
        RecordingDetail { objectName: "detail"; model: root.model }
    }
}
