import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// A short centred note at the top of a step's bar.
Text {
    Layout.fillWidth: true
    Layout.bottomMargin: 8
    font: Theme.font(Theme.Footnote)
    color: Theme.secondaryText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
}
