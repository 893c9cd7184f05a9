import QtQuick
import Tolva.TolvaUI
import Tolva.SyncUI

// The library home's one sync card: the first problem, else the transfer
// unless its progress was hidden, else nothing.
Rectangle {
    id: root
    required property SyncModel model
    color: Theme.background
    Component.onCompleted: root.model.startWatching()

    SyncProblemCard {
        x: 24; y: 24
        width: Math.min(root.width - 48, 560)
        visible: root.model.hasProblem
        content: root.model.problemCard
        onButtonTapped: (index) => root.model.performProblemButton(index)
    }
    SyncProgressCard {
        x: 24; y: 24
        width: Math.min(root.width - 48, 560)
        visible: root.model.showsProgressCard
        card: root.model.progressCard
        onPauseOrResume: root.model.pauseOrResume()
        onHide: root.model.hideProgress()
    }
}
