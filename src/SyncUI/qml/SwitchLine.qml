import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI

// A row with a title, a detail under it and a switch. The switch shows
// `isOn` and reports a flip through `toggled`; the owner decides what follows.
Item {
    id: root
    property string title
    property string detail
    property bool isOn: false
    property alias switchName: toggle.objectName
    property alias detailName: detailText.objectName
    signal toggled(bool on)
    implicitHeight: row.implicitHeight + 24
    opacity: enabled ? 1 : 0.4

    RowLayout {
        id: row
        x: 16
        width: root.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.title
                font: Theme.font(Theme.Body)
                color: Theme.text
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                id: detailText
                Layout.fillWidth: true
                text: root.detail
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
        Switch {
            id: toggle
            checked: root.isOn
            onToggled: {
                const asked = checked
                checked = Qt.binding(() => root.isOn)
                root.toggled(asked)
            }
            Accessible.name: root.title
        }
    }
}
