import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LanguagesUI
import Tolva.SettingsUI

// Languages: the app's own language, one row per transcription language with
// its pack, the language for new recordings, removing a pack, and what the
// network is used for.
Rectangle {
    id: root
    required property LanguagesModel model
    property QtObject sample
    color: Theme.background

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        ColumnLayout {
            id: column
            x: Math.max(20, (root.width - width) / 2)
            y: 24
            width: Math.min(root.width - 40, 640)
            spacing: 0

            Text {
                Layout.fillWidth: true
                Layout.topMargin: 2
                Layout.bottomMargin: 12
                text: LanguagesText.text("Languages")
                font: Theme.font(Theme.Title2, Font.Bold)
                color: Theme.text
                Accessible.role: Accessible.Heading
            }
            SectionLabel {
                Layout.fillWidth: true
                Layout.bottomMargin: 6
                text: LanguagesText.text("App language")
            }
            Card {
                Layout.fillWidth: true
                Layout.bottomMargin: 14
                ValueRow {
                    width: parent.width
                    title: LanguagesText.text("Menus and buttons")
                    subtitle: LanguagesText.text("Follows the language chosen for Tolva in System Settings")
                    Text {
                        objectName: "appLanguage"
                        text: root.model.appLanguageName
                        font: Theme.font(Theme.Body)
                        color: Theme.secondaryText
                        textFormat: Text.PlainText
                    }
                }
                CardDivider { width: parent.width }
                RowButton {
                    objectName: "openSystemSettings"
                    width: parent.width
                    contentItem: ValueRow {
                        title: LanguagesText.text("Change in System Settings")
                        Symbol { systemName: "chevron.forward"; color: Theme.accent; size: 13 }
                    }
                    onClicked: root.model.openSystemSettings()
                }
            }
            SectionLabel {
                Layout.fillWidth: true
                Layout.bottomMargin: 6
                text: LanguagesText.text("Transcription languages")
            }
            Card {
                Layout.fillWidth: true
                Layout.bottomMargin: 14
                Repeater {
                    model: root.model.rows
                    Column {
                        id: entry
                        required property var modelData
                        required property int index
                        width: parent.width
                        LanguageRowView {
                            width: parent.width
                            row: entry.modelData
                            model: root.model
                        }
                        CardDivider { width: parent.width; visible: entry.index < root.model.rows.length - 1 }
                    }
                }
                CardDivider { width: parent.width; visible: root.model.choices.length > 0 }
                ValueRow {
                    width: parent.width
                    visible: root.model.choices.length > 0
                    title: LanguagesText.text("Language for new recordings")
                    ComboBox {
                        id: choice
                        objectName: "recordingLanguage"
                        implicitWidth: 200
                        model: root.model.choices
                        textRole: "label"
                        currentIndex: root.model.choiceIndex
                        delegate: ItemDelegate {
                            required property var modelData
                            required property int index
                            objectName: "recordingLanguage_" + index
                            width: choice.width
                            text: modelData.label
                            highlighted: choice.highlightedIndex === index
                        }
                        onActivated: (index) => root.model.chooseLanguage(index)
                    }
                }
                CardDivider { width: parent.width; visible: root.model.removablePacks.length > 0 }
                RowButton {
                    id: removeRow
                    objectName: "removePack"
                    width: parent.width
                    visible: root.model.removablePacks.length > 0
                    contentItem: ValueRow { title: LanguagesText.text("Remove a language pack") }
                    onClicked: root.model.removablePacks.length === 1
                               ? root.model.askToRemove(root.model.removablePacks[0].id) : removeMenu.open()
                    Menu {
                        id: removeMenu
                        y: removeRow.height
                        Repeater {
                            model: root.model.removablePacks
                            MenuItem {
                                required property var modelData
                                required property int index
                                objectName: "removePack_" + index
                                text: modelData.title
                                onTriggered: root.model.askToRemove(modelData.id)
                            }
                        }
                    }
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.bottomMargin: 14
                text: LanguagesText.text("Each language is a pack that is downloaded once and stays on the device. The spoken language is chosen for each recording.")
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                wrapMode: Text.Wrap
            }
            Note {
                objectName: "networkNote"
                Layout.fillWidth: true
                tone: ControlLooks.Calm
                systemImage: "lock"
                text: root.model.networkNote
            }
        }
    }

    SettingsConfirmation {
        namePrefix: "removal"
        shown: root.model.isConfirmingRemoval
        title: root.model.removalTitle
        message: root.model.removalMessage
        confirmText: root.model.removalConfirm
        onAnswered: (confirmed) => root.model.answerRemoval(confirmed)
    }
}
