import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI

// One of several choices: a radio mark, a title and a detail.
AbstractButton {
    id: control
    property string detail
    property bool isSelected: false
    implicitHeight: row.implicitHeight + 24
    Accessible.checkable: true
    Accessible.checked: isSelected
    contentItem: Item {
        RowLayout {
            id: row
            x: 16
            width: parent.width - 32
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Symbol {
                Layout.alignment: Qt.AlignTop
                systemName: control.isSelected ? "checkmark.circle.fill" : "circle"
                color: control.isSelected ? Theme.accent : Theme.outline
                size: 22
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: control.text
                    font: Theme.font(Theme.Body, Font.DemiBold)
                    color: Theme.text
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: control.objectName + "Detail"
                    Layout.fillWidth: true
                    text: control.detail
                    font: Theme.font(Theme.Subheadline)
                    color: Theme.secondaryText
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
