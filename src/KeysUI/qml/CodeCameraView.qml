import QtQuick
import QtMultimedia
import Tolva.TolvaUI
import Tolva.KeysUI

// The camera as the scanner sees it, in a dark rounded frame; the camera runs
// while this view exists.
Rectangle {
    id: root
    required property CodeScanner scanner
    objectName: "codeCamera"
    radius: 20
    color: Theme.night.background
    clip: true
    Accessible.ignored: true

    VideoOutput {
        id: output
        anchors.fill: parent
        anchors.margins: 4
        fillMode: VideoOutput.PreserveAspectCrop
    }
    Component.onCompleted: root.scanner.videoSink = output.videoSink
    Component.onDestruction: root.scanner.videoSink = null
}
