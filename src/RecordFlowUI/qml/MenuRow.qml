import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// A choice row that opens its options beneath it; picking one sets the
// selection (also the current one) and closes the list.
Column {
    id: root
    property string title
    property string detail
    property string value
    property var options: []
    property int selectedIndex: -1
    property bool isOpen: false
    signal picked(int index)
    width: parent ? parent.width : implicitWidth

    ChoiceRow {
        objectName: root.objectName + "-row"
        title: root.title
        detail: root.detail
        value: root.value
        onClicked: root.isOpen = !root.isOpen
    }
    Repeater {
        model: root.isOpen ? root.options : []
        delegate: AbstractButton {
            id: option
            required property string modelData
            required property int index
            objectName: root.objectName + "-option-" + index
            width: root.width
            implicitHeight: 44
            Accessible.name: modelData
            Accessible.checked: index === root.selectedIndex
            onClicked: {
                root.picked(index)
                root.isOpen = false
            }
            contentItem: Item {
                Symbol {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    visible: option.index === root.selectedIndex
                    systemName: "checkmark"
                    color: Theme.accent
                    size: 15
                }
                Text {
                    x: 44
                    anchors.verticalCenter: parent.verticalCenter
                    text: option.modelData
                    font: Theme.font(Theme.Body)
                    color: Theme.text
                    textFormat: Text.PlainText
                }
            }
            background: Rectangle { color: option.pressed ? Theme.fill : "transparent" }
        }
    }
}
