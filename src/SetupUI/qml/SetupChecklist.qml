import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// The one-time work as a card of rows: a state mark and a sentence each.
// `items` are the model's checklist rows ({kind, state, sentence, stateWord};
// state 0 upcoming, 1 current, 2 done, 3 skipped).
Card {
    id: root
    property var items: []

    Repeater {
        model: root.items
        Column {
            id: entry
            required property var modelData
            required property int index
            width: root.width
            Item {
                objectName: "checklist-row-" + entry.index
                width: parent.width
                implicitHeight: Math.max(52, line.implicitHeight + 16)
                height: implicitHeight
                Accessible.role: Accessible.StaticText
                Accessible.name: entry.modelData.sentence
                Accessible.description: entry.modelData.stateWord
                RowLayout {
                    x: 16
                    width: parent.width - 32
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Item {
                        objectName: "checklist-mark-" + entry.index
                        property int state: entry.modelData.state
                        width: 24
                        height: 24
                        Accessible.ignored: true
                        Rectangle {
                            anchors.fill: parent
                            radius: 12
                            color: parent.state === 2 ? Theme.accent : "transparent"
                            border.width: parent.state === 2 ? 0 : 3
                            border.color: parent.state === 1 ? Theme.accent : Theme.outline
                        }
                        Symbol {
                            anchors.centerIn: parent
                            visible: parent.state >= 2
                            systemName: parent.state === 2 ? "checkmark" : "minus"
                            color: parent.state === 2 ? Theme.surface : Theme.secondaryText
                            size: 13
                            weight: 2.6
                        }
                    }
                    Text {
                        id: line
                        objectName: "checklist-sentence-" + entry.index
                        Layout.fillWidth: true
                        text: entry.modelData.sentence
                        font: Theme.font(Theme.Body, entry.modelData.state === 1 ? Font.Bold : Font.Normal)
                        color: entry.modelData.state === 0 ? Theme.secondaryText : Theme.text
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }
            Item {
                visible: entry.index < root.items.length - 1
                width: parent.width
                height: 1
                CardDivider { x: 16; width: parent.width - 32 }
            }
        }
    }
}
