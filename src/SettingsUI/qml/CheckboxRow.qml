import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI

// A checkbox with its title; each press flips `checked`.
AbstractButton {
    id: root
    checkable: true
    implicitHeight: Math.max(44, row.implicitHeight)
    width: parent ? parent.width : implicitWidth
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    contentItem: RowLayout {
        id: row
        spacing: 12
        Rectangle {
            objectName: "checkboxMark"
            implicitWidth: 20; implicitHeight: 20
            radius: 5
            color: root.checked ? Theme.accent : "transparent"
            border.width: root.checked ? 0 : 1.5
            border.color: Theme.secondaryText
            Symbol { anchors.centerIn: parent; visible: root.checked; systemName: "checkmark"; color: "white"; size: 14; weight: 2.6 }
        }
        Text { Layout.fillWidth: true; text: root.text; font: Theme.font(Theme.Body); color: Theme.text; wrapMode: Text.Wrap; textFormat: Text.PlainText }
    }
}
