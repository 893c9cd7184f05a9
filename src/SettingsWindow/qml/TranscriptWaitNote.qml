import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsWindow

// While another device is expected to transcribe the recording: what is
// awaited, from which device, and the offer to transcribe it here.
// Nothing while it does not wait.
ColumnLayout {
    id: root
    required property TranscriptWaitNoteModel model
    visible: root.model.isWaiting
    spacing: 12
    Text {
        objectName: "waitTitle"
        Layout.alignment: Qt.AlignHCenter
        text: TolvaUIStrings.text("Waiting for the transcript")
        font: Theme.font(Theme.Title3, Font.DemiBold)
        color: Theme.text
        textFormat: Text.PlainText
    }
    Text {
        objectName: "waitExplanation"
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        Layout.alignment: Qt.AlignHCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.model.explanation
        font: Theme.font(Theme.Body)
        color: Theme.secondaryText
        textFormat: Text.PlainText
    }
    PrimaryButton {
        objectName: "transcribe-here"
        visible: root.model.canTranscribeHere
        enabled: !root.model.isTaking
        Layout.alignment: Qt.AlignHCenter
        text: TolvaUIStrings.text("Transcribe Here Instead")
        onClicked: root.model.transcribeHere()
    }
}
