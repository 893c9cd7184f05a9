import QtQuick
import Tolva.TolvaUI
import Tolva.TouchReview

// Why a part may need checking, tag by tag, or that it was checked; the tags
// wrap one by one.
FlowItems {
    id: root
    property var tags: []
    property bool isChecked: false
    property string checkedText
    spacing: 8
    lineSpacing: 4

    Text {
        objectName: "checked-label"
        visible: root.isChecked
        text: "✓ " + root.checkedText
        font: Theme.font(Theme.Caption, Font.Medium)
        color: Theme.accent
        textFormat: Text.PlainText
    }
    Repeater {
        model: root.isChecked ? [] : root.tags
        delegate: Tag {
            required property string modelData
            objectName: "concern-tag"
            text: modelData
        }
    }
}
