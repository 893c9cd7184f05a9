import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// The live recording screen, always in the night palette: the status column
// (or the stopped column) above, the controls pinned below.
FlowScaffold {
    id: root
    required property RecordingScreenModel model
    ground: Theme.night.background

    StatusColumn {
        visible: root.model.holdKind !== "stopped"
        model: root.model
    }
    StoppedColumn {
        visible: root.model.holdKind === "stopped"
        model: root.model
    }

    bar: Rectangle {
        width: parent.width
        height: controls.implicitHeight + 28
        color: Theme.night.background
        RecordingControls {
            id: controls
            x: 20
            y: 12
            width: Math.min(parent.width, 640) - 40
            anchors.horizontalCenter: parent.horizontalCenter
            model: root.model
        }
    }

    ConfirmFinish {
        parent: root
        anchors.fill: parent
        visible: root.model.asksToConfirm
        model: root.model
    }
}
