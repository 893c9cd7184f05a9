import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI

// How the application will be used: general recording or a therapy practice.
ColumnLayout {
    id: root
    required property SetupModel model
    spacing: 14

    Paragraph {
        Layout.fillWidth: true
        isSecondary: true
        text: TolvaUIStrings.text("This decides what Tolva shows you. You can change it later in Settings, and nothing you recorded is lost when you do.")
    }
    UseOption {
        objectName: "use-general"
        Layout.fillWidth: true
        systemImage: "waveform"
        title: TolvaUIStrings.text("Recording and transcription")
        detail: TolvaUIStrings.text("Lectures, meetings, interviews and any conversation. Plain folders, no clinical rules.")
        isSelected: !root.model.isTherapy
        onClicked: root.model.chooseUse(false)
    }
    UseOption {
        objectName: "use-therapy"
        Layout.fillWidth: true
        systemImage: "person.2"
        title: TolvaUIStrings.text("Therapy practice")
        detail: TolvaUIStrings.text("Everything above, plus patient files shown by initials, session types, keeping periods and an activity log.")
        isSelected: root.model.isTherapy
        onClicked: root.model.chooseUse(true)
    }
    Footnote {
        Layout.fillWidth: true
        text: TolvaUIStrings.text("Either way, transcription happens on this computer.")
    }
}
