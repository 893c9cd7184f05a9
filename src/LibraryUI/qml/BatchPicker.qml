import QtQuick
import QtQuick.Controls.Basic

// A pop-up picker over a list of titles; its items are named after it
// ("<objectName>_<index>") so a test can choose one. Reports the index the
// user chose and leaves the stored choice to the model.
ComboBox {
    id: box
    property var titles: []
    property int chosenIndex: -1
    signal chosen(int index)
    model: box.titles
    currentIndex: box.chosenIndex
    delegate: ItemDelegate {
        required property var modelData
        required property int index
        objectName: box.objectName + "_" + index
        width: box.popup.width
        text: modelData
        highlighted: box.highlightedIndex === index
    }
    popup.width: Math.max(box.width, 200)
    onActivated: (index) => {
        box.chosen(index)
        box.currentIndex = Qt.binding(() => box.chosenIndex)
    }
}
