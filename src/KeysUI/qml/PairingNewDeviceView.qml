import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.KeysUI

// The new device's half of pairing: make and show a request code, read the
// other device's answer, then the key has arrived. Each step is its own
// screen, made only while it shows; every button calls the model.
Item {
    id: root
    required property PairingNewDeviceModel model
    readonly property string productName: "Tolva"

    // Each showing, and each model handed in, asks for a request; the model
    // makes one only when none is being made or shown.
    Component.onCompleted: root.model.start()
    onModelChanged: root.model.start()

    Loader {
        anchors.fill: parent
        // In the order of the model's steps.
        sourceComponent: [preparing, showRequest, scanAnswer, done][root.model.step]
    }

    Component {
        id: preparing
        SettingsScreen {
            HeadButton {
                objectName: "pairingBack"
                isBack: true
                onClicked: root.model.back()
            }
            ScreenTitle {
                Layout.fillWidth: true
                text: TolvaUIStrings.text("Scan from another device")
            }
            SettingsProgressBar {
                objectName: "makingCode"
                Layout.fillWidth: true
                visible: root.model.failureText.length === 0
                label: TolvaUIStrings.text("Making a code")
            }
            ProblemLine {
                objectName: "pairingProblem"
                Layout.fillWidth: true
                visible: root.model.failureText.length > 0
                text: root.model.failureText
            }
            CardButton {
                objectName: "tryAgain"
                Layout.fillWidth: true
                visible: root.model.failureText.length > 0
                implicitHeight: tryLabel.implicitHeight
                contentItem: CardButtonLabel { id: tryLabel; title: TolvaUIStrings.text("Try again") }
                onClicked: root.model.startAgain()
            }
        }
    }

    Component {
        id: showRequest
        ShowCodeScreen {
            stepLabel: TolvaUIStrings.text("Step 1 of 2")
            title: TolvaUIStrings.text("Show this code to your other device")
            code: root.model.requestCode
            instructions: TolvaUIStrings.text("On a device that already has your library, open Settings, iCloud sync, Add a device with a code, and scan this code with it. It then shows a code of its own.")
            onHeadClicked: root.model.back()
            onCopyCode: root.model.copyRequestCode()
            barContent: PrimaryButton {
                objectName: "nextScanItsCode"
                Layout.fillWidth: true
                text: TolvaUIStrings.text("Next: scan its code")
                onClicked: root.model.goToScanAnswer()
            }
        }
    }

    Component {
        id: scanAnswer
        ScanCodeScreen {
            stepLabel: TolvaUIStrings.text("Step 2 of 2")
            title: TolvaUIStrings.text("Scan the code on your other device")
            pasteTitle: TolvaUIStrings.text("Paste the code from your other device")
            instructions: TolvaUIStrings.text("Your other device now shows a code that works for two minutes. Point this camera at it.")
            pasteInstructions: TolvaUIStrings.text("Your other device now shows a code that works for two minutes. Copy its text there and paste it here.")
            scanner: root.model.scanner
            typedCode: root.model.typedCode
            failureText: root.model.failureText
            canUse: root.model.canUseTypedCode
            onBack: root.model.backToRequest()
            onFound: (code) => root.model.accept(code)
            onTypedCodeEdited: (code) => root.model.typedCode = code
            onUseTyped: root.model.acceptTypedCode()
            extra: CardButton {
                objectName: "startAgainWithNewCode"
                Layout.fillWidth: true
                visible: root.model.offersStartAgain
                implicitHeight: againLabel.implicitHeight
                contentItem: CardButtonLabel { id: againLabel; title: TolvaUIStrings.text("Start again with a new code") }
                onClicked: root.model.startAgain()
            }
        }
    }

    Component {
        id: done
        SettingsScreen {
            HeroSymbol {
                Layout.topMargin: 24
                systemName: "checkmark.seal.fill"
                activity: Motion.Achieved
                size: 76
            }
            ScreenTitle {
                objectName: "keyArrived"
                Layout.fillWidth: true
                text: TolvaUIStrings.text("The key arrived")
            }
            Paragraph {
                Layout.fillWidth: true
                isSecondary: true
                text: TolvaUIStrings.text("Your library is coming to this device. Transcripts arrive first.")
            }
            bar: StepBar {
                width: parent ? parent.width : 0
                PrimaryButton {
                    objectName: "pairingContinue"
                    Layout.fillWidth: true
                    text: TolvaUIStrings.text("Continue")
                    onClicked: root.model.finished()
                }
            }
        }
    }
}
