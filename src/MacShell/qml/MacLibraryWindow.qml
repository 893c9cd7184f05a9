import QtQuick
import QtQuick.Dialogs
import Tolva.TolvaUI
import Tolva.LanguagesUI
import Tolva.LibraryUI
import Tolva.LibraryWindow
import Tolva.RecordingScreens
import Tolva.SyncUI
import Tolva.MacShell
import Tolva.TranscriptView as Transcript

// The library window of the main window and its entrance for files: files
// dropped on it, pasted into it or picked in the open dialog all go to the
// application's import. Above it the sheets of a new recording, of the
// number of speakers, of this computer's support and of a batch import;
// along its bottom edge the progress of an import.
Item {
    id: root
    required property ShellModel shell
    property bool isDropTargeted: false
    objectName: "library-window"

    LibraryWindow {
        anchors.fill: parent
        anchors.bottomMargin: strip.visible ? strip.height : 0
        model: root.shell.library
        detail: root.shell.detail !== null ? selectedDetail : null
        detailMinimumWidth: root.shell.detailMinimumWidth
        banner: root.shell.syncCard.card !== "" ? syncBanner : null
        rowMark: syncMark
    }

    // Sync's mark of the row's recording, shown only when it has one.
    Component {
        id: syncMark
        SyncRecordingMarkView {
            readonly property string recordingId: parent ? parent.recordingId : ""
            readonly property var look: root.shell.rowMarks.marks[recordingId]
            objectName: "syncMark-" + recordingId
            visible: look !== undefined
            mark: look || ({})
        }
    }

    // The card sync's model offers: a problem with its buttons, or a
    // transfer with pause or resume and hide.
    Component {
        id: syncBanner
        Item {
            readonly property var card: root.shell.syncCard
            implicitHeight: card.card === "problem" ? problem.implicitHeight : progress.implicitHeight
            SyncProblemCard {
                id: problem
                width: parent.width
                visible: parent.card.card === "problem"
                content: parent.card.model ? parent.card.model.problemCard : ({})
                onButtonTapped: (index) => root.shell.syncCard.model.performProblemButton(index)
            }
            SyncProgressCard {
                id: progress
                width: parent.width
                visible: parent.card.card === "progress"
                card: parent.card.model ? parent.card.model.progressCard : ({})
                onPauseOrResume: root.shell.syncCard.model.pauseOrResume()
                onHide: root.shell.syncCard.model.hideProgress()
            }
        }
    }

    // Made again for each selected recording, so that its state starts afresh.
    Component {
        id: selectedDetail
        Item {
            Repeater {
                model: root.shell.detail !== null ? [root.shell.detail] : []
                Transcript.RecordingDetail {
                    required property QtObject modelData
                    objectName: "transcript-detail"
                    width: parent.width
                    height: parent.height
                    sample: modelData
                    showsInspector: root.shell.showsInspector
                }
            }
        }
    }

    ImportStripBar {
        id: strip
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.shell.isImporting
        text: root.shell.importText
        value: root.shell.importValue
        total: root.shell.importTotal
    }

    DropArea {
        objectName: "file-drop"
        anchors.fill: parent
        onEntered: (drag) => root.isDropTargeted = drag.hasUrls
        onExited: root.isDropTargeted = false
        onDropped: (drop) => {
            root.isDropTargeted = false
            if (root.shell.openFiles(drop.urls)) drop.accept(Qt.CopyAction)
        }
    }

    Rectangle {
        objectName: "drop-highlight"
        anchors.fill: parent
        anchors.margins: 6
        visible: root.isDropTargeted
        color: "transparent"
        radius: 12
        border.width: 3
        border.color: Theme.accent
    }

    Shortcut {
        sequences: [StandardKey.Paste]
        onActivated: root.shell.pasteFiles()
    }

    FileDialog {
        objectName: "open-dialog"
        title: TolvaUIStrings.text("Import")
        fileMode: FileDialog.OpenFiles
        nameFilters: root.shell.importFilters
        visible: root.shell.isPickingFiles
        onAccepted: {
            root.shell.isPickingFiles = false
            root.shell.openFiles(selectedFiles)
        }
        onRejected: root.shell.isPickingFiles = false
    }

    Rectangle {
        objectName: "new-recording-sheet"
        anchors.fill: parent
        visible: root.shell.isPreparingRecording && root.shell.recording !== null
        color: Qt.rgba(0, 0, 0, 0.35)
        MouseArea { anchors.fill: parent }
        Loader {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 620)
            height: Math.min(parent.height - 48, item ? item.implicitHeight : 0)
            active: parent.visible
            sourceComponent: NewRecordingSheet { model: root.shell.recording }
        }
    }

    // Another number of speakers, while the application holds the request.
    Rectangle {
        objectName: "speaker-count-window-sheet"
        anchors.fill: parent
        visible: root.shell.speakerCount !== null
        color: Qt.rgba(0, 0, 0, 0.35)
        MouseArea { anchors.fill: parent }
        Loader {
            anchors.centerIn: parent
            active: parent.visible
            sourceComponent: Transcript.SpeakerCountSheet { objectName: "speaker-count-sheet"; sample: root.shell }
            // Escape and Return reach the sheet's buttons.
            onLoaded: item.forceActiveFocus()
        }
    }

    // This computer cannot transcribe: shown once, until continued or dismissed.
    Rectangle {
        objectName: "device-not-supported-sheet"
        anchors.fill: parent
        visible: root.shell.unsupported !== null
        color: Qt.rgba(0, 0, 0, 0.35)
        focus: visible
        Keys.onEscapePressed: root.shell.dismissUnsupported()
        MouseArea { anchors.fill: parent }
        Loader {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 480)
            height: Math.min(parent.height - 48, 620)
            active: parent.visible
            sourceComponent: DeviceNotSupportedScreen { model: root.shell.unsupported }
        }
    }

    // Importing many files at once, while the application holds a batch.
    Rectangle {
        objectName: "batch-import-sheet"
        anchors.fill: parent
        visible: root.shell.batch.model !== null
        color: Qt.rgba(0, 0, 0, 0.35)
        MouseArea { anchors.fill: parent }
        Loader {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 760)
            height: parent.height - 48
            active: parent.visible
            sourceComponent: BatchImportSheet { model: root.shell.batch.model }
        }
    }

    FileDialog {
        objectName: "batch-add-dialog"
        title: TolvaUIStrings.text("Add Files")
        fileMode: FileDialog.OpenFiles
        nameFilters: root.shell.importFilters
        visible: root.shell.batch.isAddingFiles
        onAccepted: root.shell.addBatchFiles(selectedFiles)
        onRejected: root.shell.batch.isAddingFiles = false
    }
}
