import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LanguagesUI

// Which devices can transcribe: what a device needs, how this one measures
// up with its own figures, and what the owner's other devices can do.
Rectangle {
    id: root
    required property TranscribingDevicesModel model
    property QtObject sample
    color: Theme.background

    component Standing: ColumnLayout {
        property string title
        property string detail
        property bool caution
        x: 16
        width: parent.width - 32
        spacing: 2
        Item { implicitHeight: 8 }
        Text { Layout.fillWidth: true; text: parent.title; font: Theme.font(Theme.Body); color: Theme.text; textFormat: Text.PlainText }
        Text {
            Layout.fillWidth: true
            text: parent.detail
            font: Theme.font(Theme.Footnote)
            color: parent.caution ? Theme.cautionText : Theme.secondaryText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Item { implicitHeight: 8 }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        ColumnLayout {
            id: column
            x: Math.max(20, (root.width - width) / 2)
            y: 24
            width: Math.min(root.width - 40, 640)
            spacing: 14

            AbstractButton {
                objectName: "done"
                Layout.alignment: Qt.AlignRight
                visible: root.model.showsDone
                implicitHeight: 44
                implicitWidth: doneLabel.implicitWidth + 16
                contentItem: Text {
                    id: doneLabel
                    text: LanguagesText.text("Done")
                    font: Theme.font(Theme.Body, Font.DemiBold)
                    color: Theme.accent
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: root.model.done()
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 2
                text: LanguagesText.text("Which devices can transcribe")
                font: Theme.font(Theme.Title2, Font.Bold)
                color: Theme.text
                Accessible.role: Accessible.Heading
            }
            Text {
                Layout.fillWidth: true
                text: root.model.explanation
                font: Theme.font(Theme.Subheadline)
                color: Theme.secondaryText
                wrapMode: Text.Wrap
            }
            Card {
                Layout.fillWidth: true
                Repeater {
                    model: root.model.requirements
                    Column {
                        id: requirement
                        required property string modelData
                        required property int index
                        width: parent.width
                        CardDivider { width: parent.width; visible: requirement.index > 0 }
                        RowLayout {
                            x: 16
                            width: parent.width - 32
                            height: Math.max(44, label.implicitHeight + 24)
                            spacing: 12
                            Symbol {
                                Layout.preferredWidth: 28
                                systemName: ["info.circle", "waveform", "checkmark.circle"][requirement.index]
                                color: Theme.accent
                                size: 20
                            }
                            Text {
                                id: label
                                objectName: "requirement_" + requirement.index
                                Layout.fillWidth: true
                                text: requirement.modelData
                                font: Theme.font(Theme.Body)
                                color: Theme.text
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
            }
            SectionLabel { Layout.fillWidth: true; Layout.topMargin: 4; text: root.model.thisDeviceHeading }
            Card {
                Layout.fillWidth: true
                Standing {
                    objectName: "this-device-standing"
                    title: root.model.tierText
                    detail: root.model.standingText
                    caution: root.model.standingIsCaution
                    Accessible.name: title + ". " + detail
                }
                CardDivider { width: parent.width; visible: root.model.recheck !== null }
                Loader {
                    width: parent.width
                    active: root.model.recheck !== null
                    sourceComponent: SpeedRecheckRow { recheck: root.model.recheck }
                }
            }
            SectionLabel {
                objectName: "otherDevicesHeading"
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: root.model.otherDevices.length > 0
                text: LanguagesText.text("Your other devices")
            }
            Card {
                Layout.fillWidth: true
                visible: root.model.otherDevices.length > 0
                Repeater {
                    model: root.model.otherDevices
                    Column {
                        id: device
                        required property var modelData
                        required property int index
                        width: parent.width
                        CardDivider { width: parent.width; visible: device.index > 0 }
                        Standing {
                            objectName: "otherDevice_" + device.index
                            title: device.modelData.name
                            detail: device.modelData.tier
                            caution: device.modelData.isCaution
                            Accessible.name: title + ". " + detail
                        }
                    }
                }
            }
            Text {
                Layout.fillWidth: true
                text: root.model.closingNote
                font: Theme.font(Theme.Footnote)
                color: Theme.secondaryText
                wrapMode: Text.Wrap
            }
        }
    }
}
