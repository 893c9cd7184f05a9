import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// A recovery key on screen: the key in two rows of four groups, the warning
// to keep it safe, and either the after-turning-on bar (saved box, start,
// skip, back) or one Done button.
ColumnLayout {
    id: root
    property string key
    property bool afterTurningOn: false
    property bool hasSaved: false
    signal savedToggled(bool saved)
    signal back()
    signal start()
    signal skip()
    signal done()
    spacing: 16

    HeadButton {
        objectName: "stepBack"
        isBack: true
        visible: root.afterTurningOn
        onClicked: root.back()
    }
    Text {
        Layout.fillWidth: true
        text: TolvaUIStrings.text("Your recovery key")
        font: Theme.font(Theme.Title2, Font.Bold)
        color: Theme.text
        wrapMode: Text.Wrap
    }
    Text {
        Layout.fillWidth: true
        text: TolvaUIStrings.text("Your devices pass the key to each other by themselves. This is the spare, for the day none of them is at hand, or iCloud Keychain is off on a new device.")
        font: Theme.font(Theme.Subheadline)
        color: Theme.secondaryText
        wrapMode: Text.Wrap
    }
    Card {
        Layout.fillWidth: true
        Text {
            objectName: "recoveryKeyText"
            x: 16
            width: parent.width - 32
            topPadding: 14
            bottomPadding: 14
            // Two rows of four groups; a key of another shape stays on one row.
            text: {
                const groups = root.key.split("-").filter((group) => group.length > 0)
                return groups.length <= 4 ? groups.join("-") : groups.slice(0, 4).join("-") + "\n" + groups.slice(4).join("-")
            }
            font.family: "monospace"
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: Theme.text
            textFormat: Text.PlainText
            Accessible.name: TolvaUIStrings.text("Recovery key")
        }
    }
    Text {
        Layout.fillWidth: true
        text: TolvaUIStrings.text("32 letters and digits.")
        font: Theme.font(Theme.Footnote)
        color: Theme.secondaryText
    }
    Note {
        Layout.fillWidth: true
        tone: ControlLooks.Caution
        systemImage: "exclamationmark.triangle"
        text: TolvaUIStrings.text("Keep it somewhere only you can reach. Anyone who has this key and your Apple Account can read your library. Pellamy does not have it and cannot give it back to you.")
    }
    CheckboxRow {
        objectName: "recoveryKeySaved"
        Layout.fillWidth: true
        visible: root.afterTurningOn
        text: TolvaUIStrings.text("I saved the recovery key")
        checked: root.hasSaved
        onToggled: {
            const asked = checked
            checked = Qt.binding(() => root.hasSaved)
            root.savedToggled(asked)
        }
    }
    PrimaryButton {
        objectName: "recoveryKeyStart"
        Layout.fillWidth: true
        visible: root.afterTurningOn
        enabled: root.hasSaved
        opacity: enabled ? 1 : 0.4
        text: TolvaUIStrings.text("Start syncing")
        onClicked: root.start()
    }
    SyncButton {
        objectName: "recoveryKeySkip"
        Layout.alignment: Qt.AlignHCenter
        visible: root.afterTurningOn
        text: TolvaUIStrings.text("Skip, I will do it later in Settings")
        onClicked: root.skip()
    }
    PrimaryButton {
        objectName: "recoveryKeyDone"
        Layout.fillWidth: true
        visible: !root.afterTurningOn
        text: TolvaUIStrings.text("Done")
        onClicked: root.done()
    }
}
