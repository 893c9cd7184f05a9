import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.LibraryUI

// The choices for the whole batch: folder, kind of therapy, whether patients
// are discussed in its meetings, and how recordings are named and dated.
ColumnLayout {
    id: settings
    required property BatchImportModel model
    spacing: 10

    component Labelled: RowLayout {
        property alias label: caption.text
        spacing: 10
        Text { id: caption; font: Theme.font(Theme.Body); color: Theme.text }
    }

    Labelled {
        label: settings.model.text("Folder")
        BatchPicker {
            objectName: "batch-folder"
            Layout.preferredWidth: 240
            titles: settings.model.folderNames
            chosenIndex: settings.model.folderIndex
            onChosen: (i) => settings.model.chooseFolder(i)
        }
    }
    Labelled {
        visible: settings.model.asksSessionType
        label: settings.model.text("Kind of therapy")
        BatchPicker {
            objectName: "batch-session-type"
            Layout.preferredWidth: 180
            titles: settings.model.sessionTypeTitles
            chosenIndex: settings.model.sessionTypeIndex
            onChosen: (i) => settings.model.chooseSessionType(i)
        }
    }
    ColumnLayout {
        visible: settings.model.asksAboutPatients
        spacing: 4
        Labelled {
            label: settings.model.text("Are patients discussed in these meetings?")
            BatchPicker {
                objectName: "batch-discusses-patients"
                Layout.preferredWidth: 120
                titles: [settings.model.text("No"), settings.model.text("Yes")]
                chosenIndex: settings.model.discussesPatients ? 1 : 0
                onChosen: (i) => settings.model.setDiscussesPatients(i === 1)
            }
        }
        Text {
            text: settings.model.text("If so, the meetings are kept under the same rules as a patient's sessions.")
            font: Theme.font(Theme.Footnote)
            color: Theme.secondaryText
        }
    }
    Switch {
        objectName: "batch-names-after-file"
        text: settings.model.text("Name each recording after its file")
        checked: settings.model.namesAfterFile
        onToggled: {
            settings.model.setNamesAfterFile(checked)
            checked = Qt.binding(() => settings.model.namesAfterFile)
        }
    }
    Switch {
        objectName: "batch-uses-file-date"
        text: settings.model.text("Use the file's date")
        checked: settings.model.usesFileDate
        onToggled: {
            settings.model.setUsesFileDate(checked)
            checked = Qt.binding(() => settings.model.usesFileDate)
        }
    }
}
