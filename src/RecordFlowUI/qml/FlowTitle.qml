import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI

// The screen's heading: bold, leading, wrapping.
Text {
    width: parent ? parent.width : implicitWidth
    font.pixelSize: 28
    font.bold: true
    color: Theme.text
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    Accessible.role: Accessible.Heading
}
