import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// A row choosing one of two values: its title and two chips.
Item {
    id: root
    property string title
    property string firstText
    property string secondText
    property bool firstChosen: true
    property string namePrefix
    signal chosen(bool first)
    implicitHeight: Math.max(50, row.implicitHeight + 12)

    RowLayout {
        id: row
        x: 16
        width: root.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Text {
            Layout.fillWidth: true
            text: root.title
            font: Theme.font(Theme.Body)
            color: Theme.text
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        FilterChip {
            objectName: root.namePrefix + "First"
            text: root.firstText
            isSelected: root.firstChosen
            onClicked: root.chosen(true)
        }
        FilterChip {
            objectName: root.namePrefix + "Second"
            text: root.secondText
            isSelected: !root.firstChosen
            onClicked: root.chosen(false)
        }
    }
}
