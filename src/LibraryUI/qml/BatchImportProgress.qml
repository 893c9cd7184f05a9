import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LibraryUI

// The confirmed batch being imported file after file, then what came of it:
// how many were imported and each file that failed, with its reason.
ColumnLayout {
    id: progress
    required property BatchImportModel model
    spacing: 10

    ProgressBar {
        objectName: "batch-progress"
        Layout.fillWidth: true
        value: progress.model.progress
    }
    Text {
        objectName: "batch-progress-text"
        Layout.fillWidth: true
        visible: progress.model.isImporting
        text: progress.model.progressText
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        font: Theme.font(Theme.Subheadline)
        color: Theme.secondaryText
    }
    Text {
        objectName: "batch-result"
        Layout.fillWidth: true
        visible: progress.model.isFinished
        text: progress.model.resultText
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: Theme.font(Theme.Body)
        color: Theme.text
    }
    Repeater {
        model: progress.model.failures
        delegate: Note {
            required property var modelData
            required property int index
            objectName: "batch-failure-" + index
            Layout.fillWidth: true
            tone: ControlLooks.Caution
            systemImage: "exclamationmark.triangle"
            text: modelData.fileName + ": " + modelData.reason
        }
    }
}
