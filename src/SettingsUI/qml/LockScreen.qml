import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// The application lock: the user's own login password opens the library.
Rectangle {
    id: root
    required property LockScreenModel model
    color: Theme.background

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(root.width - 40, 420)
        spacing: 14
        visible: !root.model.isUnlocked

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 76; height: 76; radius: 38
            color: Theme.accentFill
            Symbol { anchors.centerIn: parent; systemName: "lock"; color: Theme.accent; size: 30 }
        }
        Text {
            objectName: "productName"
            Layout.alignment: Qt.AlignHCenter
            text: "Tolva"  // the product's name, never translated
            font.pixelSize: 34
            font.bold: true
            color: Theme.accent
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: TolvaUIStrings.text("Locked")
            font: Theme.font(Theme.Title3)
            color: Theme.text
        }
        Text {
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Your recordings and transcripts are encrypted on this computer. Unlock to open them.")
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { Layout.preferredHeight: 10 }
        Note {
            objectName: "lockMessage"
            Layout.fillWidth: true
            visible: root.model.message.length > 0
            tone: ControlLooks.Caution
            systemImage: "exclamationmark.triangle"
            text: root.model.message
        }
        TextField {
            id: password
            objectName: "passwordField"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            enabled: !root.model.isChecking
            placeholderText: TolvaUIStrings.text("Your login password")
            onAccepted: unlock.clicked()
        }
        PrimaryButton {
            id: unlock
            objectName: "unlockButton"
            Layout.fillWidth: true
            text: root.model.buttonTitle
            enabled: root.model.buttonEnabled
            opacity: SettingsKit.dimmedOpacity(enabled)
            onClicked: {
                root.model.unlock(password.text)
                password.clear()
            }
        }
        SecondaryButton {
            objectName: "startOverButton"
            Layout.fillWidth: true
            visible: root.model.offersStartOver
            text: TolvaUIStrings.text("Start over on this computer")
            onClicked: root.model.askStartOver()
        }
    }

    Text {
        objectName: "unlockedText"
        anchors.centerIn: parent
        visible: root.model.isUnlocked
        text: TolvaUIStrings.text("Unlocked")
        font: Theme.font(Theme.Title3)
        color: Theme.text
    }

    SettingsConfirmation {
        namePrefix: "startOver"
        shown: root.model.isConfirmingStartOver
        title: TolvaUIStrings.text("Delete what is stored on this computer?")
        message: TolvaUIStrings.text("The recordings and transcripts stored on this computer cannot be opened without the key, and they are removed. Nothing in iCloud is touched. This cannot be undone.")
        confirmText: TolvaUIStrings.text("Delete and start over")
        onAnswered: (confirmed) => root.model.answerStartOver(confirmed)
    }
}
