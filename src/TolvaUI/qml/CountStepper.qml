import QtQuick
import Tolva.TolvaUI
import QtQuick.Controls.Basic

// Fewer, the number, more. The value belongs to the caller: the stepper asks
// for a step through `stepped` and shows whatever `value` the caller keeps.
Row {
    id: root
    property int value
    property int lower
    property int upper
    property string fewerLabel
    property string moreLabel
    property color buttonGround: Theme.fill
    signal stepped(int newValue)
    spacing: 4

    component StepButton: AbstractButton {
        id: step
        property string symbol
        property color symbolColor
        width: Theme.minimumTapSize
        height: Theme.minimumTapSize
        Accessible.role: Accessible.Button
        background: Rectangle { radius: 12; color: root.buttonGround }
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                systemName: step.symbol
                color: step.symbolColor
                size: 18
                weight: 2.4
            }
        }
    }

    StepButton {
        objectName: "fewer"
        symbol: "minus"
        enabled: ControlLooks.canStepFewer(root.value, root.lower, root.upper)
        symbolColor: ControlLooks.fewerSymbolColor(root.value, root.lower, root.upper)
        Accessible.name: root.fewerLabel
        onClicked: root.stepped(root.value - 1)
    }
    Text {
        objectName: "stepperValue"
        width: Math.max(Theme.minimumTapSize, implicitWidth)
        height: Theme.minimumTapSize
        text: Number(root.value).toLocaleString(Qt.locale(), "f", 0)
        font: Theme.font(Theme.Title2, Font.Bold)
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    StepButton {
        objectName: "more"
        symbol: "plus"
        enabled: ControlLooks.canStepMore(root.value, root.lower, root.upper)
        symbolColor: ControlLooks.moreSymbolColor(root.value, root.lower, root.upper)
        Accessible.name: root.moreLabel
        onClicked: root.stepped(root.value + 1)
    }
}
