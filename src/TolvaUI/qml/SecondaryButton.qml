import QtQuick
import Tolva.TolvaUI
import QtQuick.Controls.Basic

// The secondary action: medium body text on the surface with an outline, as
// wide as its label. Disabled, it keeps its look and only stops responding.
Button {
    id: control
    implicitHeight: 54
    implicitWidth: label.implicitWidth + 32
    scale: ControlLooks.pressScale(ControlLooks.Secondary, control.pressed)
    Behavior on scale { QuickSpring { still: control.Environment.drawsWithoutMotion } }

    contentItem: Text {
        id: label
        text: control.text
        font: Theme.font(Theme.Body, Font.Medium)
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: Theme.buttonCornerRadius
        color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b,
                       ControlLooks.groundOpacity(ControlLooks.Secondary, control.pressed))
        border.width: 1
        border.color: Theme.outline
    }
}
