import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.SyncUI

// The turn-on flow as a sheet of 520 by 700 while `flow` holds its model.
// Its recovery key step prints through the system's print dialog.
SheetFrame {
    id: root
    property QtObject flow
    signal finished(int outcome)
    signal closed()
    sheetName: "turnOnSheet"
    shown: flow !== null
    sheetWidth: 520
    sheetHeight: 700

    // The screen gets its flow once, at making, and goes before the host is
    // told: a bound flow would turn null under the screen's bindings while
    // the host drops the flow.
    property Item screen: null
    onFlowChanged: showFlow()
    Component.onCompleted: showFlow()
    function showFlow() {
        if (screen !== null && screen.model === flow) return
        dropScreen()
        if (flow !== null) screen = screenMaker.createObject(holder, {"model": flow})
    }
    function dropScreen() {
        if (screen === null) return
        screen.destroy()
        screen = null
    }

    Item { id: holder; anchors.fill: parent }
    Component {
        id: screenMaker
        SyncTurnOnScreen {
            anchors.fill: parent
            onFinished: (outcome, saved) => { root.dropScreen(); root.finished(outcome) }
        }
    }
    // Closing the sheet before the flow finishes cancels the flow.
    HeadButton {
        objectName: "turnOnClose"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 16
        text: TolvaUIStrings.text("Close")
        onClicked: { root.dropScreen(); root.closed() }
    }
}
