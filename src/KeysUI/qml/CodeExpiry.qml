import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.KeysUI

// How long a code still works, then that it has run out, with "Make a new
// code" when the owner offers one. A still drawing always reads 1:42.
Item {
    id: root
    property CodeCountdown countdown: null
    property bool canRenew: false
    signal renew()
    readonly property bool hasRunOut: root.countdown !== null && root.countdown.hasRunOut
    implicitHeight: root.hasRunOut ? runOut.implicitHeight : left.implicitHeight

    Binding {
        when: root.countdown !== null
        target: root.countdown
        property: "still"
        value: root.Environment.drawsWithoutMotion
    }

    Text {
        id: left
        objectName: "codeCountdown"
        visible: !root.hasRunOut
        text: root.countdown ? root.countdown.text : ""
        font.family: Theme.font(Theme.Subheadline).family
        font.pixelSize: Theme.font(Theme.Subheadline).pixelSize
        font.weight: Font.Medium
        color: Theme.accent
    }
    RowLayout {
        id: runOut
        width: root.width
        visible: root.hasRunOut
        spacing: 12
        ProblemLine {
            objectName: "codeRunOut"
            Layout.fillWidth: true
            text: TolvaUIStrings.text("This code has run out.")
        }
        CardButton {
            objectName: "makeNewCode"
            visible: root.canRenew
            implicitHeight: renewLabel.implicitHeight
            implicitWidth: renewLabel.implicitWidth
            contentItem: CardButtonLabel { id: renewLabel; title: TolvaUIStrings.text("Make a new code") }
            onClicked: root.renew()
        }
    }
}
