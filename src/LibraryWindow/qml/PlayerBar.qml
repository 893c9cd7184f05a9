import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.LibraryWindow

// The strip at the foot of a recording: play or pause in an accent circle,
// then the position clock, the position slider and the length clock, laid
// out left to right in every language. It reads and drives its player only.
Rectangle {
    id: root
    property PlaybackControlling player
    implicitHeight: 64
    color: Theme.surface

    Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Theme.hairline }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 14
        Button {
            objectName: "playPause"
            implicitWidth: 36
            implicitHeight: 36
            Accessible.name: root.player && root.player.isPlaying ? qsTr("Pause") : qsTr("Play")
            onClicked: root.player.togglePlayback()
            contentItem: Item {
                // Two bars while playing, a triangle while paused.
                Row {
                    anchors.centerIn: parent
                    spacing: 4
                    visible: root.player && root.player.isPlaying
                    Rectangle { width: 4; height: 14; color: "white" }
                    Rectangle { width: 4; height: 14; color: "white" }
                }
                Canvas {
                    anchors.centerIn: parent
                    width: 12; height: 14
                    visible: !(root.player && root.player.isPlaying)
                    onPaint: {
                        const c = getContext("2d")
                        c.fillStyle = "white"
                        c.beginPath(); c.moveTo(1, 0); c.lineTo(12, 7); c.lineTo(1, 14); c.closePath(); c.fill()
                    }
                }
            }
            background: Rectangle { radius: 18; color: Theme.accent }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            Text {
                objectName: "positionClock"
                text: root.player ? root.player.positionText : ""
                font: Theme.font(Theme.Caption)
                color: Theme.secondaryText
                Accessible.ignored: true
            }
            Slider {
                id: slider
                objectName: "position"
                Layout.fillWidth: true
                from: 0
                to: root.player ? root.player.sliderEnd : 1
                value: root.player ? root.player.positionSeconds : 0
                Accessible.name: qsTr("Playback position")
                onMoved: root.player.seek(value)
                background: Rectangle {
                    x: slider.leftPadding
                    y: slider.topPadding + slider.availableHeight / 2 - height / 2
                    width: slider.availableWidth
                    height: 4
                    radius: 2
                    color: Theme.hairline
                    Rectangle { width: slider.visualPosition * parent.width; height: parent.height; radius: 2; color: Theme.accent }
                }
                handle: Rectangle {
                    x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                    y: slider.topPadding + slider.availableHeight / 2 - height / 2
                    width: 14; height: 14; radius: 7
                    color: Theme.surface
                    border.color: Theme.accent
                }
            }
            Text {
                objectName: "durationClock"
                text: root.player ? root.player.durationText : ""
                font: Theme.font(Theme.Caption)
                color: Theme.secondaryText
                Accessible.ignored: true
            }
        }
    }
}
