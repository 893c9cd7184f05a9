import QtQuick
import Tolva.KeysUI
import Tolva.SyncUI

// Pairing with a device that has the key: the new device's pairing screen
// over the flow's pairing model; empty while the flow holds none.
Item {
    id: root
    required property SyncTurnOnModel model

    Loader {
        anchors.fill: parent
        active: root.model.pairing !== null
        sourceComponent: PairingNewDeviceView {
            model: root.model.pairing
        }
    }
    Connections {
        target: root.model.pairing
        ignoreUnknownSignals: true
        function onBack() { root.model.goBack() }
        function onFinished() { root.model.finishPairing() }
    }
}
