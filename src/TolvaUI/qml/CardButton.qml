import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A button whose label is a card; pressed, it shrinks a little and dims.
// The caller gives the card as `contentItem`.
AbstractButton {
    id: control
    scale: ControlLooks.pressScale(ControlLooks.Card, control.pressed)
    opacity: ControlLooks.pressOpacity(ControlLooks.Card, control.pressed)
    Behavior on scale { QuickSpring { still: control.Environment.drawsWithoutMotion } }
    Behavior on opacity { QuickSpring { still: control.Environment.drawsWithoutMotion } }
}
