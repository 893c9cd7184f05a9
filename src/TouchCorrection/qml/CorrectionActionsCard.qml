import QtQuick
import Tolva.TolvaUI
import Tolva.TouchCorrection

// Mark as checked, split at the cursor, merge, swap and the original.
Card {
    id: root
    required property CorrectionScreenModel model

    RowButton {
        objectName: "check-row"
        width: root.width
        Accessible.name: root.model.text("Mark as checked")
        Accessible.selected: root.model.isChecked
        onClicked: root.model.toggleChecked()
        contentItem: Item {
            implicitHeight: checkLabel.implicitHeight
            ActionRowLabel {
                id: checkLabel
                width: parent.width - 40
                systemImage: "checkmark.circle"
                title: root.model.text("Mark as checked")
            }
            Rectangle {
                objectName: "check-box"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                width: 20
                height: 20
                radius: 4
                color: root.model.isChecked ? Theme.accent : "transparent"
                border.color: root.model.isChecked ? Theme.accent : Theme.secondaryText
                border.width: 2
                Symbol {
                    anchors.centerIn: parent
                    visible: root.model.isChecked
                    systemName: "checkmark"
                    color: "white"
                    size: 14
                }
            }
        }
    }
    CardDivider { width: root.width }
    RowButton {
        objectName: "split-row"
        width: root.width
        enabled: root.model.canSplit
        onClicked: root.model.splitAtCursor()
        contentItem: ActionRowLabel {
            systemImage: "scissors"
            title: root.model.text("Split at the cursor")
            detail: root.model.splitHint
            isEnabled: root.model.canSplit
        }
    }
    CardDivider { width: root.width; visible: root.model.showsMerge }
    RowButton {
        objectName: "merge-row"
        width: root.width
        visible: root.model.showsMerge
        onClicked: root.model.mergeWithPrevious()
        contentItem: ActionRowLabel { systemImage: "arrow.up.to.line"; title: root.model.text("Merge with the previous part") }
    }
    CardDivider { width: root.width; visible: root.model.showsSwap }
    RowButton {
        objectName: "swap-row"
        width: root.width
        visible: root.model.showsSwap
        onClicked: root.model.swapSpeakers()
        contentItem: ActionRowLabel {
            systemImage: "arrow.left.arrow.right"
            title: root.model.text("Swap the two speakers in the whole recording")
        }
    }
    CardDivider { width: root.width }
    RowButton {
        objectName: "original-row"
        width: root.width
        onClicked: root.model.toggleOriginal()
        contentItem: ActionRowLabel { systemImage: "doc.text.magnifyingglass"; title: root.model.originalRowTitle }
    }
}
