import QtQuick
import Tolva.TolvaUI
import QtQuick.Controls.Basic

// The primary action: white headline text on the accent gradient, filling the
// offered width. Disabled, it keeps its look and only stops responding.
Button {
    id: control
    implicitHeight: 54
    implicitWidth: contentItem.implicitWidth + 32
    scale: ControlLooks.pressScale(ControlLooks.Primary, control.pressed)
    Behavior on scale { QuickSpring { still: control.Environment.drawsWithoutMotion } }

    contentItem: Text {
        text: control.text
        font: Theme.font(Theme.Headline)
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 5
            anchors.bottomMargin: -5
            radius: Theme.buttonCornerRadius
            color: Theme.accentText
            opacity: ControlLooks.shadowOpacity(ControlLooks.Primary, control.pressed)
            Behavior on opacity { QuickSpring { still: control.Environment.drawsWithoutMotion } }
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.buttonCornerRadius
            opacity: ControlLooks.groundOpacity(ControlLooks.Primary, control.pressed)
            Behavior on opacity { QuickSpring { still: control.Environment.drawsWithoutMotion } }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.accent }
                GradientStop { position: 1; color: Theme.accentText }
            }
        }
    }
}
