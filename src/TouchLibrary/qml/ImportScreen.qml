import QtQuick
import Tolva.TolvaUI
import Tolva.RecordFlowUI
import Tolva.TouchLibrary

// "Import recording": the file, where it belongs, what kind of recording it
// is, and for a conversation how many speak; "Import and transcribe" hands
// the request to the host once nothing stops it.
FlowScaffold {
    id: root
    required property ImportModel model

    Item { width: 1; height: 8 }
    FlowTitle { text: "Import recording" }
    Text {
        objectName: "import-file"
        width: parent.width
        text: root.model.fileName + (root.model.source.length > 0 ? " · " + root.model.source : "")
        wrapMode: Text.Wrap
        font: Theme.font(Theme.Subheadline)
        color: Theme.secondaryText
        textFormat: Text.PlainText
    }
    Item { width: 1; height: 16 }
    SectionLabel { text: "Folder"; bottomPadding: 8 }
    Flow {
        width: parent.width
        spacing: 8
        Repeater {
            model: root.model.folders
            delegate: FilterChip {
                required property var modelData
                required property int index
                objectName: "import-folder-" + index
                text: modelData.name
                isSelected: modelData.isChosen
                onClicked: root.model.chooseFolder(index)
            }
        }
    }
    Item { width: 1; height: 16 }
    SectionLabel { visible: root.model.kind.length > 0; text: "Type of recording"; bottomPadding: 8 }
    Flow {
        width: parent.width
        spacing: 8
        visible: root.model.kind.length > 0 && root.model.kind !== "general"
        FilterChip {
            objectName: "import-own-mode"
            text: root.model.ownModeTitle
            isSelected: !root.model.isConversation
            onClicked: root.model.setConversation(false)
        }
        FilterChip {
            objectName: "import-conversation"
            text: "Conversation"
            isSelected: root.model.isConversation
            onClicked: root.model.setConversation(true)
        }
    }
    Flow {
        width: parent.width
        spacing: 8
        visible: root.model.kind === "general"
        Repeater {
            // Conversation, meeting, lecture, by RecordingMode's values.
            model: [{title: "Conversation", mode: 3}, {title: "Meeting", mode: 1}, {title: "Lecture", mode: 2}]
            delegate: FilterChip {
                required property var modelData
                objectName: "import-mode-" + modelData.title.toLowerCase()
                text: modelData.title
                isSelected: root.model.plainMode === modelData.mode
                onClicked: root.model.setPlainMode(modelData.mode)
            }
        }
    }
    Item { width: 1; height: 12 }
    Flow {
        width: parent.width
        spacing: 8
        visible: root.model.kind === "patient" && !root.model.isConversation
        Repeater {
            model: ["Individual", "Couple", "Family"]
            delegate: FilterChip {
                required property string modelData
                required property int index
                objectName: "import-session-type-" + index
                text: modelData
                isSelected: root.model.sessionType === index
                onClicked: root.model.setSessionType(index)
            }
        }
    }
    Row {
        visible: root.model.isConversation || (root.model.kind === "general" && root.model.plainMode === 3)
        spacing: 12
        Text { anchors.verticalCenter: parent.verticalCenter; text: "People speaking"; font: Theme.font(Theme.Body); color: Theme.text }
        CountStepper {
            objectName: "import-speakers"
            value: root.model.speakers
            lower: 1
            upper: 12
            fewerLabel: "Fewer"
            moreLabel: "More"
            onStepped: (newValue) => root.model.setSpeakers(newValue)
        }
    }
    Row {
        visible: root.model.asksPatients
        spacing: 12
        Text { anchors.verticalCenter: parent.verticalCenter; text: "Will patients be discussed?"; font: Theme.font(Theme.Body); color: Theme.text }
        Toggle {
            objectName: "import-patients"
            checked: root.model.discussesPatients
            onToggled: root.model.setDiscussesPatients(checked)
        }
    }
    Item { width: 1; height: 16 }
    Text {
        objectName: "import-problem"
        visible: text.length > 0
        width: parent.width
        text: root.model.problem
        wrapMode: Text.Wrap
        font: Theme.font(Theme.Footnote)
        color: Theme.danger
        textFormat: Text.PlainText
    }

    bar: FlowBottomBar {
        PrimaryButton {
            objectName: "import-confirm"
            width: Math.min(parent.width, 640)
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Import and transcribe"
            opacity: root.model.problem.length > 0 ? 0.45 : 1
            onClicked: root.model.confirm()
        }
    }
}
