import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.RecordingScreens

// The type, speakers and language of the recording, the patient of a
// session and, for a meeting, whether patients will be discussed.
GridLayout {
    id: root
    required property RecordingScreenModel model
    readonly property var form: model.form
    columns: 3
    columnSpacing: 12
    rowSpacing: 4

    FieldCaption { text: qsTr("Type") }
    FieldCaption { text: root.form.speakersCaption }
    FieldCaption { text: qsTr("Language") }

    FormPicker {
        objectName: "mode"
        labels: root.form.mode.labels
        index: root.form.mode.index
        Accessible.name: qsTr("Type")
        onChosen: (index) => root.model.chooseMode(index)
    }
    Item {
        implicitWidth: speakers.implicitWidth
        implicitHeight: speakers.implicitHeight
        Text {
            objectName: "speakersText"
            visible: text.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.form.speakersText
            color: Theme.secondaryText
        }
        FormPicker {
            id: speakers
            objectName: "speakers"
            visible: root.form.speakersText.length === 0
            labels: root.form.speakers.labels
            index: root.form.speakers.index
            Accessible.name: root.form.speakersCaption
            onChosen: (index) => root.model.chooseSpeakers(index)
        }
    }
    FormPicker {
        objectName: "language"
        labels: root.form.language.labels
        index: root.form.language.index
        Accessible.name: qsTr("Language")
        onChosen: (index) => root.model.chooseLanguage(index)
    }

    FieldCaption { visible: root.form.showsPatient; Layout.topMargin: 8; text: qsTr("Patient") }
    FieldCaption { visible: root.form.showsPatient; Layout.topMargin: 8; Layout.columnSpan: 2; text: qsTr("Kind of therapy") }
    Text {
        objectName: "noPatients"
        visible: root.form.showsPatient && text.length > 0
        Layout.columnSpan: 3
        text: root.form.noPatients
        color: Theme.cautionText
    }
    FormPicker {
        objectName: "session-patient"
        visible: root.form.showsPatient && root.form.noPatients.length === 0
        labels: root.form.patient.labels
        index: root.form.patient.index
        Accessible.name: qsTr("Patient")
        onChosen: (index) => root.model.choosePatient(index)
    }
    FormPicker {
        objectName: "sessionType"
        visible: root.form.showsPatient && root.form.noPatients.length === 0
        Layout.columnSpan: 2
        labels: root.form.sessionType.labels
        index: root.form.sessionType.index
        Accessible.name: qsTr("Kind of therapy")
        onChosen: (index) => root.model.chooseSessionType(index)
    }

    FieldCaption { visible: root.form.asksAboutPatients; Layout.topMargin: 8; Layout.columnSpan: 3; text: qsTr("Will patients be discussed?") }
    FormPicker {
        objectName: "meeting-discusses-patients"
        visible: root.form.asksAboutPatients
        labels: root.form.discussesPatients.labels
        index: root.form.discussesPatients.index
        Accessible.name: qsTr("Will patients be discussed?")
        onChosen: (index) => root.model.chooseDiscussesPatients(index)
    }
    Text {
        visible: root.form.asksAboutPatients
        Layout.columnSpan: 2
        Layout.fillWidth: true
        text: qsTr("If so, the meeting is kept under the same rules as a patient's sessions.")
        font.pixelSize: 13
        color: Theme.secondaryText
        wrapMode: Text.Wrap
    }
}
