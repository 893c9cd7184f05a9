import QtQuick
import QtQuick.Controls.Basic
import Tolva.TolvaUI
import Tolva.TouchCorrection

// The voices of one recording: names, speaking time, samples, joins and
// their undo, how many people spoke, and Done.
Rectangle {
    id: root
    required property SpeakersScreenModel model
    color: Theme.background

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 26
        clip: true
        Column {
            id: column
            x: 20
            y: 2
            width: root.width - 40
            spacing: 14

            AbstractButton {
                objectName: "speakers-done"
                anchors.right: parent.right
                height: 44
                text: root.model.text("Done")
                onClicked: root.model.done()
                contentItem: Text {
                    text: parent.text
                    font: Theme.font(Theme.Body, Font.Bold)
                    color: Theme.accent
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: 8
                    rightPadding: 8
                    textFormat: Text.PlainText
                }
            }
            Column {
                width: parent.width
                spacing: 4
                Text {
                    objectName: "speakers-title"
                    width: parent.width
                    text: root.model.title
                    font: Theme.font(Theme.Title2, Font.Bold)
                    color: Theme.text
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Heading
                }
                Text {
                    objectName: "speakers-introduction"
                    width: parent.width
                    text: root.model.introduction
                    font: Theme.font(Theme.Subheadline)
                    color: Theme.secondaryText
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
            Card {
                objectName: "voices-card"
                width: parent.width
                Repeater {
                    model: root.model.voices
                    delegate: VoiceRow {
                        width: column.width
                        screen: root.model
                    }
                }
            }
            Card {
                objectName: "joined-card"
                width: parent.width
                visible: root.model.joined.length > 0
                Repeater {
                    model: root.model.joined
                    delegate: Column {
                        id: joinedRow
                        required property var modelData
                        required property int index
                        width: column.width
                        CardDivider { width: parent.width; visible: joinedRow.index > 0 }
                        Item {
                            width: parent.width
                            height: Math.max(52, joinedTexts.height + 8)
                            Column {
                                id: joinedTexts
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 100
                                spacing: 1
                                Text {
                                    objectName: "joined-label-" + joinedRow.index
                                    width: parent.width
                                    text: joinedRow.modelData.label
                                    font: Theme.font(Theme.Body)
                                    color: Theme.text
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                }
                                Text {
                                    objectName: "joined-with-" + joinedRow.index
                                    width: parent.width
                                    text: joinedRow.modelData.joinedWith
                                    font: Theme.font(Theme.Footnote)
                                    color: Theme.secondaryText
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                }
                            }
                            TextLink {
                                objectName: "undo-join-" + joinedRow.index
                                anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                text: root.model.text("Undo")
                                onClicked: root.model.undoJoin(joinedRow.index)
                            }
                        }
                    }
                }
            }
            Column {
                width: parent.width
                spacing: 10
                Rectangle {
                    width: parent.width
                    height: countRow.height + 20
                    radius: 16
                    color: Theme.fill
                    Row {
                        id: countRow
                        x: 14
                        y: 10
                        spacing: 12
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: column.width - 28 - 12 - stepper.width
                            text: root.model.text("People who spoke")
                            font: Theme.font(Theme.Body, Font.Medium)
                            color: Theme.text
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                        CountStepper {
                            id: stepper
                            objectName: "divide-count"
                            value: root.model.divideCount
                            lower: 1
                            upper: 12
                            fewerLabel: root.model.text("One fewer")
                            moreLabel: root.model.text("One more")
                            buttonGround: Theme.surface
                            onStepped: newValue => root.model.stepDivideCount(newValue)
                        }
                    }
                }
                PrimaryButton {
                    objectName: "divide-again"
                    width: parent.width
                    text: root.model.divideTitle
                    onClicked: root.model.divideAgain()
                }
                TextLink {
                    objectName: "join-speaker"
                    width: parent.width
                    visible: root.model.joinTitle.length > 0
                    text: root.model.joinTitle
                    onClicked: root.model.openJoinForm()
                }
            }
            Note {
                objectName: "speakers-privacy"
                width: parent.width
                tone: ControlLooks.Calm
                systemImage: "lock"
                text: root.model.privacyNote
            }
        }
    }

    JoinConfirmation { anchors.fill: parent; model: root.model; visible: root.model.isConfirmingJoin }
    JoinSpeakersForm { anchors.fill: parent; model: root.model; visible: root.model.isChoosingJoin }
}
