import QtQuick
import QtQuick.Window
import Tolva.TolvaUI
import Tolva.RecordingScreens

// The floating window of a running recording. It closes itself whenever no
// recording runs, so opening it while nothing records closes it at once.
Window {
    id: window
    property QtObject recording: null
    readonly property bool isRecording: recording !== null
                                        && (recording.phase === "recording" || recording.phase === "finishing")

    objectName: "recording"
    title: TolvaUIStrings.text("Recording")
    flags: Qt.Window | Qt.WindowStaysOnTopHint
    width: content.item ? content.item.implicitWidth : 320
    height: content.item ? content.item.implicitHeight : 120
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: Theme.night.background

    onIsRecordingChanged: if (!isRecording) window.close()
    onVisibleChanged: if (visible && !isRecording) window.close()

    Loader {
        id: content
        anchors.fill: parent
        active: window.isRecording
        sourceComponent: RecordingWindow { model: window.recording }
    }
}
