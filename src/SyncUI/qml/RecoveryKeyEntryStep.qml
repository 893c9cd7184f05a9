import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SyncUI

// Typing the recovery key: what is wrong with it shows while typing and
// after a refused attempt.
StepFrame {
    id: root
    required property SyncTurnOnModel model
    topSpace: 8
    spacing: 16

    BackButton { onClicked: root.model.goBack() }
    StepTitle { text: TolvaUIStrings.text("Type the recovery key") }
    StepParagraph { text: TolvaUIStrings.text("The 32 letters and digits you saved when you turned sync on. Spaces, dashes and small letters do not matter.") }
    RecoveryKeyField {
        Layout.fillWidth: true
        text: root.model.keyEntryText
        countText: root.model.keyCountText
        onEdited: (text) => root.model.keyEntryText = text
        onSubmitted: root.model.joinWithRecoveryKey()
    }
    ProblemText { objectName: "keyProblem"; text: root.model.keyProblemText }

    bar: [
        PrimaryButton {
            objectName: "useKeyButton"
            Layout.fillWidth: true
            enabled: root.model.canUseKey
            opacity: enabled ? 1 : 0.4
            text: TolvaUIStrings.text("Use this key")
            onClicked: root.model.joinWithRecoveryKey()
        }
    ]
}
