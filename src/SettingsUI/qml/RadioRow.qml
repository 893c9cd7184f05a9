import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// A choice among several with a radio mark. Pressing it only calls
// `clicked`: the caller decides what is selected.
RowButton {
    id: root
    property string title
    property string detail
    property bool isSelected: false
    property color tint: Theme.accent
    width: parent ? parent.width : implicitWidth
    Accessible.role: Accessible.RadioButton
    Accessible.name: title
    Accessible.checked: isSelected
    contentItem: RowLayout {
        spacing: 12
        Item {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 15
            Layout.leftMargin: 16
            implicitWidth: 22; implicitHeight: 22
            Rectangle {
                objectName: "radioMark"
                anchors.fill: parent
                radius: 11
                color: root.isSelected ? root.tint : "transparent"
                border.width: root.isSelected ? 0 : 1.5
                border.color: Qt.rgba(138 / 255, 145 / 255, 158 / 255, 1)
                Rectangle { anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: "white"; visible: root.isSelected }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.bottomMargin: 14
            Layout.rightMargin: 16
            spacing: 3
            Text { Layout.fillWidth: true; text: root.title; font: Theme.font(Theme.Body, Font.DemiBold); color: Theme.text; wrapMode: Text.Wrap; textFormat: Text.PlainText }
            Text { Layout.fillWidth: true; text: root.detail; font: Theme.font(Theme.Subheadline); color: Theme.secondaryText; wrapMode: Text.Wrap; textFormat: Text.PlainText }
        }
    }
}
