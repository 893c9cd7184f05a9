import QtQuick
import Tolva.TolvaUI

// The soft tinted backdrop at the top of the settings and setup screens.
Item {
    Accessible.ignored: true
    Rectangle {
        width: parent.width
        height: 380
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.accentFill }
            GradientStop { position: 0.45; color: Qt.rgba(Theme.accentFill.r, Theme.accentFill.g, Theme.accentFill.b, 0.45) }
            GradientStop { position: 1; color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0) }
        }
    }
}
