import QtQuick
import QtQuick.Controls.Basic

// A pop-up choice of the form: `labels` in order with the one at `index`
// shown; choosing reports the index. Its entries are named after it
// ("mode_2"), so a test can choose one.
ComboBox {
    id: box
    property var labels: []
    property int index: -1
    signal chosen(int index)
    model: labels
    currentIndex: index
    implicitWidth: 180
    delegate: ItemDelegate {
        required property var modelData
        required property int index
        objectName: box.objectName + "_" + index
        width: box.width
        text: modelData
        highlighted: box.highlightedIndex === index
    }
    onActivated: (index) => box.chosen(index)
}
