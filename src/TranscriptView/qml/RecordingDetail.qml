import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.TranscriptView

// The detail of the selected recording: its review once transcribed, else
// where its transcription stands with the action that fits.
Rectangle {
    id: root
    // An object with `detail`, `transcript`, `sharing` and `speakerCount`.
    required property QtObject sample
    readonly property RecordingDetailModel model: sample.detail
    // The note shown while another device transcribes; none leaves it empty.
    property Component waitNote: null
    // The review's inspector beside its transcript.
    property bool showsInspector: true
    implicitWidth: 1000
    implicitHeight: 720
    color: Theme.background

    Loader {
        anchors.fill: parent
        active: root.model.showsReview
        sourceComponent: ReviewDetail { sample: root.sample; showsInspector: root.showsInspector }
    }

    ColumnLayout {
        objectName: "transcribing-detail"
        visible: !root.model.showsReview
        anchors.centerIn: parent
        width: Math.min(root.width - 80, 480)
        spacing: 16

        Symbol { Layout.alignment: Qt.AlignHCenter; systemName: "text.bubble"; size: 34; color: Theme.accent }
        Loader {
            Layout.alignment: Qt.AlignHCenter
            active: root.model.state === "waitingForAnotherDevice" && root.waitNote !== null
            sourceComponent: root.waitNote
        }
        Text {
            objectName: "detail-title"
            visible: text !== ""
            Layout.alignment: Qt.AlignHCenter
            text: root.model.title
            font: Theme.font(Theme.Title3, Font.DemiBold)
            color: Theme.text
        }
        Text {
            objectName: "detail-explanation"
            visible: text !== ""
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.model.explanation
            color: Theme.secondaryText
        }
        ProgressBar {
            objectName: "transcribing-progress"
            visible: root.model.showsProgress
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            from: 0; to: 1
            value: root.model.fraction
        }
        Text {
            objectName: "time-left"
            visible: root.model.showsProgress && text !== ""
            Layout.alignment: Qt.AlignHCenter
            text: root.model.timeLeft
            color: Theme.secondaryText
        }
        Button {
            objectName: "detail-action"
            visible: root.model.button !== ""
            Layout.alignment: Qt.AlignHCenter
            text: root.model.button
            highlighted: root.model.state !== "processing" && root.model.state !== "paused"
            onClicked: root.model.press()
        }
    }
}
