import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.SyncUI

// Typing the recovery key: what is wrong with it shows while typing and
// after a refused attempt.
SettingsScreen {
    id: root
    required property SyncTurnOnModel model

    HeadButton { objectName: "stepBack"; isBack: true; Layout.topMargin: 8; onClicked: root.model.goBack() }
    ScreenTitle { Layout.fillWidth: true; text: TolvaUIStrings.text("Type the recovery key") }
    Paragraph { Layout.fillWidth: true; isSecondary: true; text: TolvaUIStrings.text("The 32 letters and digits you saved when you turned sync on. Spaces, dashes and small letters do not matter.") }
    RecoveryKeyField {
        Layout.fillWidth: true
        text: root.model.keyEntryText
        countText: root.model.keyCountText
        onEdited: (text) => root.model.keyEntryText = text
        onSubmitted: root.model.joinWithRecoveryKey()
    }
    ProblemLine { objectName: "keyProblem"; Layout.fillWidth: true; visible: text.length > 0; text: root.model.keyProblemText }

    bar: StepBar {
        width: root.width
        PrimaryButton {
            objectName: "useKeyButton"
            Layout.fillWidth: true
            enabled: root.model.canUseKey
            opacity: enabled ? 1 : 0.4
            text: TolvaUIStrings.text("Use this key")
            onClicked: root.model.joinWithRecoveryKey()
        }
    }
}
