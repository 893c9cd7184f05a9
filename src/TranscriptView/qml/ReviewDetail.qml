import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.TranscriptView

// A transcribed recording: the transcript view beside its inspector, with
// the speaker count sheet over them when asked for.
Rectangle {
    id: root
    // An object with `transcript`, `sharing` and `speakerCount`.
    required property QtObject sample
    property bool showsInspector: true
    implicitWidth: 1000
    implicitHeight: 720
    color: Theme.surface

    RowLayout {
        anchors.fill: parent
        spacing: 0
        TranscriptView {
            objectName: "transcript-view"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.sample.transcript
            sharing: root.sample.sharing
        }
        Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: Theme.hairline; visible: root.showsInspector }
        RecordingInspector {
            Layout.fillHeight: true
            visible: root.showsInspector
            model: root.sample.transcript
            onChangeSpeakerCount: root.sample.requestSpeakerCountChange()
        }
    }

    // The pane's own speaker count sheet over a dimmed pane; none where the
    // window shows the sheet.
    Loader {
        anchors.fill: parent
        active: root.sample.ownsSpeakerCountSheet
        sourceComponent: Rectangle {
            visible: root.sample.showsSpeakerCount
            color: Qt.rgba(0, 0, 0, 0.3)
            // Escape and Return reach the sheet's buttons.
            onVisibleChanged: if (visible) sheet.forceActiveFocus()
            MouseArea { anchors.fill: parent }
            SpeakerCountSheet {
                id: sheet
                objectName: "speaker-count-sheet"
                anchors.centerIn: parent
                visible: parent.visible
                sample: root.sample
            }
        }
    }

    Rectangle {
        objectName: "share-notice"
        visible: root.sample.sharing.notice !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: 360
        height: noticeColumn.implicitHeight + 24
        radius: 12
        color: Theme.background
        border.color: Theme.outline
        ColumnLayout {
            id: noticeColumn
            x: 12; y: 12
            width: parent.width - 24
            Text { objectName: "share-notice-title"; text: root.sample.sharing.notice; font: Theme.font(Theme.Headline); color: Theme.text; wrapMode: Text.Wrap; Layout.fillWidth: true }
            Text { text: root.sample.sharing.noticeDetail; color: Theme.secondaryText; wrapMode: Text.Wrap; Layout.fillWidth: true }
            Button { text: qsTr("OK"); onClicked: root.sample.sharing.dismissNotice() }
        }
    }
}
