import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsWindow
import Tolva.SettingsUI

// The microphone, the sound a new recording takes, the tray icon and the
// system-wide shortcuts of this computer.
Item {
    id: root
    required property RecordingPaneModel model

    SettingsScreen {
        anchors.fill: parent
        SettingsSection {
            title: TolvaUIStrings.text("Recording")
            Layout.topMargin: 8
            ChoiceRow {
                title: TolvaUIStrings.text("Microphone")
                choiceName: "microphone"
                choices: root.model.microphones.map((label) => ({ label: label }))
                currentIndex: root.model.microphoneIndex
                onChosen: (index) => root.model.chooseMicrophone(index)
            }
            CardDivider { width: parent.width }
            ChoiceRow {
                title: TolvaUIStrings.text("New recordings take")
                choiceName: "default-source"
                choices: root.model.sources.map((label) => ({ label: label }))
                currentIndex: root.model.sourceIndex
                onChosen: (index) => root.model.chooseSource(index)
            }
            CardDivider { width: parent.width }
            SwitchRow {
                title: TolvaUIStrings.text("Show Tolva in the tray")
                detail: TolvaUIStrings.text("Start and follow recordings from the tray. It is always shown while a recording runs.")
                switchName: "shows-tray-icon"
                isOn: root.model.showsTrayIcon
                onToggled: (on) => root.model.showsTrayIcon = on
            }
        }
        SettingsSection {
            title: TolvaUIStrings.text("Keyboard shortcuts")
            Repeater {
                model: root.model.shortcuts
                ColumnLayout {
                    required property var modelData
                    required property int index
                    width: parent.width
                    spacing: 0
                    CardDivider { visible: index > 0; Layout.fillWidth: true }
                    ValueRow {
                        Layout.fillWidth: true
                        title: modelData.title
                        subtitle: modelData.note
                        TextButton {
                            objectName: "shortcut-" + modelData.name
                            text: modelData.button
                            // Focus first: recording rebuilds these rows, this button too.
                            onClicked: {
                                keyCatcher.forceActiveFocus()
                                root.model.recordShortcut(modelData.name)
                            }
                        }
                        TextButton {
                            objectName: "clear-shortcut-" + modelData.name
                            visible: modelData.canClear
                            text: TolvaUIStrings.text("Clear")
                            onClicked: root.model.clearShortcut(modelData.name)
                        }
                    }
                }
            }
        }
        Footnote {
            Layout.fillWidth: true
            text: TolvaUIStrings.text("The shortcuts work in every application. Each needs Ctrl, Alt or Super, except the function keys; Escape stops choosing.")
        }
    }

    // Takes the keys while a shortcut is being chosen.
    Item {
        id: keyCatcher
        objectName: "shortcutKeys"
        focus: true
        Keys.onPressed: (event) => {
            event.accepted = root.model.keyPressed(event.key,
                (event.modifiers & Qt.ControlModifier) !== 0, (event.modifiers & Qt.AltModifier) !== 0,
                (event.modifiers & Qt.ShiftModifier) !== 0, (event.modifiers & Qt.MetaModifier) !== 0)
        }
    }
}
