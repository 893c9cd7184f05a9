import QtQuick
import QtQuick.Layouts
import Tolva.SettingsUI

// A short centred note at the top of a step's bar.
Footnote {
    Layout.fillWidth: true
    Layout.bottomMargin: 8
    horizontalAlignment: Text.AlignHCenter
}
