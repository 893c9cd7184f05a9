import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// A setting that is on or off: title and detail with a switch. The switch
// reports a flip through `toggled`; `isOn` follows the caller's value. On a
// flat screen (`rendersFlat`) it is a still picture that does not react.
Item {
    id: root
    property string title
    property string detail
    property bool isOn: false
    property alias switchName: toggle.objectName
    property alias detailName: detailText.objectName
    property bool rendersFlat: false
    signal toggled(bool on)
    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(60, row.implicitHeight + 24)

    RowLayout {
        id: row
        x: 16
        width: root.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text { Layout.fillWidth: true; text: root.title; font: Theme.font(Theme.Body); color: Theme.text; wrapMode: Text.Wrap; textFormat: Text.PlainText }
            Text { id: detailText; Layout.fillWidth: true; visible: text.length > 0; text: root.detail; font: Theme.font(Theme.Footnote); color: Theme.secondaryText; wrapMode: Text.Wrap; textFormat: Text.PlainText }
        }
        Toggle {
            id: toggle
            visible: !root.rendersFlat
            checked: root.isOn
            Accessible.name: root.title
            onToggled: {
                root.toggled(checked)
                checked = Qt.binding(() => root.isOn)
            }
        }
        Rectangle {
            objectName: "switchDrawing"
            visible: root.rendersFlat
            implicitWidth: 52; implicitHeight: 32
            radius: 16
            color: root.isOn ? Theme.accent : Qt.rgba(138 / 255, 145 / 255, 158 / 255, 1)
            Rectangle { width: 28; height: 28; radius: 14; y: 2; x: root.isOn ? 22 : 2; color: "white" }
        }
    }
}
