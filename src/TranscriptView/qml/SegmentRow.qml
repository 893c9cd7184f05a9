import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.TranscriptView

// One segment: speaker, start, notes, then its words or, while edited, the
// editor. Every change leaves through the transcript view's model.
Rectangle {
    id: root
    required property var row
    required property TranscriptViewModel model
    // The row's place in the transcript, which names its words.
    property int position: 0
    // The row menu (word position -1) or the word menu, at a point of the row.
    signal menuRequested(var row, int position, real x, real y)
    readonly property bool isCurrent: model.current === row.id
    readonly property string look: isCurrent ? row.lookWhenCurrent : row.look
    objectName: "segment"
    implicitHeight: column.implicitHeight + 16
    radius: 10
    color: look === "surface" ? Theme.surface
         : look === "theMatch" ? Theme.cautionFill
         : look === "found" ? Qt.rgba(Theme.cautionFill.r, Theme.cautionFill.g, Theme.cautionFill.b, 0.5)
         : look === "current" ? Qt.rgba(Theme.accentFill.r, Theme.accentFill.g, Theme.accentFill.b, 0.5) : "transparent"
    border.width: row.isEditing ? 1.5 : 0
    border.color: Theme.accent

    function openMenu(position, x, y) { root.menuRequested(root.row, position, x, y) }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: mouse => root.openMenu(-1, mouse.x, mouse.y)
    }

    ColumnLayout {
        id: column
        x: 10; y: 8
        width: root.width - 20
        spacing: 6

        RowLayout {
            spacing: 6
            SpeakerMarker { speaker: root.row.styleIndex; size: 9 }
            Text {
                objectName: "segment-speaker"
                text: root.row.speakerName
                textFormat: Text.PlainText
                font: Theme.font(Theme.Subheadline, Font.DemiBold)
                color: Theme.text
            }
            Text { text: root.row.startText; font: Theme.font(Theme.Subheadline); color: Theme.secondaryText }
            Text {
                visible: root.row.trackNote !== ""
                text: root.row.trackNote
                font: Theme.font(Theme.Subheadline)
                color: Theme.secondaryText
            }
            Rectangle {
                visible: root.row.needsChecking
                objectName: "to-check"
                implicitWidth: chip.implicitWidth + 14
                implicitHeight: chip.implicitHeight + 4
                radius: height / 2
                color: Theme.cautionFill
                Text { id: chip; anchors.centerIn: parent; text: qsTr("To check"); font: Theme.font(Theme.Caption, Font.DemiBold); color: Theme.cautionText }
            }
            Symbol {
                visible: root.row.isBookmarked
                systemName: "flag.fill"
                color: Theme.cautionMark
                size: 12
                Accessible.name: qsTr("Marked moment")
            }
        }

        WordFlow {
            id: words
            visible: !root.row.isEditing
            Layout.fillWidth: true
            pieces: root.row.pieces
            namePrefix: "word-" + root.position + "-"
            isRightToLeft: root.model.isRightToLeft
            currentWord: root.isCurrent ? root.model.currentWord : -1
            Accessible.name: root.row.text
            onPlayed: seconds => root.model.play(seconds)
            onEditRequested: root.model.beginEditing(root.row.id)
            onMenuRequested: (position, x, y) => root.openMenu(position, x, y + words.y)
        }

        ColumnLayout {
            visible: root.row.isEditing
            Layout.fillWidth: true
            spacing: 8
            Text { text: qsTr("Editing · Return to save, Esc to cancel"); font: Theme.font(Theme.Caption); color: Theme.secondaryText }
            TextArea {
                id: editor
                objectName: "segment-editor"
                Layout.fillWidth: true
                wrapMode: TextEdit.Wrap
                font.pixelSize: 15
                color: Theme.text
                background: null
                horizontalAlignment: root.model.isRightToLeft ? Text.AlignRight : Text.AlignLeft
                Accessible.name: qsTr("Text of the segment")
                text: root.row.isEditing ? root.model.draft : ""
                onTextChanged: if (root.row.isEditing) root.model.draft = text
                Keys.onReturnPressed: event => root.model.save()
                Keys.onEnterPressed: event => root.model.save()
                Keys.onEscapePressed: event => root.model.cancel()
                onVisibleChanged: if (visible) focusTimer.restart()
                Timer { id: focusTimer; interval: 80; onTriggered: editor.forceActiveFocus() }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Button { text: qsTr("Play from here"); onClicked: root.model.play(root.row.start) }
                Item { Layout.fillWidth: true }
                Button { objectName: "editor-cancel"; text: qsTr("Cancel"); onClicked: root.model.cancel() }
                Button { objectName: "editor-save"; text: qsTr("Save"); highlighted: true; onClicked: root.model.save() }
            }
        }
    }
}
