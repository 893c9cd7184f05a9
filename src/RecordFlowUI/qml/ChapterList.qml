import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// The lecture's chapters so far; the last is the one being recorded.
Rectangle {
    id: root
    required property RecordingScreenModel model
    width: parent ? parent.width : implicitWidth
    implicitHeight: rows.implicitHeight + 8
    radius: 20
    color: Theme.night.surface
    border.width: 1
    border.color: Theme.night.hairline
    Column {
        id: rows
        objectName: "recording-chapters"
        x: 16
        y: 4
        width: parent.width - 32
        Repeater {
            model: root.model.chapterRows
            delegate: Column {
                id: chapter
                required property var modelData
                required property int index
                width: rows.width
                Item {
                    width: parent.width
                    height: Math.max(44, title.implicitHeight + 16)
                    Text {
                        id: title
                        objectName: "recording-chapter-" + (chapter.index + 1)
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - start.width - 12
                        text: chapter.modelData.title
                        font: Theme.font(Theme.Subheadline, chapter.modelData.isCurrent ? Font.Bold : Font.Normal)
                        color: chapter.modelData.isCurrent ? Theme.night.accentText : Theme.night.text
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                    Text {
                        id: start
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: chapter.modelData.start
                        font: Theme.font(Theme.Subheadline)
                        color: Theme.night.secondaryText
                        textFormat: Text.PlainText
                    }
                }
                Rectangle { visible: chapter.modelData.hasRule; width: parent.width; height: 1; color: Theme.night.hairline }
            }
        }
    }
}
