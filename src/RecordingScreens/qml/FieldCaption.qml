import QtQuick
import Tolva.TolvaUI

// The caption that names a field or a group of fields of the form.
Text {
    font.pixelSize: 12
    font.weight: Font.DemiBold
    color: Theme.secondaryText
    textFormat: Text.PlainText
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
