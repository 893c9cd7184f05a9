import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.SyncUI

// The new library's recovery key, to be saved before syncing starts.
SettingsScreen {
    id: root
    required property SyncTurnOnModel model
    RecoveryKeyPanel {
        Layout.topMargin: 8
        Layout.fillWidth: true
        afterTurningOn: true
        key: root.model.recoveryKey
        hasSaved: root.model.hasSavedRecoveryKey
        onSavedToggled: (saved) => root.model.hasSavedRecoveryKey = saved
        onBack: root.model.goBack()
        onStart: root.model.startSyncing()
        onSkip: root.model.skipSavingRecoveryKey()
    }
}
