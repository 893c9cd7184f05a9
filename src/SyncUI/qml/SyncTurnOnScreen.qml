import QtQuick
import Tolva.TolvaUI
import Tolva.SyncUI

// The turn-on flow: the screen of the model's step, sliding in from the
// trailing edge going forward and from the leading edge going back (a plain
// fade with reduced motion). A finished flow shows the offer until its host
// takes it away, and reports its outcome once.
Rectangle {
    id: root
    required property SyncTurnOnModel model
    signal finished(int outcome, bool recoveryKeySaved)
    color: Theme.background
    clip: true

    Connections {
        target: root.model
        function onStepChanged() {
            if (root.model.isFinished) root.finished(root.model.outcome, root.model.recoveryKeySavedOutcome)
            root.showStep()
            slide.restart()
        }
    }

    Loader {
        id: page
        objectName: "turnOnStep"
        width: root.width
        height: root.height
        Component.onCompleted: root.showStep()
    }

    function showStep() {
        page.setSource(root.model.stepView, {"model": root.model})
    }

    ParallelAnimation {
        id: slide
        readonly property bool still: root.Environment.drawsWithoutMotion
        readonly property bool fadesOnly: Motion.reduceMotion
        NumberAnimation {
            target: page; property: "x"
            from: slide.still || slide.fadesOnly ? 0 : (root.model.movedBack ? -root.width / 3 : root.width / 3)
            to: 0
            duration: slide.still ? 0 : Motion.standardDuration
            easing: Motion.standardEasing
        }
        NumberAnimation {
            target: page; property: "opacity"
            from: slide.still ? 1 : 0; to: 1
            duration: slide.still ? 0 : (slide.fadesOnly ? 200 : Motion.standardDuration)
        }
    }

}
