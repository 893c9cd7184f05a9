import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.TranscriptView

// Asks for the number of speakers to divide a recording's voices into again.
Rectangle {
    id: root
    // The sample or the application: an object with `speakerCount`.
    required property QtObject sample
    readonly property SpeakerCountModel model: sample.speakerCount
    signal closed()
    implicitWidth: 420
    implicitHeight: column.implicitHeight + 48
    color: Theme.background
    focus: true
    Keys.onEscapePressed: root.model.cancel()
    Keys.onReturnPressed: root.model.divideAgain()

    ColumnLayout {
        id: column
        x: 24; y: 24
        width: root.width - 48
        spacing: 16
        Text {
            text: qsTr("Change the number of speakers")
            font: Theme.font(Theme.Title3, Font.DemiBold)
            color: Theme.text
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Tolva divides the speakers again into the number you give. The words stay as they are, with your corrections; speaker names are set again.")
            color: Theme.secondaryText
        }
        RowLayout {
            spacing: 12
            Text {
                objectName: "speaker-count"
                text: qsTr("Speakers: %1").arg(root.model.count)
                color: Theme.text
            }
            CountStepper {
                value: root.model.count
                lower: root.model.minimum
                upper: root.model.maximum
                fewerLabel: qsTr("Fewer speakers")
                moreLabel: qsTr("More speakers")
                onStepped: value => root.model.count = value
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            SecondaryButton { objectName: "cancel"; text: qsTr("Cancel"); onClicked: root.model.cancel() }
            PrimaryButton { objectName: "divide-again"; text: qsTr("Divide Again"); onClicked: root.model.divideAgain() }
        }
    }
    Connections {
        target: root.model
        function onClosed() { root.closed() }
    }
}
