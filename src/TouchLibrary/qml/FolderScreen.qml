import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI
import Tolva.TouchLibrary

// One folder: its name and summary, start and import, its recordings as
// rows, and how long they stay. Rows are opened, renamed, selected and
// deleted here; the bar shows while selecting.
FlowScaffold {
    id: root
    required property FolderModel model
    showsBar: root.model.isSelecting

    Item {
        width: parent.width
        height: Theme.minimumTapSize
        TextAction {
            objectName: "select"
            anchors.right: parent.right
            visible: root.model.offersDeleting && !root.model.isSelecting && root.model.rows.length > 0
            text: "Select"
            onClicked: root.model.beginSelecting()
        }
        TextAction {
            objectName: "select-all"
            visible: root.model.isSelecting
            text: "Select all"
            onClicked: root.model.selectAllOrNone()
        }
        TextAction {
            objectName: "selection-done"
            anchors.right: parent.right
            visible: root.model.isSelecting
            text: "Done"
            onClicked: root.model.endSelection()
        }
    }
    FlowTitle { objectName: "folder-name"; text: root.model.folderName }
    Text {
        objectName: "folder-summary"
        width: parent.width
        text: root.model.texts.summary
        font: Theme.font(Theme.Subheadline)
        color: Theme.secondaryText
        textFormat: Text.PlainText
    }
    Item { width: 1; height: 16 }
    Row {
        width: parent.width
        spacing: 10
        PrimaryButton {
            objectName: "folder-start"
            width: parent.width - importButton.width - 10
            text: root.model.texts.start
            onClicked: root.model.start()
        }
        SecondaryButton {
            id: importButton
            objectName: "folder-import"
            text: root.model.texts.import
            onClicked: root.model.importRecording()
        }
    }
    Item { width: 1; height: 22 }
    SectionLabel { text: root.model.texts.section; bottomPadding: 8 }
    Card {
        width: parent.width
        Text {
            objectName: "folder-empty"
            visible: root.model.rows.length === 0
            width: parent.width
            height: 64
            leftPadding: 16
            verticalAlignment: Text.AlignVCenter
            text: root.model.texts.empty
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
        }
        Repeater {
            model: root.model.rows
            delegate: Column {
                required property var modelData
                required property int index
                width: parent.width
                RecordingRow {
                    objectName: "session-" + index
                    width: parent.width
                    row: modelData
                    isSelecting: root.model.isSelecting
                    onClicked: root.model.tapRow(index)
                    onPressAndHold: if (!root.model.isSelecting) menu.openFor(index)
                }
                CardDivider { visible: index < root.model.rows.length - 1 }
            }
        }
    }
    Text {
        objectName: "folder-footnote"
        width: parent.width
        topPadding: 14
        text: root.model.texts.footnote
        wrapMode: Text.Wrap
        font: Theme.font(Theme.Footnote)
        color: Theme.secondaryText
        textFormat: Text.PlainText
    }

    bar: Rectangle {
        width: parent.width
        height: Theme.minimumTapSize + 12
        color: Theme.background
        Text {
            objectName: "selected-count"
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            text: root.model.selectedText
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            TextAction {
                objectName: "selection-name"
                visible: root.model.selectedCount === 1
                text: "Name"
                onClicked: root.model.beginRenaming()
            }
            TextAction {
                objectName: "selection-delete"
                enabled: root.model.selectedCount > 0
                ink: Theme.danger
                text: "Delete"
                onClicked: root.model.deleteSelected()
            }
        }
    }

    // The touch-and-hold choices of a row.
    Rectangle {
        id: menu
        objectName: "row-menu"
        property int row: -1
        function openFor(index) { row = index; visible = true }
        visible: false
        parent: root
        anchors.centerIn: parent
        width: 240
        height: choices.implicitHeight + 8
        radius: 14
        color: Theme.surface
        border.color: Theme.hairline
        Column {
            id: choices
            x: 8
            y: 4
            TextAction { objectName: "row-rename"; text: "Change the name"; onClicked: { menu.visible = false; root.model.beginRenaming(menu.row) } }
            TextAction { objectName: "row-select"; visible: root.model.rows.length > 1; text: "Select"; onClicked: { menu.visible = false; root.model.beginSelecting(menu.row) } }
            TextAction { objectName: "row-delete"; ink: Theme.danger; text: "Delete"; onClicked: { menu.visible = false; root.model.deleteRow(menu.row) } }
        }
    }
    Rectangle {
        objectName: "rename-alert"
        visible: root.model.isRenaming
        parent: root
        anchors.fill: parent
        color: "#66000000"
        onVisibleChanged: if (visible) nameField.text = root.model.nameDraft
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 360)
            spacing: 10
            Text { width: parent.width; text: "Name this recording"; font: Theme.font(Theme.Headline); color: "white" }
            TextBox { id: nameField; objectName: "rename-field"; width: parent.width }
            PrimaryButton { objectName: "rename-save"; width: parent.width; text: "Save"; onClicked: root.model.saveName(nameField.text) }
            SecondaryButton { objectName: "rename-cancel"; width: parent.width; text: "Cancel"; onClicked: root.model.cancelRenaming() }
        }
    }
    Rectangle {
        objectName: "delete-confirmation"
        visible: root.model.isConfirmingDeletion
        parent: root
        anchors.fill: parent
        color: "#66000000"
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: confirm.implicitHeight + 40
            color: Theme.background
            Column {
                id: confirm
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 10
                Text { objectName: "delete-title"; width: parent.width; text: root.model.deletion.title; font: Theme.font(Theme.Headline); color: Theme.text }
                Text { width: parent.width; text: root.model.deletion.warning; wrapMode: Text.Wrap; font: Theme.font(Theme.Subheadline); color: Theme.secondaryText }
                DestructiveButton { objectName: "delete-confirm"; width: parent.width; text: root.model.deletion.button; onClicked: root.model.confirmDeletion() }
                SecondaryButton { objectName: "delete-cancel"; width: parent.width; text: "Cancel"; onClicked: root.model.cancelDeletion() }
            }
        }
    }
}
