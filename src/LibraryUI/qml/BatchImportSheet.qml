import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LibraryUI

// Importing many files at once: the files with what each becomes, the
// batch's choices, the time it will take, and the import itself.
Rectangle {
    id: root
    required property BatchImportModel model
    readonly property bool choosing: root.model.isChoosing
    color: Theme.background

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        ColumnLayout {
            id: column
            x: 24; y: 24
            width: Math.max(640, root.width - 48)
            spacing: 18

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    objectName: "batch-title"
                    Layout.fillWidth: true
                    text: root.model.title
                    font: Theme.font(Theme.Title2, Font.Bold)
                    color: Theme.text
                    Accessible.role: Accessible.Heading
                }
                Text {
                    Layout.fillWidth: true
                    text: root.model.explanation
                    wrapMode: Text.WordWrap
                    font: Theme.font(Theme.Subheadline)
                    color: Theme.secondaryText
                }
            }
            BatchImportTable { Layout.fillWidth: true; visible: root.choosing; model: root.model }
            BatchImportSettings { Layout.fillWidth: true; visible: root.choosing; model: root.model }
            Text {
                objectName: "batch-estimate"
                Layout.fillWidth: true
                visible: root.choosing && text.length > 0
                text: root.model.estimateText
                wrapMode: Text.WordWrap
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
            }
            BatchImportProgress { Layout.fillWidth: true; visible: !root.choosing; model: root.model }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                SecondaryButton {
                    objectName: "batch-cancel"
                    visible: root.model.phase !== "importing"
                    text: root.choosing ? root.model.text("Cancel") : root.model.text("Done")
                    onClicked: root.model.close()
                }
                SecondaryButton {
                    objectName: "batch-stop"
                    visible: root.model.isImporting
                    text: root.model.text("Stop")
                    onClicked: root.model.stopImport()
                }
                Item { Layout.fillWidth: true }
                SecondaryButton {
                    objectName: "batch-add-files"
                    visible: root.choosing
                    text: root.model.text("Add Files…")
                    onClicked: root.model.askForFiles()
                }
                PrimaryButton {
                    objectName: "batch-import"
                    visible: root.choosing
                    enabled: root.model.canImport
                    opacity: enabled ? 1 : 0.4
                    text: root.model.text("Import and Transcribe")
                    onClicked: root.model.importAndTranscribe()
                }
            }
        }
    }
    Shortcut { sequence: StandardKey.Cancel; enabled: root.choosing; onActivated: root.model.close() }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.choosing && root.model.canImport
        onActivated: root.model.importAndTranscribe()
    }
}
