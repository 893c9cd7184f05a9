import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SetupUI
import Tolva.SettingsUI

// Back (where the model allows it) and the step position, or the brand label
// where no position is shown.
RowLayout {
    id: root
    required property SetupModel model
    spacing: 12

    Item { implicitHeight: 44; implicitWidth: 0 }
    AbstractButton {
        objectName: "setup-back"
        visible: root.model.canGoBack
        implicitHeight: 44
        implicitWidth: backRow.implicitWidth
        Accessible.name: TolvaUIStrings.text("Back")
        onClicked: root.model.goBack()
        contentItem: Row {
            id: backRow
            spacing: 6
            Symbol { anchors.verticalCenter: parent.verticalCenter; systemName: "chevron.backward"; color: Theme.accent; size: 15 }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: TolvaUIStrings.text("Back")
                font: Theme.font(Theme.Body)
                color: Theme.accent
            }
        }
    }
    Item { Layout.fillWidth: true; visible: root.model.canGoBack }
    Text {
        objectName: "setup-position"
        visible: root.model.positionText.length > 0
        text: root.model.positionText
        font: Theme.font(Theme.Subheadline)
        color: Theme.secondaryText
    }
    Row {
        objectName: "setup-brand"
        visible: root.model.positionText.length === 0
        spacing: 7
        TolvaMark {
            anchors.verticalCenter: parent.verticalCenter
            height: 22
            width: 22
            first: Theme.accent
            second: Theme.markAmber
            drawn: 1
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Tolva"
            font: Theme.font(Theme.Headline)
            color: Theme.accent
        }
    }
    Item { Layout.fillWidth: true; visible: !root.model.canGoBack }
}
