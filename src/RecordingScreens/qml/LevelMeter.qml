import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// One recorded track's meter: its title and state word above a level bar.
ColumnLayout {
    id: root
    property var meter: ({ shown: false })
    property color barColor: Theme.night.accent
    visible: meter.shown
    spacing: 6
    RowLayout {
        Layout.fillWidth: true
        Text { Layout.fillWidth: true; text: root.meter.title || ""; color: Theme.night.text; elide: Text.ElideRight; textFormat: Text.PlainText }
        Text { objectName: root.objectName + "State"; Layout.leftMargin: 8; text: root.meter.stateWord || ""; color: Theme.night.secondaryText }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 8
        radius: 4
        color: Theme.night.fill
        LayoutMirroring.enabled: false
        Accessible.role: Accessible.ProgressBar
        Accessible.name: root.meter.accessibleName || ""
        Accessible.description: root.meter.stateWord || ""
        Rectangle {
            objectName: root.objectName + "Fill"
            height: parent.height
            radius: 4
            width: parent.width * (root.meter.fraction || 0)
            color: root.barColor
            Behavior on width { enabled: !root.Environment.drawsWithoutMotion; NumberAnimation { duration: 100 } }
        }
    }
}
