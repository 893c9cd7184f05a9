import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.KeysUI

// A code for another device's camera: its QR card, the countdown when it
// runs out (with a new code once it has), what to do, and a copy button. The
// code's text itself is never shown.
SettingsScreen {
    id: root
    property bool headIsCancel: false
    property string stepLabel
    property string title
    property string code
    // None: the code does not run out.
    property CodeCountdown countdown: null
    property string instructions
    property bool canRenew: false
    property alias barContent: stepBar.content
    signal headClicked()
    signal renew()
    signal copyCode()

    HeadButton {
        objectName: "showCodeHead"
        isBack: !root.headIsCancel
        onClicked: root.headClicked()
    }
    Text {
        objectName: "showCodeStep"
        text: root.stepLabel
        font: Theme.font(Theme.Subheadline)
        color: Theme.secondaryText
    }
    ScreenTitle {
        objectName: "showCodeTitle"
        Layout.fillWidth: true
        text: root.title
    }
    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        implicitWidth: 220
        implicitHeight: 220
        CardSurface { anchors.fill: parent; cornerRadius: 16 }
        QRCodeImage {
            objectName: "codeImage"
            anchors.fill: parent
            text: root.code
            LayoutMirroring.enabled: false
            Accessible.role: Accessible.Graphic
            Accessible.name: TolvaUIStrings.text("Code to scan")
        }
    }
    CodeExpiry {
        Layout.fillWidth: true
        visible: root.countdown !== null && root.countdown.isShown
        countdown: root.countdown
        canRenew: root.canRenew
        onRenew: root.renew()
    }
    Paragraph {
        objectName: "showCodeInstructions"
        Layout.fillWidth: true
        text: root.instructions
    }
    CopyCodeButton { onCopy: root.copyCode() }

    bar: StepBar { id: stepBar; width: root.width }
}
