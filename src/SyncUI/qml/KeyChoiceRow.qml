import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// A choice of the key step: a symbol, a title, a detail and a chevron; the
// whole row takes taps.
RowButton {
    id: control
    property string systemImage
    property string detail
    implicitHeight: row.implicitHeight
    opacity: enabled ? 1 : 0.4
    contentItem: Item {
        RowLayout {
            id: row
            x: 16
            width: parent.width - 32
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            IconPoint {
                Layout.fillWidth: true
                systemImage: control.systemImage
                title: control.text
                detail: control.detail
            }
            RowChevron {}
        }
    }
}
