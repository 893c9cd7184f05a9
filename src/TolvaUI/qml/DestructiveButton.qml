import QtQuick
import Tolva.TolvaUI
import QtQuick.Controls.Basic

// An action that destroys something: white headline text on the danger
// colour, shaped like the primary action. Disabled, it dims.
Button {
    id: control
    implicitHeight: Math.max(54, label.implicitHeight + 16)
    implicitWidth: label.implicitWidth + 32
    opacity: enabled ? 1 : 0.4
    scale: ControlLooks.pressScale(ControlLooks.Primary, control.pressed)
    Behavior on scale { QuickSpring { still: control.Environment.drawsWithoutMotion } }

    contentItem: Text {
        id: label
        text: control.text
        font: Theme.font(Theme.Headline)
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        radius: Theme.buttonCornerRadius
        color: Theme.danger
    }
}
