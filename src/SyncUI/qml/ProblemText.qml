import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI

// A problem or failure line; hidden while empty.
Text {
    Layout.fillWidth: true
    visible: text.length > 0
    font: Theme.font(Theme.Subheadline)
    color: Theme.danger
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
}
