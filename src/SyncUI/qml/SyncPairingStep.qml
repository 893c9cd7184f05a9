import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.SyncUI

// Pairing with a device that has the key comes with the pairing screens;
// until then this step offers only the way back.
SettingsScreen {
    id: root
    required property SyncTurnOnModel model
    HeadButton { objectName: "stepBack"; isBack: true; Layout.topMargin: 8; onClicked: root.model.goBack() }
}
