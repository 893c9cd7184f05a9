import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// A step laid out by KeptOffTheFold with sample parts, for the gallery and
// the screen tests. `folded` stands for a device folded partway.
Item {
    id: root
    property bool folded: false
    Environment.isFoldedPartway: root.folded

    KeptOffTheFold {
        objectName: "keptOffTheFold"
        anchors.fill: parent
        held: ColumnLayout {
            objectName: "sampleHeld"
            spacing: 8
            ScreenTitle { Layout.fillWidth: true; text: "Write down the recovery key" }
            Paragraph { Layout.fillWidth: true; text: "Keep it where you keep other important papers." }
        }
        rest: Card {
            objectName: "sampleRest"
            RadioRow { title: "Printed"; detail: "A sheet of paper in a safe place."; isSelected: true; tint: Theme.accent }
            CardDivider { width: parent.width }
            RadioRow { title: "Written down"; detail: "In your own hand."; tint: Theme.accent }
        }
        bar: StepBar {
            objectName: "sampleBar"
            TextButton { Layout.fillWidth: true; text: "Continue"; color: Theme.accent }
        }
    }
}
