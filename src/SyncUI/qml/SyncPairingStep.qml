import QtQuick
import Tolva.TolvaUI
import Tolva.SyncUI

// Pairing with a device that has the key comes with the pairing screens;
// until then this step offers only the way back.
StepFrame {
    id: root
    required property SyncTurnOnModel model
    topSpace: 8
    BackButton { onClicked: root.model.goBack() }
}
