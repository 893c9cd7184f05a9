import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.SettingsUI

// A full-width button that is only its semibold title.
AbstractButton {
    id: control
    property color color: Theme.accent
    implicitHeight: Math.max(44, label.implicitHeight)
    implicitWidth: label.implicitWidth
    opacity: SettingsKit.dimmedOpacity(enabled)
    contentItem: Text {
        id: label
        text: control.text
        font: Theme.font(Theme.Body, Font.DemiBold)
        color: control.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
}
