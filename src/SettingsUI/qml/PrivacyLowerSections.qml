import QtQuick
import QtQuick.Layouts
import Tolva.TolvaUI
import Tolva.SettingsUI

// The settings home screen from the documents down to the diagnostics
// report: what the user can read, record, pass on or report.
ColumnLayout {
    id: root
    required property PrivacyModel model
    readonly property var rows: model.rows
    spacing: 0

    SettingsSection {
        objectName: "documents"
        title: root.rows.documentsTitle
        ActionRow {
            objectName: "activity-log"
            visible: root.rows.showsActivityLog
            title: TolvaUIStrings.text("Activity log")
            onClicked: root.model.open("activity-log")
        }
        CardDivider { visible: root.rows.dividerBeforeAcknowledgements; width: parent.width }
        ActionRow {
            objectName: "acknowledgements"
            visible: root.rows.showsAcknowledgements
            title: TolvaUIStrings.text("Acknowledgements")
            onClicked: root.model.open("acknowledgements")
        }
        CardDivider { visible: root.rows.showsPrivacyPolicy; width: parent.width }
        LeavingArrowRow {
            objectName: "privacy-policy"
            visible: root.rows.showsPrivacyPolicy
            title: TolvaUIStrings.text("Privacy policy")
            onClicked: root.model.open("privacy-policy")
        }
        CardDivider { visible: root.rows.showsTerms; width: parent.width }
        LeavingArrowRow {
            objectName: "terms"
            visible: root.rows.showsTerms
            title: TolvaUIStrings.text("Terms of use")
            onClicked: root.model.open("terms")
        }
    }

    Footnote {
        objectName: "legalFootnote"
        visible: root.rows.showsKeeping
        Layout.fillWidth: true
        Layout.topMargin: -6
        Layout.bottomMargin: 14
        text: TolvaUIStrings.text("This app is a tool and does not give legal advice. Its retention periods do not replace consulting a lawyer or your professional body.")
    }

    SettingsSection {
        title: TolvaUIStrings.text("Your voice")
        ActionRow {
            objectName: "voice-sample"
            title: root.model.voiceTitle
            subtitle: root.model.voiceSubtitle
            trailingText: root.model.voiceTrailing
            onClicked: root.model.open("voice-sample")
        }
    }

    ColumnLayout {
        objectName: "about-icloud"
        visible: root.rows.showsAboutICloud
        Layout.fillWidth: true
        Layout.bottomMargin: 14
        spacing: 6
        Accessible.name: TolvaUIStrings.text("iCloud sync and your library") + " " + root.model.aboutICloud
        SectionLabel { Layout.fillWidth: true; text: TolvaUIStrings.text("iCloud sync and your library") }
        Footnote { Layout.fillWidth: true; text: root.model.aboutICloud }
    }

    SettingsSection {
        objectName: "helps"
        visible: root.rows.showsHelps
        title: TolvaUIStrings.text("If Tolva helps you")
        ActionRow {
            objectName: "share"
            visible: root.rows.showsShare
            title: TolvaUIStrings.text("Tell a colleague about Tolva")
            trailingSymbol: "square.and.arrow.up"
            onClicked: root.model.sharePage()
        }
        CardDivider { visible: root.rows.dividerBeforeRate; width: parent.width }
        LeavingArrowRow {
            objectName: "rate"
            visible: root.rows.showsRate
            title: TolvaUIStrings.text("Rate Tolva on the App Store")
            onClicked: root.model.open("rate")
        }
    }

    SettingsSection {
        visible: root.rows.showsDiagnostics
        title: TolvaUIStrings.text("If something does not work")
        ActionRow {
            objectName: "diagnostics"
            title: TolvaUIStrings.text("Diagnostics report")
            subtitle: TolvaUIStrings.text("Sent only when you choose to, after you have seen it")
            onClicked: root.model.open("diagnostics")
        }
    }
}
