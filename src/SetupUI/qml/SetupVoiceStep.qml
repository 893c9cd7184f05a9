import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI

// The owner's voice sample: how to read, the passage with its progress, a
// failed attempt, and what is kept of voices.
ColumnLayout {
    id: root
    required property SetupModel model
    readonly property var view: root.model.voiceView
    spacing: 0

    SetupChecklist {
        Layout.fillWidth: true
        Layout.bottomMargin: 16
        visible: root.view.showsChecklist
        items: root.model.checklist
    }
    Paragraph {
        objectName: "voice-instruction"
        Layout.fillWidth: true
        Layout.bottomMargin: 10
        isSecondary: true
        text: root.view.instruction
    }
    PassageCard {
        objectName: "passage"
        Layout.fillWidth: true
        Layout.bottomMargin: 14
        view: root.view
    }
    Note {
        objectName: "voice-failure"
        Layout.fillWidth: true
        Layout.bottomMargin: 14
        visible: root.view.failure.length > 0
        tone: ControlLooks.Caution
        systemImage: "exclamationmark.triangle"
        text: root.view.failure
    }
    Note {
        objectName: "voice-privacy"
        Layout.fillWidth: true
        tone: ControlLooks.Calm
        systemImage: "lock"
        text: root.view.privacyNote
    }
}
