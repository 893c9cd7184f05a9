import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI

// The end of setup: the finished checklist, the language, what became of
// the voice sample, and that the app now works without a network.
ColumnLayout {
    id: root
    required property SetupModel model
    spacing: 14

    SetupChecklist { Layout.fillWidth: true; items: root.model.checklist }
    Card {
        Layout.fillWidth: true
        ValueRow {
            width: parent.width
            title: TolvaUIStrings.text("Language of the recordings")
            Text { objectName: "done-language"; text: root.model.languageName; font: Theme.font(Theme.Body); color: Theme.secondaryText; textFormat: Text.PlainText }
        }
    }
    Paragraph {
        objectName: "done-sentence"
        Layout.fillWidth: true
        isSecondary: true
        text: root.model.closingSentence
    }
    Note {
        Layout.fillWidth: true
        tone: ControlLooks.Calm
        systemImage: "lock"
        text: root.model.offlineSentence
    }
}
