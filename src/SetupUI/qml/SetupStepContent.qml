import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI

// The hero, the title and the body of the current step. A new step slides in
// from the trailing edge going forward and from the leading edge going back,
// fading; with reduced motion it only fades.
ColumnLayout {
    id: root
    required property SetupModel model
    spacing: 0

    Connections {
        target: root.model
        property int shownStep: root.model.step
        function onChanged() {
            if (root.model.step === shownStep) return
            shownStep = root.model.step
            slide.restart()
        }
    }

    Item {
        Layout.topMargin: root.model.step === 1 ? 18 : 2
        Layout.bottomMargin: 16
        implicitWidth: hero.visible ? hero.width : mark.width
        implicitHeight: hero.visible ? hero.height : mark.height
        HeroSymbol {
            id: hero
            objectName: "setup-hero"
            visible: root.model.step !== 1
            systemName: root.model.heroSymbol
            activity: root.model.heroActivity
            size: root.model.step === 7 ? 88 : 76
            hasArrived: true
        }
        TolvaMark {
            id: mark
            objectName: "setup-mark"
            visible: root.model.step === 1
            height: 84
            width: 84
            first: Theme.accent
            second: Theme.markAmber
            drawn: Motion.reduceMotion || root.Environment.drawsWithoutMotion ? 1 : markDrawn
            property real markDrawn: 0
            Component.onCompleted: drawing.start()
            SequentialAnimation {
                id: drawing
                PauseAnimation { duration: 150 }
                NumberAnimation { target: mark; property: "markDrawn"; to: 1; duration: 1100; easing.type: Easing.InOutQuad }
            }
        }
    }
    ScreenTitle {
        objectName: "setup-title"
        Layout.fillWidth: true
        Layout.bottomMargin: 14
        text: root.model.title
    }
    Loader {
        id: body
        objectName: "setup-body"
        Layout.fillWidth: true
        sourceComponent: [useStep, welcomeStep, securityStep, null, languageStep, preparingStep, voiceStep,
                          doneStep][root.model.step]
        transform: Translate { id: shift }
    }

    ParallelAnimation {
        id: slide
        readonly property bool still: root.Environment.drawsWithoutMotion
        readonly property bool fadesOnly: Motion.reduceMotion
        NumberAnimation {
            target: shift; property: "x"
            from: slide.still || slide.fadesOnly ? 0 : (root.model.movedBack ? -root.width / 3 : root.width / 3)
            to: 0
            duration: slide.still ? 0 : Motion.standardDuration
            easing: Motion.standardEasing
        }
        NumberAnimation {
            target: body; property: "opacity"
            from: slide.still ? 1 : 0; to: 1
            duration: slide.still ? 0 : (slide.fadesOnly ? 200 : Motion.standardDuration)
        }
    }

    Component { id: useStep; SetupUseStep { model: root.model } }
    Component { id: welcomeStep; SetupWelcomeStep { model: root.model } }
    Component { id: securityStep; SetupSecurityStep { model: root.model } }
    Component { id: languageStep; SetupLanguageStep { model: root.model } }
    Component { id: preparingStep; SetupPreparingStep { model: root.model } }
    Component { id: voiceStep; SetupVoiceStep { model: root.model } }
    Component { id: doneStep; SetupDoneStep { model: root.model } }
}
