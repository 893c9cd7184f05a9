import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A button of the recording window: outlined on the night ground, or filled
// red for Finish. Dimmed while disabled, a little while pressed.
Button {
    id: control
    property bool isFinish: false
    implicitHeight: 40
    opacity: !enabled ? 0.45 : pressed ? 0.75 : 1
    contentItem: Text {
        text: control.text
        font.pixelSize: 14; font.weight: Font.DemiBold
        color: control.isFinish ? "white" : Theme.night.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 10
        color: control.isFinish ? Theme.night.danger : "transparent"
        border.width: control.isFinish ? 0 : 1
        border.color: Theme.night.outline
    }
}
