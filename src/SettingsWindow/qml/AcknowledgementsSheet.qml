import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// The credits of the open models and software, each with its notice and
// licence. The rows read left to right in every language.
SheetFrame {
    id: root
    property var credits: []
    signal done()
    sheetName: "acknowledgementsSheet"
    sheetWidth: 560
    sheetHeight: 520

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12
        Text {
            Layout.fillWidth: true
            text: TolvaUIStrings.text("Acknowledgements")
            font: Theme.font(Theme.Title2, Font.Bold)
            color: Theme.text
            textFormat: Text.PlainText
        }
        Paragraph {
            Layout.fillWidth: true
            isSecondary: true
            text: TolvaUIStrings.text("Tolva is built on open models and software. Their authors do not endorse this app. The notices below are shown as their licences ask, in the authors' own words.")
        }
        ListView {
            objectName: "credits"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            model: root.credits
            delegate: ColumnLayout {
                required property var modelData
                required property int index
                objectName: "credit_" + index
                width: ListView.view.width
                spacing: 4
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                Text { Layout.fillWidth: true; Layout.topMargin: 4; text: modelData.name; font: Theme.font(Theme.Headline); color: Theme.text; textFormat: Text.PlainText; horizontalAlignment: Text.AlignLeft }
                Text { Layout.fillWidth: true; text: modelData.role; font: Theme.font(Theme.Body); color: Theme.secondaryText; textFormat: Text.PlainText; horizontalAlignment: Text.AlignLeft }
                Text { Layout.fillWidth: true; text: modelData.notice; font: Theme.font(Theme.Subheadline); color: Theme.text; textFormat: Text.PlainText; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignLeft }
                LinkText { objectName: "licence_" + index; text: modelData.licenceName; link: modelData.licenceLink }
                Repeater {
                    model: modelData.links
                    LinkText {
                        required property string modelData
                        text: modelData
                        link: modelData
                        small: true
                    }
                }
            }
        }
        SheetDoneRow {
            Layout.fillWidth: true
            buttonName: "acknowledgementsDone"
            onDone: root.done()
        }
    }
}
