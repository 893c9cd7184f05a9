import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TouchCorrection

// The correction of one part: who speaks, the text, the checked mark, split,
// merge, swap, the app's original and the replay; Save or Cancel at the foot.
Rectangle {
    id: root
    required property CorrectionScreenModel model
    color: Theme.background

    Flickable {
        id: scroll
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        contentHeight: column.height + 36
        clip: true
        Column {
            id: column
            x: 20
            y: 20
            width: root.width - 40
            spacing: 14

            Flow {
                width: parent.width
                spacing: 12
                Column {
                    width: Math.min(implicitWidth, column.width)
                    Text {
                        objectName: "correction-title"
                        text: root.model.text("Correct this part")
                        font: Theme.font(Theme.Title3, Font.Bold)
                        color: Theme.text
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.Heading
                    }
                    Text {
                        objectName: "correction-time"
                        text: root.model.timeRange
                        font: Theme.font(Theme.Footnote)
                        color: Theme.secondaryText
                        textFormat: Text.PlainText
                    }
                }
                ReplayButton { model: root.model }
            }

            Column {
                width: parent.width
                spacing: 6
                SectionLabel { width: parent.width; text: root.model.text("Who is speaking here?") }
                SpeakerPicker { width: parent.width; model: root.model }
            }

            Column {
                width: parent.width
                spacing: 6
                SectionLabel { width: parent.width; text: root.model.text("Text") }
                Rectangle {
                    width: parent.width
                    height: Math.max(editor.contentHeight, editor.font.pixelSize * 3 * 1.3) + 20
                    radius: 12
                    color: Theme.surface
                    border.color: Theme.outline
                    border.width: 1
                    TextEdit {
                        id: editor
                        objectName: "correction-editor"
                        x: 12
                        y: 10
                        width: parent.width - 24
                        text: root.model.draftText
                        font: Theme.font(Theme.Body)
                        color: Theme.text
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        selectByMouse: true
                        LayoutMirroring.enabled: root.model.isRightToLeft
                        horizontalAlignment: root.model.isRightToLeft ? Text.AlignRight : Text.AlignLeft
                        Accessible.name: root.model.text("Text")
                        onTextChanged: root.model.setText(text)
                        onCursorPositionChanged: report()
                        onSelectionStartChanged: report()
                        onSelectionEndChanged: report()
                        onActiveFocusChanged: report()
                        function report() {
                            if (activeFocus)
                                root.model.select(selectionStart, selectionEnd)
                        }
                    }
                }
                Column {
                    objectName: "concern-notes"
                    width: parent.width
                    spacing: 4
                    visible: root.model.concernNotes.length > 0
                    Repeater {
                        model: root.model.concernNotes
                        delegate: Text {
                            required property string modelData
                            required property int index
                            objectName: "concern-note-" + index
                            width: parent.width
                            text: modelData
                            font: Theme.font(Theme.Footnote)
                            color: Theme.cautionText
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                    }
                }
            }

            CorrectionActionsCard { width: parent.width; model: root.model }
            OriginalSection { width: parent.width; model: root.model; visible: root.model.showsOriginal }
        }
    }

    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 70
        color: Theme.background
        Row {
            x: 20
            y: 8
            spacing: 12
            SecondaryButton {
                objectName: "correction-cancel"
                width: (root.width - 52) / 2
                text: root.model.text("Cancel")
                onClicked: root.model.cancel()
            }
            PrimaryButton {
                objectName: "correction-save"
                width: (root.width - 52) / 2
                text: root.model.saveTitle
                onClicked: root.model.save()
            }
        }
    }
}
