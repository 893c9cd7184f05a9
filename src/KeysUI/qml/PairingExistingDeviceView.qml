import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.KeysUI

// The existing device's half of pairing: read the new device's request code,
// then show the answer code with its countdown until the user closes.
Item {
    id: root
    required property PairingExistingDeviceModel model
    readonly property string productName: "Tolva"

    Loader {
        anchors.fill: parent
        // In the order of the model's steps.
        sourceComponent: [scanRequest, showAnswer][root.model.step]
    }

    Component {
        id: scanRequest
        ScanCodeScreen {
            backIsCancel: true
            stepLabel: TolvaUIStrings.text("Step 1 of 2")
            title: TolvaUIStrings.text("Scan the code on the new device")
            pasteTitle: TolvaUIStrings.text("Paste the code from the new device")
            instructions: TolvaUIStrings.text("On the new device, open %1, turn on iCloud sync and choose Scan from another device. It shows a code: point this camera at it.").arg(root.productName)
            pasteInstructions: TolvaUIStrings.text("On the new device, open %1, turn on iCloud sync and choose Scan from another device. Copy the text of the code it shows, and paste it here.").arg(root.productName)
            scanner: root.model.scanner
            typedCode: root.model.typedCode
            failureText: root.model.failureText
            canUse: root.model.canUseTypedCode
            onBack: root.model.closed()
            onFound: (code) => root.model.answer(code)
            onTypedCodeEdited: (code) => root.model.typedCode = code
            onUseTyped: root.model.answerTypedCode()
        }
    }

    Component {
        id: showAnswer
        ShowCodeScreen {
            headIsCancel: true
            stepLabel: TolvaUIStrings.text("Step 2 of 2")
            title: TolvaUIStrings.text("Let the new device scan this code")
            code: root.model.answerCode
            countdown: root.model.countdown
            canRenew: true
            instructions: TolvaUIStrings.text("On the new device, choose Next and point its camera at this code. The new device then has your library.")
            onHeadClicked: root.model.closed()
            onRenew: root.model.makeNewCode()
            onCopyCode: root.model.copyAnswerCode()
            barContent: PrimaryButton {
                objectName: "pairingDone"
                Layout.fillWidth: true
                text: TolvaUIStrings.text("Done")
                onClicked: root.model.closed()
            }
        }
    }
}
