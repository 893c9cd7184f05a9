import QtQuick
import Tolva.TolvaUI
import Tolva.LanguagesUI

// The languages screen once its model is made; the background until then.
Rectangle {
    id: root
    property QtObject model
    color: Theme.background
    Loader {
        anchors.fill: parent
        active: root.model !== null
        sourceComponent: LanguagesScreen { model: root.model }
    }
}
