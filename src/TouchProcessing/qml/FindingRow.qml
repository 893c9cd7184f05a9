import QtQuick
import Tolva.TolvaUI
import Tolva.TouchProcessing

// One finding: an icon by tone (0 corrected, 1 note, 2 caution), the title,
// the detail and, when it leads somewhere, a chevron.
Item {
    id: root
    required property var modelData
    required property int index
    objectName: "finding-" + index
    implicitHeight: texts.height + 24
    Accessible.name: modelData.title + ". " + modelData.detail

    Symbol {
        x: 16
        y: 12
        width: 24
        systemName: root.modelData.tone === 0 ? "checkmark.circle" : (root.modelData.tone === 1 ? "info.circle" : "exclamationmark.triangle")
        color: root.modelData.tone === 0 ? Theme.accent : (root.modelData.tone === 1 ? Theme.secondaryText : Theme.cautionMark)
        size: 20
    }
    Column {
        id: texts
        x: 16 + 24 + 12
        y: 12
        width: root.width - x - 16 - (root.modelData.opensTranscript ? 12 + 13 : 0)
        spacing: 1
        Text {
            objectName: "finding-title-" + root.index
            width: parent.width
            text: root.modelData.title
            font: Theme.font(Theme.Body, Font.Medium)
            color: Theme.text
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Text {
            objectName: "finding-detail-" + root.index
            width: parent.width
            text: root.modelData.detail
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
    RowChevron {
        visible: root.modelData.opensTranscript
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 16
    }
}
