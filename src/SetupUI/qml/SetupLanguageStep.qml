import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI

// The language of the recordings and the pack that serves it, with the
// state of its download and the network note.
ColumnLayout {
    id: root
    required property SetupModel model
    readonly property var block: root.model.downloadBlock
    spacing: 0

    SetupChecklist { Layout.fillWidth: true; Layout.bottomMargin: 16; items: root.model.checklist }
    Paragraph {
        Layout.fillWidth: true
        Layout.bottomMargin: 10
        isSecondary: true
        text: TolvaUIStrings.text("Choose the language you will record in first. More languages can be added later in Settings.")
    }
    Card {
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        ChoiceRow {
            width: parent.width
            title: TolvaUIStrings.text("Language of the recordings")
            choiceName: "setup-language"
            enabled: root.model.canChooseLanguage
            choices: root.model.languageChoices
            currentIndex: root.model.languageIndex
            onChosen: (index) => root.model.chooseLanguage(index)
        }
        CardDivider { width: parent.width }
        ValueRow {
            width: parent.width
            title: root.model.packTitle
            subtitle: TolvaUIStrings.text("Downloaded once and kept on this computer")
            Text {
                objectName: "pack-size"
                visible: !root.model.packInstalled
                text: root.model.packSize
                font: Theme.font(Theme.Body)
                color: Theme.secondaryText
            }
            ConfirmedLabel {
                objectName: "pack-installed"
                visible: root.model.packInstalled
                text: TolvaUIStrings.text("On this computer")
            }
        }
    }
    Footnote {
        objectName: "awaited-pack"
        Layout.fillWidth: true
        visible: root.model.awaitedPackNote.length > 0
        text: root.model.awaitedPackNote
    }
    SetupDownloadProgress {
        Layout.fillWidth: true
        Layout.topMargin: 14
        visible: root.block.kind === "progress"
        block: root.block
    }
    Note {
        objectName: "download-note"
        Layout.fillWidth: true
        Layout.topMargin: 14
        visible: root.block.kind === "note"
        tone: ControlLooks.Caution
        systemImage: root.block.symbol || ""
        text: root.block.text || ""
    }
    Note {
        Layout.fillWidth: true
        Layout.topMargin: 14
        tone: ControlLooks.Calm
        systemImage: "lock"
        text: root.model.networkNote
    }
    SetupDiagnosticsOffer { Layout.fillWidth: true; model: root.model }
}
