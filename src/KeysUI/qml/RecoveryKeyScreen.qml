import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.KeysUI

// The recovery key: title, explanation, the key card with its actions, the
// caution note, and the bar of its purpose. Every control calls the model.
Rectangle {
    id: root
    required property RecoveryKeyScreenModel model
    color: Theme.background

    Flickable {
        anchors.top: parent.top
        anchors.bottom: bar.top
        width: parent.width
        contentHeight: column.implicitHeight + column.y + 24
        clip: true
        ColumnLayout {
            id: column
            x: 24
            y: root.model.afterTurningOn ? 8 : 24
            width: Math.min(root.width - 48, Theme.readableWidth)
            spacing: 16

            HeadButton {
                objectName: "recoveryKeyBack"
                visible: root.model.afterTurningOn
                isBack: true
                onClicked: root.model.back()
            }
            ScreenTitle {
                Layout.fillWidth: true
                text: TolvaUIStrings.text("Your recovery key")
            }
            Paragraph {
                Layout.fillWidth: true
                isSecondary: true
                text: TolvaUIStrings.text("Your devices pass the key to each other by themselves. This is the spare, for the day none of them is at hand, or iCloud Keychain is off on a new device.")
            }
            RecoveryKeyBlock {
                Layout.fillWidth: true
                model: root.model
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: caution.implicitHeight + 28
                radius: 16
                color: Theme.cautionFill
                Text {
                    id: caution
                    objectName: "recoveryKeyCaution"
                    x: 16
                    y: 14
                    width: parent.width - 32
                    text: TolvaUIStrings.text("Keep it somewhere only you can reach. Anyone who has this key and your Apple Account can read your library. Pellamy does not have it and cannot give it back to you.")
                    font: Theme.font(Theme.Subheadline)
                    color: Theme.cautionText
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
        }
    }

    StepBar {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        CheckboxRow {
            objectName: "recoveryKeySaved"
            Layout.fillWidth: true
            visible: root.model.afterTurningOn
            text: TolvaUIStrings.text("I saved the recovery key")
            checked: root.model.hasSaved
            onToggled: root.model.hasSaved = checked
        }
        PrimaryButton {
            objectName: "recoveryKeyStart"
            Layout.fillWidth: true
            visible: root.model.afterTurningOn
            enabled: root.model.hasSaved
            opacity: SettingsKit.dimmedOpacity(enabled)
            text: TolvaUIStrings.text("Start syncing")
            onClicked: root.model.start()
        }
        TextButton {
            objectName: "recoveryKeySkip"
            Layout.fillWidth: true
            visible: root.model.afterTurningOn
            text: TolvaUIStrings.text("Skip, I will do it later in Settings")
            onClicked: root.model.skipped()
        }
        PrimaryButton {
            objectName: "recoveryKeyDone"
            Layout.fillWidth: true
            visible: !root.model.afterTurningOn
            text: TolvaUIStrings.text("Done")
            onClicked: root.model.done()
        }
    }
}
