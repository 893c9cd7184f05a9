import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI
import Tolva.KeysUI

// Reading a code from another device: by camera when there is one, else from
// a picture of it, and always from pasted text. Scanned codes go to `found`;
// the pasted text is handed on untrimmed by `useTyped`.
SettingsScreen {
    id: root
    property bool backIsCancel: false
    property string stepLabel
    property string title
    property string pasteTitle
    property string instructions
    property string pasteInstructions
    // None: pasting only.
    property CodeScanner scanner: null
    property string typedCode
    property string failureText
    property bool canUse: false
    property alias extra: extraSlot.data
    signal back()
    signal found(string code)
    signal typedCodeEdited(string code)
    signal useTyped()
    readonly property bool hasCamera: root.scanner !== null && root.scanner.hasCamera

    HeadButton {
        objectName: "scanCodeHead"
        isBack: !root.backIsCancel
        onClicked: root.back()
    }
    Text {
        objectName: "scanCodeStep"
        text: root.stepLabel
        font: Theme.font(Theme.Subheadline)
        color: Theme.secondaryText
    }
    ScreenTitle {
        objectName: "scanCodeTitle"
        Layout.fillWidth: true
        text: root.hasCamera ? root.title : root.pasteTitle
    }
    Loader {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(root.width - 40, 440)
        Layout.preferredHeight: Layout.preferredWidth
        active: root.hasCamera
        visible: active
        sourceComponent: CodeCameraView { scanner: root.scanner }
    }
    Paragraph {
        objectName: "scanCodeInstructions"
        Layout.fillWidth: true
        isSecondary: true
        text: root.hasCamera ? root.instructions : root.pasteInstructions
    }
    ProblemLine {
        objectName: "scanCodeProblem"
        Layout.fillWidth: true
        visible: root.failureText.length > 0
        text: root.failureText
    }
    ColumnLayout {
        id: extraSlot
        Layout.fillWidth: true
        visible: children.length > 0
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        SectionLabel {
            objectName: "pasteLabel"
            text: TolvaUIStrings.text(root.hasCamera ? "Or paste the code's text" : "The code's text")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            TextField {
                id: field
                objectName: "pasteField"
                Layout.fillWidth: true
                Layout.minimumHeight: 44
                visible: !root.rendersFlat
                text: root.typedCode
                placeholderText: "TOLVA-…"
                placeholderTextColor: Theme.outline
                font.family: "monospace"
                font.pixelSize: Theme.font(Theme.Body).pixelSize
                color: Theme.text
                leftPadding: 14
                rightPadding: 14
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                Accessible.name: TolvaUIStrings.text("The code's text")
                background: Rectangle {
                    radius: 12
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.outline
                }
                onTextEdited: root.typedCodeEdited(text)
                // Return asks even while "Use" is disabled; the model decides.
                onAccepted: root.useTyped()
            }
            Text {
                Layout.fillWidth: true
                Layout.minimumHeight: 44
                visible: root.rendersFlat
                leftPadding: 14
                verticalAlignment: Text.AlignVCenter
                text: root.typedCode.length > 0 ? root.typedCode : "TOLVA-…"
                color: root.typedCode.length > 0 ? Theme.text : Theme.outline
                font.family: "monospace"
                font.pixelSize: Theme.font(Theme.Body).pixelSize
                textFormat: Text.PlainText
            }
            CardButton {
                objectName: "useCode"
                enabled: root.canUse
                opacity: SettingsKit.dimmedOpacity(enabled)
                implicitHeight: useLabel.implicitHeight
                implicitWidth: useLabel.implicitWidth
                contentItem: CardButtonLabel { id: useLabel; title: TolvaUIStrings.text("Use") }
                onClicked: root.useTyped()
            }
        }
        // Without a camera a code can come from a picture of it.
        CardButton {
            objectName: "choosePicture"
            Layout.fillWidth: true
            visible: root.scanner !== null && !root.hasCamera
            implicitHeight: pictureLabel.implicitHeight
            contentItem: CardButtonLabel { id: pictureLabel; title: TolvaUIStrings.text("Read the code from a picture") }
            onClicked: pictureDialog.open()
        }
        ProblemLine {
            objectName: "pictureHadNoCode"
            Layout.fillWidth: true
            visible: root.scanner !== null && root.scanner.pictureHadNoCode
            text: TolvaUIStrings.text("There is no code in that picture.")
        }
    }

    FileDialog {
        id: pictureDialog
        nameFilters: [TolvaUIStrings.text("Pictures") + " (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"]
        onAccepted: root.scanner.readPicture(selectedFile)
    }
    Connections {
        target: root.scanner
        function onCodeFound(code) { root.found(code) }
    }
}
