import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.LibraryWindow

// The new-folder sheet over a dimmed window: the kind (when more than one is
// offered), the name with the kind's hint, for a patient the initials and the
// kind of therapy with a note, then Cancel (Escape) and Create Folder
// (Return, only while the draft can be created).
Item {
    id: root
    property NewFolderForm form

    Rectangle { anchors.fill: parent; color: "black"; opacity: 0.25 }
    MouseArea { anchors.fill: parent }

    Rectangle {
        objectName: "newFolderSheet"
        anchors.centerIn: parent
        width: 460
        height: sheet.implicitHeight + 48
        radius: 12
        color: Theme.surface
        border.color: Theme.hairline

        ColumnLayout {
            id: sheet
            x: 24; y: 24
            width: parent.width - 48
            spacing: 16
            focus: root.visible
            Keys.onEscapePressed: root.form.cancel()
            Keys.onReturnPressed: root.form.create()
            Keys.onEnterPressed: root.form.create()

            Text {
                objectName: "newFolderTitle"
                text: root.form ? root.form.title : ""
                font: Theme.font(Theme.Title2, Font.Bold)
                color: Theme.text
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
            }
            Picker {
                objectName: "folder-kind"
                visible: root.form !== null && root.form.showsKindPicker
                Layout.fillWidth: true
                model: root.form ? root.form.kindTitles : []
                currentIndex: root.form ? root.form.kindIndex : 0
                onActivated: (index) => root.form.kindIndex = index
                Accessible.name: qsTr("Kind of folder")
            }
            SheetField {
                objectName: "folder-name"
                label: qsTr("Name")
                placeholderText: root.form ? root.form.nameHint : ""
                text: root.form ? root.form.name : ""
                onTextEdited: root.form.name = text
                onAccepted: root.form.create()
            }
            SheetField {
                objectName: "folder-initials"
                visible: root.form !== null && root.form.isPatient
                label: qsTr("Initials shown in lists")
                placeholderText: root.form ? root.form.suggestedCode : ""
                text: root.form ? root.form.codeText : ""
                onTextEdited: root.form.codeText = text
                onAccepted: root.form.create()
            }
            Picker {
                objectName: "session-type"
                visible: root.form !== null && root.form.isPatient
                Layout.fillWidth: true
                model: root.form ? root.form.sessionTypeTitles : []
                currentIndex: root.form ? root.form.sessionTypeIndex : 0
                onActivated: (index) => root.form.sessionTypeIndex = index
                Accessible.name: qsTr("Kind of therapy")
            }
            Text {
                objectName: "patientNote"
                visible: root.form !== null && root.form.isPatient
                Layout.fillWidth: true
                text: qsTr("Lists show the initials alone unless you choose full names in Settings.")
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Item { Layout.fillWidth: true }
                ToolbarButton { objectName: "cancelFolder"; text: qsTr("Cancel"); onClicked: root.form.cancel() }
                ToolbarButton {
                    objectName: "createFolder"
                    prominent: true
                    enabled: root.form !== null && root.form.canCreate
                    text: qsTr("Create Folder")
                    onClicked: root.form.create()
                }
            }
        }
    }
}
