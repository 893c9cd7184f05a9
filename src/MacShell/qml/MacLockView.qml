import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.MacShell

// The locked library: the user's own login password opens it, or, when the
// key is gone, starting over after a confirmation. The model chooses every
// text and button; this view binds and forwards.
Rectangle {
    id: root
    required property LockViewModel model
    objectName: "lock-view"
    color: Theme.background
    // The unlock button is the window's default action: Return presses it.
    focus: true
    Keys.onReturnPressed: if (unlock.visible) unlock.clicked()
    Keys.onEnterPressed: if (unlock.visible) unlock.clicked()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(root.width - 80, 380)
        spacing: 18

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 76; height: 76; radius: 38
            color: Theme.accentFill
            Accessible.ignored: true
            Symbol { anchors.centerIn: parent; systemName: "lock"; color: Theme.accent; size: 30 }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            TolvaMark {
                height: 36
                width: height * 388 / 672
                first: Theme.accent
                second: Theme.markAmber
                Accessible.ignored: true
            }
            Text {
                text: "Tolva"  // the product's name, never translated
                font.pixelSize: 34
                font.bold: true
                color: Theme.accent
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: TolvaUIStrings.text("Locked")
            font: Theme.font(Theme.Title3, Font.Medium)
            color: Theme.text
        }
        Text {
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Your recordings and transcripts are encrypted on this computer. Unlock to open them.")
            textFormat: Text.PlainText
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Note {
            objectName: "lock-note"
            Layout.fillWidth: true
            visible: root.model.note.length > 0
            tone: ControlLooks.Caution
            systemImage: "exclamationmark.triangle"
            text: root.model.note
        }
        TextField {
            id: password
            objectName: "password"
            Layout.fillWidth: true
            visible: root.model.asksPassword && !root.model.isUnlocking
            echoMode: TextInput.Password
            // Ready for typing as soon as it shows.
            onVisibleChanged: if (visible) forceActiveFocus()
            Component.onCompleted: if (visible) forceActiveFocus()
            placeholderText: TolvaUIStrings.text("Your login password")
            onAccepted: unlock.clicked()
        }
        BusyIndicator {
            objectName: "unlocking"
            Layout.alignment: Qt.AlignHCenter
            visible: root.model.isUnlocking
            running: visible
            implicitWidth: 24; implicitHeight: 24
        }
        PrimaryButton {
            id: unlock
            objectName: "unlock"
            Layout.fillWidth: true
            visible: root.model.unlockTitle.length > 0
            text: root.model.unlockTitle
            onClicked: {
                root.model.unlock(password.text)
                password.clear()
            }
        }
        DestructiveButton {
            objectName: "start-over"
            Layout.fillWidth: true
            visible: root.model.offersStartOver
            text: TolvaUIStrings.text("Start Over on This Computer…")
            onClicked: root.model.askStartOver()
        }
    }

    SettingsConfirmation {
        namePrefix: "start-over-confirmation"
        shown: root.model.isConfirmingStartOver
        title: TolvaUIStrings.text("Delete what is stored on this computer?")
        message: TolvaUIStrings.text("The recordings and transcripts stored on this computer cannot be opened without the key, and they are removed. Nothing in iCloud is touched. This cannot be undone.")
        confirmText: TolvaUIStrings.text("Delete and Start Over")
        onAnswered: (confirmed) => root.model.answerStartOver(confirmed)
    }
}
