import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.TranscriptView

// "Export Transcript…" and "Export Recording…", each to a file of the
// user's choice, the clipboard or another application.
Popup {
    id: root
    required property TranscriptViewModel model
    required property Sharing sharing
    padding: 10

    component Way: Button {
        Layout.fillWidth: true
        flat: true
    }

    contentItem: ColumnLayout {
        spacing: 2
        Text { text: qsTr("Export Transcript…"); font: Theme.font(Theme.Subheadline, Font.DemiBold); color: Theme.text }
        Way { objectName: "transcript-save"; text: qsTr("Save a copy…"); onClicked: { root.close(); root.sharing.shareTranscript("save") } }
        Way { objectName: "transcript-copy"; text: qsTr("Copy"); onClicked: { root.close(); root.sharing.shareTranscript("copy") } }
        Way { objectName: "transcript-open"; text: qsTr("Open with…"); onClicked: { root.close(); root.sharing.shareTranscript("open") } }
        Text { text: qsTr("Export Recording…"); font: Theme.font(Theme.Subheadline, Font.DemiBold); color: Theme.text }
        Way { objectName: "recording-save"; text: qsTr("Save a copy…"); enabled: root.model.canExportRecording; onClicked: { root.close(); root.sharing.shareRecording("save") } }
        Way { objectName: "recording-copy"; text: qsTr("Copy"); enabled: root.model.canExportRecording; onClicked: { root.close(); root.sharing.shareRecording("copy") } }
        Way { objectName: "recording-open"; text: qsTr("Open with…"); enabled: root.model.canExportRecording; onClicked: { root.close(); root.sharing.shareRecording("open") } }
    }
}
