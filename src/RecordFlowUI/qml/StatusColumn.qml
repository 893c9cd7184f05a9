import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// What is recorded, whether it runs and for how long, the level, holds and
// warnings, the gaps and, for lectures, the chapters.
Column {
    id: root
    required property RecordingScreenModel model
    width: parent ? parent.width : implicitWidth

    Text {
        objectName: "recording-context"
        width: parent.width
        topPadding: 12
        text: root.model.contextLine
        font: Theme.font(Theme.Subheadline)
        color: Theme.night.secondaryText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Item { width: 1; height: root.model.resumedNote.length > 0 ? 12 : 0 }
    Rectangle {
        objectName: "recording-resumed"
        visible: root.model.resumedNote.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, resumed.implicitWidth + 28)
        height: resumed.implicitHeight + 16
        radius: height / 2
        color: Theme.night.surface
        Text {
            id: resumed
            objectName: "recording-resumed-text"
            anchors.centerIn: parent
            width: parent.width - 28
            text: root.model.resumedNote
            font: Theme.font(Theme.Subheadline, Font.DemiBold)
            color: Theme.night.accentText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
    Item { width: 1; height: root.model.showsChapters ? 24 : 40 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        RecordingDot {
            objectName: "recording-dot"
            anchors.verticalCenter: parent.verticalCenter
            isLive: root.model.dotIsLive
            color: root.model.holdKind === "none" ? Theme.night.danger : Theme.night.cautionText
        }
        Text {
            objectName: "recording-status"
            text: root.model.statusText
            font: Theme.font(Theme.Subheadline, Font.Medium)
            color: root.model.holdKind === "none" ? Theme.night.text : Theme.night.cautionText
            textFormat: Text.PlainText
        }
    }
    Text {
        objectName: "recording-clock"
        width: parent.width
        text: root.model.clockText
        font.pixelSize: root.model.clockPointSize
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: root.model.clockPointSize / 2
        color: root.model.holdKind === "none" ? Theme.night.text : Theme.night.secondaryText
        horizontalAlignment: Text.AlignHCenter
        LayoutMirroring.enabled: false
        Accessible.name: "Recording time"
        textFormat: Text.PlainText
    }
    Text {
        objectName: "recording-held-for"
        width: parent.width
        text: root.model.pausedForText.length > 0 ? root.model.pausedForText
                                                   : "You can lock the screen. The recording carries on."
        font: Theme.font(Theme.Subheadline)
        color: Theme.night.secondaryText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Item { width: 1; height: root.model.showsChapters ? 32 : 44 }
    LevelBlock {
        x: 8
        width: parent.width - 16
        model: root.model
    }
    Item { width: 1; height: root.model.lowSpaceText.length > 0 ? 28 : 0 }
    CautionCard {
        objectName: "recording-space-low"
        visible: root.model.lowSpaceText.length > 0
        CautionRow { text: root.model.lowSpaceText }
    }
    Item { width: 1; height: banner.visible ? 28 : 0 }
    HoldBanner {
        id: banner
        model: root.model
    }
    Item { width: 1; height: root.model.showsTimeline ? 28 : 0 }
    PauseTimeline {
        x: 8
        width: parent.width - 16
        visible: root.model.showsTimeline
        model: root.model
    }
    Item { width: 1; height: root.model.showsChapters ? 24 : 0 }
    ChapterList {
        visible: root.model.showsChapters
        model: root.model
    }
    Text {
        visible: root.model.showsChapters
        x: 8
        width: parent.width - 16
        topPadding: 14
        text: "Put the phone close to the lecturer. Questions from the audience may sound quiet."
        font: Theme.font(Theme.Footnote)
        color: Theme.night.secondaryText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
