import QtQuick
import Tolva.TolvaUI

// A large symbol in a tinted disc: it breathes while work goes on and
// bounces once when the work is achieved. Decorative: the screen says in
// words what it shows.
Item {
    id: root
    property string systemName
    property int activity: Motion.None
    property real size: 96
    property bool hasArrived: false
    readonly property bool still: root.Environment.drawsWithoutMotion
    readonly property bool breathes: Motion.heroBreathes(activity, still)
    readonly property bool bounceTrigger: Motion.heroBounceTrigger(activity, hasArrived)
    width: size
    height: size
    Accessible.ignored: true

    Item {
        id: disc
        anchors.fill: parent
        opacity: Motion.heroOpacity(root.hasArrived, root.still)
        scale: Motion.heroScale(root.hasArrived, root.still)
        Behavior on opacity { NumberAnimation { duration: Motion.heroArrivalDuration; easing: Motion.heroArrivalEasing } }
        Behavior on scale { NumberAnimation { duration: Motion.heroArrivalDuration; easing: Motion.heroArrivalEasing } }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.accentFill }
                GradientStop { position: 1; color: Qt.rgba(Theme.accentFill.r, Theme.accentFill.g, Theme.accentFill.b, 0.55) }
            }
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.7)
        }
        Symbol {
            id: symbol
            objectName: "heroSymbolGlyph"
            anchors.centerIn: parent
            systemName: root.systemName
            color: Theme.accent
            size: root.size * 0.44
            weight: root.activity === Motion.Achieved ? 2.4 : 2
            SequentialAnimation on opacity {
                running: root.breathes
                loops: Animation.Infinite
                alwaysRunToEnd: true
                NumberAnimation { to: 0.45; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 900; easing.type: Easing.InOutSine }
            }
            SequentialAnimation {
                id: bounce
                NumberAnimation { target: symbol; property: "scale"; to: 1.18; duration: 140; easing.type: Easing.OutQuad }
                NumberAnimation { target: symbol; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
            }
        }
    }
    onBounceTriggerChanged: if (!still) bounce.restart()
    Component.onCompleted: hasArrived = true
}
