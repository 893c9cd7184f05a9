import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// One answer to "How many people speak?": selection mark, title, detail.
AbstractButton {
    id: choice
    property string title
    property string detail
    property bool selected
    width: parent ? parent.width : implicitWidth
    implicitHeight: texts.implicitHeight + 28
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: selected

    contentItem: Item {
        Rectangle {
            objectName: choice.objectName + "-mark"
            x: 16
            y: 16
            width: 20
            height: 20
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: choice.selected ? Theme.accent : Theme.outline
            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                visible: choice.selected
                color: Theme.accent
            }
        }
        Column {
            id: texts
            x: 48
            y: 14
            width: parent.width - 64
            spacing: 2
            Text { width: parent.width; text: choice.title; font: Theme.font(Theme.Body, Font.DemiBold); color: Theme.text; wrapMode: Text.Wrap; textFormat: Text.PlainText }
            Text { width: parent.width; text: choice.detail; font: Theme.font(Theme.Subheadline); color: Theme.secondaryText; wrapMode: Text.Wrap; textFormat: Text.PlainText }
        }
    }
    background: Rectangle { color: choice.pressed ? Theme.fill : "transparent" }
}
