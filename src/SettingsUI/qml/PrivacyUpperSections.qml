import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// The settings home screen from the app use down to the transfer: the
// sections that change settings or open the device screens.
ColumnLayout {
    id: root
    required property PrivacyModel model
    readonly property var rows: model.rows
    spacing: 0

    Card {
        visible: root.rows.showsAppUse
        Layout.fillWidth: true
        Layout.bottomMargin: 14
        ActionRow {
            objectName: "app-use"
            title: TolvaUIStrings.text("How you use Tolva")
            subtitle: root.rows.appUseSubtitle
            onClicked: root.model.open("app-use")
        }
    }

    SettingsSection {
        objectName: "yourDevices"
        visible: root.rows.showsDevices
        title: TolvaUIStrings.text("Your devices")
        ActionRow {
            objectName: "icloud-sync"
            visible: root.rows.showsSync
            title: TolvaUIStrings.text("iCloud sync")
            subtitle: root.rows.syncSubtitle
            onClicked: root.model.open("icloud-sync")
        }
        CardDivider { visible: root.rows.dividerBeforeTranscribingDevices; width: parent.width }
        ActionRow {
            objectName: "transcribing-devices"
            visible: root.rows.showsTranscribingDevices
            title: TolvaUIStrings.text("Which devices can transcribe")
            onClicked: root.model.open("transcribing-devices")
        }
    }

    SettingsSection {
        title: TolvaUIStrings.text("Lock and display")
        ValueRow { objectName: "unlockRow"; width: parent.width; title: root.model.unlockTitle; subtitle: root.model.unlockSubtitle }
        CardDivider { width: parent.width }
        ChoiceRow {
            title: TolvaUIStrings.text("Auto-lock")
            choiceName: "autoLockChoice"
            choices: root.model.autoLockChoices
            currentIndex: root.model.autoLockIndex
            onChosen: (index) => root.model.chooseAutoLock(index)
        }
        CardDivider { visible: root.rows.showsNames; width: parent.width }
        ChoiceRow {
            visible: root.rows.showsNames
            title: TolvaUIStrings.text("Names in the list")
            choiceName: "namesChoice"
            choices: root.model.nameChoices
            currentIndex: root.model.nameIndex
            onChosen: (index) => root.model.chooseNames(index)
        }
    }

    SettingsSection {
        title: TolvaUIStrings.text("Recording")
        SwitchRow {
            title: TolvaUIStrings.text("Overlap where speech is cut")
            detail: TolvaUIStrings.text("A long recording is transcribed in pieces. Where a piece has to end in the middle of speech, the next one starts two seconds earlier, so a word at the cut is heard whole. Applies to recordings transcribed from now on.")
            switchName: "overlapSwitch"
            isOn: root.model.sharesAudioAtSpeechCuts
            onToggled: (on) => root.model.setSharesAudioAtSpeechCuts(on)
        }
    }

    SettingsSection {
        objectName: "keeping"
        visible: root.rows.showsKeeping
        title: TolvaUIStrings.text("Keeping and deleting")
        ChoiceRow {
            title: TolvaUIStrings.text("Deleting recordings")
            choiceName: "audioKeepingChoice"
            choices: root.model.audioChoices
            currentIndex: root.model.audioIndex
            onChosen: (index) => root.model.chooseAudio(index)
        }
        CardDivider { width: parent.width }
        ChoiceRow {
            title: TolvaUIStrings.text("Keeping transcripts")
            choiceName: "transcriptKeepingChoice"
            choices: root.model.transcriptChoices
            currentIndex: root.model.transcriptIndex
            onChosen: (index) => root.model.chooseTranscript(index)
        }
    }

    SettingsSection {
        visible: root.rows.showsTransfer
        title: TolvaUIStrings.text("Transfer")
        ActionRow {
            objectName: "transfer"
            title: TolvaUIStrings.text("Transfer to a new phone")
            onClicked: root.model.open("transfer")
        }
    }
}
