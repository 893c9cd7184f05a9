import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LibraryWindow

// The first column: "Library" with its three sections, "Folders" with one
// row per folder (each takes dropped recordings), then "New Folder…" and the
// sync line pinned at the foot.
Rectangle {
    id: root
    required property LibraryWindowModel model
    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: sections.implicitHeight
            clip: true
            ColumnLayout {
                id: sections
                width: parent.width
                spacing: 2
                SectionLabel { text: qsTr("Library"); Layout.margins: 12; Layout.bottomMargin: 4 }
                Repeater {
                    model: root.model.sections.slice(0, 3)
                    SidebarRow { required property var modelData; entry: modelData; window: root.model; Layout.fillWidth: true }
                }
                SectionLabel {
                    objectName: "foldersHeading"
                    visible: root.model.hasFolders
                    text: qsTr("Folders"); Layout.margins: 12; Layout.bottomMargin: 4
                }
                Repeater {
                    model: root.model.sections.slice(3)
                    SidebarRow { required property var modelData; entry: modelData; window: root.model; Layout.fillWidth: true }
                }
            }
        }

        RowButtonLike {
            objectName: "new-folder"
            visible: root.model.offersNewFolder
            Layout.fillWidth: true
            text: qsTr("New Folder…")
            onClicked: root.model.newFolderRequested()
        }
        SyncStatusLine {
            objectName: "syncLine"
            visible: root.model.showsSyncLine
            Layout.fillWidth: true
            symbol: root.model.syncSymbol
            text: root.model.syncText
        }
    }
}
