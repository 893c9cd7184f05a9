import QtQuick
import Tolva.TolvaUI
import Tolva.TranscriptView

// A segment's words flowed into lines like running text (spacing 2, line
// spacing 5), each clickable to play from its time. Right-to-left languages
// start each line at the right edge.
Item {
    id: root
    property var pieces: []
    property int currentWord: -1
    property bool isRightToLeft: false
    property string namePrefix: "word-"
    signal played(real seconds)
    signal editRequested()
    signal menuRequested(int position, real x, real y)

    readonly property var arranged: {
        const sizes = []
        for (let i = 0; i < repeater.count; ++i) {
            const word = repeater.itemAt(i)
            sizes.push(word ? {width: word.implicitWidth, height: word.implicitHeight} : {width: 0, height: 0})
        }
        return WordFlowLayout.arrange(sizes, root.width, 2, 5)
    }
    implicitHeight: repeater.count > 0 ? arranged.height : 0
    objectName: "segment-text"
    Accessible.role: Accessible.Button

    Repeater {
        id: repeater
        model: root.pieces
        delegate: Rectangle {
            id: word
            required property var modelData
            required property int index
            readonly property var place: index < root.arranged.positions.length ? root.arranged.positions[index] : ({x: 0, y: 0})
            objectName: root.namePrefix + index
            x: root.isRightToLeft ? root.width - place.x - implicitWidth : place.x
            y: place.y
            implicitWidth: label.implicitWidth + 3
            implicitHeight: label.implicitHeight
            width: implicitWidth
            height: implicitHeight
            radius: 4
            color: index === root.currentWord ? Theme.accentFill : "transparent"
            readonly property bool isCurrent: index === root.currentWord
            Text {
                id: label
                x: 1.5
                text: word.modelData.text
                textFormat: Text.PlainText
                font.pixelSize: 15
                color: Theme.text
            }
            Rectangle {
                visible: word.modelData.uncertain
                x: 1.5; width: label.width; height: 1
                y: label.baselineOffset + 2
                color: Theme.cautionMark
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: mouse => {
                    if (mouse.button === Qt.RightButton) {
                        const p = mapToItem(root, mouse.x, mouse.y)
                        root.menuRequested(word.index, p.x, p.y)
                    } else {
                        root.played(word.modelData.start)
                    }
                }
                onDoubleClicked: root.editRequested()
            }
        }
    }
}
