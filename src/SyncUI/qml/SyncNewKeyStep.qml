import QtQuick
import Tolva.KeysUI
import Tolva.SyncUI

// The new library's recovery key, to be saved before syncing starts.
Item {
    id: root
    required property SyncTurnOnModel model
    RecoveryKeyScreen {
        anchors.fill: parent
        model: RecoveryKeyScreenModel {
            key: root.model.recoveryKey
            afterTurningOn: true
            hasSaved: root.model.hasSavedRecoveryKey
            onHasSavedChanged: root.model.hasSavedRecoveryKey = hasSaved
            onBack: root.model.goBack()
            onStarted: root.model.startSyncing()
            onSkipped: root.model.skipSavingRecoveryKey()
        }
    }
}
