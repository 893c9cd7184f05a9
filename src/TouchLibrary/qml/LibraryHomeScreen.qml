import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI
import Tolva.TouchLibrary

// "Library": a search field over the recent recordings and the folders, the
// control for a new folder, and the note on recordings this version cannot
// show.
FlowScaffold {
    id: root
    required property LibraryHomeModel model
    showsBar: false

    Item { width: 1; height: 8 }
    FlowTitle { text: "Library" }
    Item { width: 1; height: 12 }
    Rectangle {
        width: parent.width
        height: 44
        radius: 14
        color: Theme.fill
        TextInput {
            id: search
            objectName: "library-search"
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            text: root.model.searchText
            onTextEdited: root.model.searchText = text
            font: Theme.font(Theme.Body)
            color: Theme.text
            Text {
                visible: search.text.length === 0
                text: "Search recordings and folders"
                font: search.font
                color: Theme.outline
            }
        }
    }
    Item { width: 1; height: 14 }

    Text {
        objectName: "library-failure"
        visible: root.model.content === "failure"
        width: parent.width
        height: 64
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "The library could not be read."
        font: Theme.font(Theme.Subheadline)
        color: Theme.danger
    }
    Column {
        objectName: "empty-library"
        visible: root.model.content === "empty"
        width: parent.width
        topPadding: 40
        spacing: 14
        HeroSymbol { anchors.horizontalCenter: parent.horizontalCenter; systemName: "waveform"; size: 84 }
        Text {
            width: parent.width - 48
            x: 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Nothing recorded yet. A recording made without choosing a folder goes to Recordings."
            font: Theme.font(Theme.Body)
            color: Theme.secondaryText
        }
    }

    Column {
        width: parent.width
        visible: root.model.content === "lists" && root.model.recent.length > 0
        SectionLabel { text: "Recent"; bottomPadding: 8 }
        Card {
            width: parent.width
            Repeater {
                model: root.model.recent
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: parent.width
                    RecordingRow {
                        objectName: "recent-" + index
                        width: parent.width
                        row: ({title: modelData.title, tag: modelData.tag, tone: modelData.tone, facts: modelData.facts,
                               mark: modelData.mark, isSelected: false})
                        onClicked: root.model.openRecording(modelData.id)
                    }
                    CardDivider { visible: index < root.model.recent.length - 1 }
                }
            }
        }
        Item { width: 1; height: 18 }
    }

    Item {
        visible: root.model.content !== "failure"
        width: parent.width
        height: Theme.minimumTapSize
        SectionLabel {
            objectName: "folders-heading"
            anchors.verticalCenter: parent.verticalCenter
            text: root.model.foldersHeading
        }
        TextAction {
            objectName: "new-folder"
            anchors.right: parent.right
            text: "+ New folder"
            onClicked: root.model.newFolder()
        }
    }
    Card {
        width: parent.width
        visible: root.model.content === "lists" && root.model.folders.length > 0
        Repeater {
            model: root.model.folders
            delegate: Column {
                required property var modelData
                required property int index
                width: parent.width
                RowButton {
                    objectName: "folder-" + index
                    width: parent.width
                    implicitHeight: 60
                    Accessible.name: modelData.name
                    Accessible.selected: modelData.isSelected
                    onClicked: root.model.openFolder(modelData.id)
                    background: Rectangle { color: modelData.isSelected ? Theme.accentFill : "transparent" }
                    contentItem: Item {
                        Rectangle {
                            visible: modelData.isSelected
                            y: 12
                            width: 4
                            height: parent.height - 24
                            radius: 2
                            color: Theme.accent
                        }
                        Rectangle {
                            id: badge
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            height: 40
                            radius: modelData.isPatient ? 20 : 12
                            color: modelData.isPatient ? Theme.accentFill : Theme.fill
                            Text {
                                anchors.centerIn: parent
                                text: modelData.isPatient ? modelData.displayCode : ""
                                font: Theme.font(Theme.Footnote, Font.Bold)
                                color: Theme.accent
                            }
                        }
                        Column {
                            x: badge.x + badge.width + 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - x - 40
                            spacing: 1
                            Text { text: modelData.name; font: Theme.font(Theme.Body, Font.Medium); color: Theme.text; textFormat: Text.PlainText }
                            Text { objectName: "folder-detail"; text: modelData.detail; font: Theme.font(Theme.Footnote); color: Theme.secondaryText }
                        }
                        RowChevron {
                            visible: !modelData.isSelected
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
                CardDivider { visible: index < root.model.folders.length - 1 }
            }
        }
    }
    Text {
        objectName: "nothing-matches"
        visible: root.model.content === "lists" && root.model.folders.length === 0
        width: parent.width
        height: 64
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "Nothing matches."
        font: Theme.font(Theme.Subheadline)
        color: Theme.secondaryText
    }
    Item { width: 1; height: 14; visible: note.visible }
    Note {
        id: note
        objectName: "newer-version-recordings"
        visible: root.model.newerVersionNote.length > 0
        width: parent.width
        tone: ControlLooks.Caution
        text: root.model.newerVersionNote
    }
}
