import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// Ends the recording after a press held for 1.5 seconds while the danger fill
// sweeps across; a tap does nothing. The model times the press on the
// screen clock; this view only reports the finger.
Item {
    id: button
    required property RecordingScreenModel model
    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(56, label.implicitHeight + 16)
    opacity: model.isFinishing ? 0.5 : 1
    Accessible.role: Accessible.Button
    Accessible.name: model.holdToFinishTitle
    Accessible.onPressAction: model.askToConfirm()

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: Theme.night.danger
        clip: true
        Rectangle {
            objectName: "recording-hold-fill"
            height: parent.height
            width: button.model.isPressingFinish ? parent.width : 0
            color: Theme.night.danger
            opacity: 0.4
            radius: 16
            Behavior on width {
                enabled: !button.Environment.drawsWithoutMotion
                NumberAnimation { duration: button.model.isPressingFinish ? 1500 : 200; easing.type: button.model.isPressingFinish ? Easing.Linear : Easing.OutQuad }
            }
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: 8
        Symbol { anchors.verticalCenter: parent.verticalCenter; systemName: "stop.fill"; color: Theme.night.dangerText; size: 15 }
        Text {
            id: label
            objectName: "recording-hold-title"
            width: Math.min(implicitWidth, button.width - 60)
            text: button.model.holdToFinishTitle
            font: Theme.font(Theme.Body, Font.Bold)
            color: Theme.night.dangerText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: !button.model.isFinishing
        property point start
        onPressed: mouse => { start = Qt.point(mouse.x, mouse.y); button.model.pressFinish() }
        onPositionChanged: mouse => button.model.moveFinishPress(mouse.x - start.x, mouse.y - start.y)
        onReleased: button.model.releaseFinish()
        onCanceled: button.model.releaseFinish()
    }
}
