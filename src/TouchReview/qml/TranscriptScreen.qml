import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TouchReview

// The touch review screen: options and approval on top, the header and the
// rows scrolling under the pinned filter chips, the playback bar at the
// bottom edge. The list follows what plays until the user scrolls it; the
// floating button brings it back.
Rectangle {
    id: root
    required property TranscriptScreenModel model
    color: Theme.surface

    Rectangle {
        id: actionRow
        width: parent.width
        height: Theme.minimumTapSize
        color: Theme.background
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 8
            TextAction {
                objectName: "more-options"
                visible: root.model.offersTranscribeAgain
                text: "•••"
                Accessible.name: root.model.text("More options")
                onClicked: optionChoices.visible = !optionChoices.visible
            }
            TextAction {
                objectName: "quality-report"
                text: root.model.text("Quality")
                Accessible.name: root.model.text("Recording quality report")
                onClicked: root.model.showQuality()
            }
            TextAction {
                objectName: "approve"
                visible: root.model.approvalControl === "approve"
                text: root.model.text("Approve")
                bold: true
                onClicked: root.model.confirmApproval()
            }
            TextAction {
                objectName: "done-correcting"
                visible: root.model.approvalControl === "done"
                text: root.model.text("Done")
                bold: true
                onClicked: root.model.endCorrecting()
            }
            TextAction {
                objectName: "approved-menu"
                visible: root.model.approvalControl === "approved"
                text: "✓ " + root.model.text("Approved")
                onClicked: approvedChoices.visible = !approvedChoices.visible
            }
        }
    }

    TranscriptHeaderView {
        id: header
        anchors.top: actionRow.bottom
        width: parent.width
        model: root.model
    }
    FilterBar {
        id: filterBar
        anchors.top: header.bottom
        width: parent.width
        model: root.model
    }

    ListView {
        id: list
        objectName: "transcript-text"
        anchors.top: filterBar.bottom
        anchors.bottom: bar.top
        width: parent.width
        clip: true
        model: root.model.rows
        boundsBehavior: Flickable.StopAtBounds
        delegate: TranscriptRowView {
            required property var modelData
            width: ListView.view.width
            screen: root.model
            row: modelData
        }
        onMovementStarted: root.model.stopFollowing()

        Text {
            objectName: "nothing-to-show"
            visible: list.count === 0
            width: parent.width
            height: 96
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.model.text("Nothing to show here.")
            font: Theme.font(Theme.Subheadline)
            color: Theme.secondaryText
            textFormat: Text.PlainText
        }
    }
    Connections {
        target: root.model
        function onScrollRequested(row) { list.positionViewAtIndex(row, ListView.Contain) }
    }

    AbstractButton {
        id: follow
        objectName: "follow-button"
        visible: !root.model.isFollowing && root.model.isPlaying
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: 12
        implicitWidth: followText.implicitWidth + 32
        implicitHeight: Theme.minimumTapSize
        onClicked: root.model.resumeFollowing()
        background: Rectangle { radius: height / 2; color: Theme.accent }
        contentItem: Text {
            id: followText
            text: root.model.text("Back to what is playing")
            font: Theme.font(Theme.Subheadline, Font.DemiBold)
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
    }

    PlaybackBar {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        model: root.model
    }

    Rectangle {
        id: optionChoices
        visible: false
        anchors.top: actionRow.bottom
        anchors.right: parent.right
        anchors.rightMargin: 8
        width: transcribeAgain.implicitWidth + 16
        height: transcribeAgain.implicitHeight + 8
        radius: 14
        color: Theme.surface
        border.color: Theme.hairline
        TextAction {
            id: transcribeAgain
            objectName: "transcribe-again"
            x: 8
            y: 4
            text: root.model.text("Transcribe again…")
            onClicked: { optionChoices.visible = false; root.model.transcribeAgain() }
        }
    }
    Rectangle {
        id: approvedChoices
        visible: false
        anchors.top: actionRow.bottom
        anchors.right: parent.right
        anchors.rightMargin: 8
        width: approvedItem.implicitWidth + 16
        height: approvedItem.implicitHeight + 8
        radius: 14
        color: Theme.surface
        border.color: Theme.hairline
        TextAction {
            id: approvedItem
            objectName: "approved-menu-item"
            x: 8
            y: 4
            text: root.model.approvedMenuItem
            onClicked: { approvedChoices.visible = false; root.model.chooseApprovedMenuItem() }
        }
    }

    ApprovalConfirmation {
        anchors.fill: parent
        visible: root.model.isConfirmingApproval
        model: root.model
    }
    CorrectionSheet {
        anchors.fill: parent
        visible: root.model.editing.id !== undefined
        model: root.model
    }
}
