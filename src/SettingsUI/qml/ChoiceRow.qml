import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI

// A row whose value is chosen from a menu. `choices` is a list of
// { value, label }; the choice at `currentIndex` is shown, and a choice the
// list does not hold is shown by `currentLabel`. Choosing calls `chosen`.
ValueRow {
    id: row
    property alias choiceName: box.objectName
    property var choices: []
    property int currentIndex: -1
    property string currentLabel
    signal chosen(int index)
    width: parent ? parent.width : implicitWidth
    ComboBox {
        id: box
        implicitWidth: 240
        model: row.choices
        textRole: "label"
        currentIndex: row.currentIndex
        displayText: row.currentIndex >= 0 ? currentText : row.currentLabel
        Accessible.name: row.title
        delegate: ItemDelegate {
            required property var modelData
            required property int index
            objectName: box.objectName + "_" + index
            width: box.width
            text: modelData.label
            highlighted: box.highlightedIndex === index
        }
        onActivated: (index) => row.chosen(index)
    }
}
