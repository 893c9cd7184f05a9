import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.RecordingScreens

// One source to choose in the form: a radio mark, its title and detail; the
// whole card takes the click.
AbstractButton {
    id: root
    property string title
    property string detail
    property bool isChosen: false
    implicitHeight: row.implicitHeight + 24
    Accessible.role: Accessible.RadioButton
    Accessible.name: title
    Accessible.checked: isChosen
    background: Rectangle {
        radius: 10
        color: root.isChosen ? RecordingColors.chosenSourceFill : Theme.surface
        border.width: 1.5
        border.color: root.isChosen ? Theme.accent : Theme.hairline
    }
    contentItem: Item {
        RowLayout {
            id: row
            x: 14
            width: parent.width - 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Rectangle {
                objectName: "radioMark"
                implicitWidth: 18; implicitHeight: 18
                radius: 9
                color: "transparent"
                border.width: 1.5
                border.color: root.isChosen ? Theme.accent : Qt.rgba(Theme.secondaryText.r, Theme.secondaryText.g, Theme.secondaryText.b, 0.7)
                Rectangle { visible: root.isChosen; anchors.fill: parent; anchors.margins: 4; radius: width / 2; color: Theme.accent }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text { Layout.fillWidth: true; text: root.title; font.pixelSize: 15; font.weight: Font.DemiBold; color: Theme.text; textFormat: Text.PlainText; wrapMode: Text.Wrap }
                Text { Layout.fillWidth: true; text: root.detail; font.pixelSize: 13; color: Theme.secondaryText; textFormat: Text.PlainText; wrapMode: Text.Wrap }
            }
        }
    }
}
