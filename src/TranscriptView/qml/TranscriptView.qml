import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.TranscriptView

// The transcript editor: header with approval, find and export; the find
// bar; the rows; the sound note and the player bar.
Rectangle {
    id: root
    required property TranscriptViewModel model
    required property Sharing sharing
    color: Theme.surface

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The title takes the room the buttons leave and elides; the buttons
        // keep their labels whole.
        RowLayout {
            objectName: "transcript-header"
            Layout.fillWidth: true
            Layout.leftMargin: 20; Layout.rightMargin: 20; Layout.topMargin: 14; Layout.bottomMargin: 14
            spacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 100
                spacing: 2
                Text {
                    objectName: "transcript-title"
                    Layout.fillWidth: true
                    text: root.model.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.font(Theme.Title2, Font.Bold)
                    color: Theme.text
                }
                Text {
                    objectName: "places-to-check"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.model.placesToCheck
                    elide: Text.ElideRight
                    font: Theme.font(Theme.Subheadline)
                    color: Theme.cautionText
                }
            }
            Text {
                objectName: "approved"
                Layout.minimumWidth: implicitWidth
                visible: root.model.showsApproval && root.model.isVerified
                text: qsTr("Approved")
                font: Theme.font(Theme.Subheadline)
                color: Theme.accent
            }
            HeaderButton {
                objectName: "approve"
                visible: root.model.showsApproval && !root.model.isVerified
                text: qsTr("Approve")
                onClicked: root.model.approve()
            }
            HeaderButton {
                objectName: "find"
                text: qsTr("Find")
                onClicked: root.model.isFinding = !root.model.isFinding
            }
            HeaderButton {
                objectName: "export-menu"
                text: qsTr("Export…")
                onClicked: exportMenu.open()
                ExportMenu {
                    id: exportMenu
                    y: parent.height
                    model: root.model
                    sharing: root.sharing
                }
            }
        }

        Rectangle {
            objectName: "find-bar"
            visible: root.model.isFinding
            Layout.fillWidth: true
            implicitHeight: findRow.implicitHeight + 16
            color: Theme.background
            RowLayout {
                id: findRow
                x: 28; y: 8
                width: parent.width - 56
                spacing: 8
                TextField {
                    id: findField
                    objectName: "find-field"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Find in the transcript")
                    color: Theme.text
                    Accessible.name: qsTr("Find")
                    text: root.model.findText
                    onTextEdited: root.model.findText = text
                    Keys.onReturnPressed: root.model.findNext()
                    Keys.onEscapePressed: root.model.isFinding = false
                }
                Text {
                    objectName: "find-counter"
                    visible: root.model.findText !== ""
                    text: root.model.findCounter
                    font: Theme.font(Theme.Subheadline)
                    color: Theme.secondaryText
                }
                Button { objectName: "previous-match"; text: "↑"; enabled: root.model.hasMatches; Accessible.name: qsTr("Previous match"); onClicked: root.model.findPrevious() }
                Button { objectName: "next-match"; text: "↓"; enabled: root.model.hasMatches; Accessible.name: qsTr("Next match"); onClicked: root.model.findNext() }
                Button { objectName: "find-done"; text: qsTr("Done"); onClicked: root.model.isFinding = false }
            }
            onVisibleChanged: if (visible) findFocus.restart()
            Timer { id: findFocus; interval: 80; onTriggered: findField.forceActiveFocus() }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }

        Rectangle {
            objectName: "audio-note"
            visible: root.model.soundNote !== ""
            Layout.fillWidth: true
            implicitHeight: note.implicitHeight + 16
            color: Theme.cautionFill
            Text {
                id: note
                x: 20; y: 8
                width: parent.width - 40
                wrapMode: Text.Wrap
                text: root.model.soundNote
                font: Theme.font(Theme.Subheadline)
                color: Theme.cautionText
            }
        }

        ListView {
            id: list
            objectName: "transcript-list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 16
            topMargin: 20; bottomMargin: 20
            model: root.model.items
            ScrollBar.vertical: ScrollBar {}
            delegate: Item {
                id: item
                required property var modelData
                required property int index
                width: Math.min(list.width - 40, 764)
                x: (list.width - width) / 2
                implicitHeight: loader.implicitHeight
                height: implicitHeight
                Loader {
                    id: loader
                    width: parent.width
                    sourceComponent: item.modelData.kind === "segment" ? segmentRow
                                   : item.modelData.kind === "marker" ? markerRow
                                   : item.modelData.kind === "chapter" ? chapterRow : pauseRow
                    property var row: item.modelData
                    property int position: item.index
                }
            }
            Component {
                id: segmentRow
                SegmentRow {
                    row: parent.row
                    position: parent.position
                    model: root.model
                    onMenuRequested: (row, position, x, y) => segmentMenu.show(row, position, this, x, y)
                }
            }
            Component {
                id: pauseRow
                Text {
                    text: parent.row.text
                    horizontalAlignment: Text.AlignHCenter
                    font: Theme.font(Theme.Caption)
                    color: Theme.secondaryText
                }
            }
            Component {
                id: markerRow
                AbstractButton {
                    objectName: "marker"
                    implicitHeight: markerText.implicitHeight
                    contentItem: Text { id: markerText; text: parent.parent.row.text; textFormat: Text.PlainText; font: Theme.font(Theme.Subheadline); color: Theme.cautionText }
                    onClicked: root.model.play(parent.row.start)
                }
            }
            Component {
                id: chapterRow
                Text {
                    topPadding: 8
                    text: parent.row.text
                    textFormat: Text.PlainText
                    font: Theme.font(Theme.Headline)
                    color: Theme.text
                }
            }
            Connections {
                target: root.model
                function onScrollTo(segment) {
                    const items = root.model.items
                    for (let i = 0; i < items.length; ++i)
                        if (items[i].id === segment) { list.positionViewAtIndex(i, ListView.Center); return }
                }
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }

        SegmentMenu { id: segmentMenu; model: root.model }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 12
            Button {
                objectName: "play-pause"
                text: root.model.isPlaying ? qsTr("Pause") : qsTr("Play")
                onClicked: root.model.togglePlayback()
            }
            Slider {
                objectName: "position"
                Layout.fillWidth: true
                from: 0
                to: Math.max(root.model.duration, 0.001)
                value: root.model.position
                onMoved: root.model.seek(value)
            }
            Text { objectName: "position-text"; text: root.model.positionText; color: Theme.secondaryText; font: Theme.font(Theme.Subheadline) }
        }
    }

    // Where "Save a copy…" writes; it lives on an item so that it finds the window.
    FileDialog {
        id: saveDialog
        objectName: "save-dialog"
        fileMode: FileDialog.SaveFile
        currentFolder: root.sharing.saveFolder
        selectedFile: root.sharing.suggestedFile
        acceptLabel: root.sharing.saveLabel
        onAccepted: root.sharing.saveTo(selectedFile)
    }
    Connections {
        target: root.sharing
        function onChooseDestination(name) { saveDialog.open() }
    }
}
