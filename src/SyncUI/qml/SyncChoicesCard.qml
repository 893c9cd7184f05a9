import QtQuick
import Tolva.TolvaUI
import Tolva.SyncUI

// What is synced: content, sound over mobile data (only with sound), sound
// from other devices, and the iCloud storage used when it is known.
Card {
    id: root
    required property SyncModel model

    ChoicePair {
        width: root.width
        namePrefix: "syncContent"
        title: TolvaUIStrings.text("What is synced")
        firstText: TolvaUIStrings.text("Recordings and transcripts")
        secondText: TolvaUIStrings.text("Transcripts only")
        firstChosen: root.model.syncsSound
        onChosen: (first) => root.model.setSyncsSound(first)
    }
    CardDivider { width: root.width }
    ChoicePair {
        width: root.width
        visible: root.model.syncsSound
        namePrefix: "syncMobileData"
        title: TolvaUIStrings.text("Send sound over mobile data")
        firstText: TolvaUIStrings.text("On")
        secondText: TolvaUIStrings.text("Off")
        firstChosen: root.model.sendsSoundOverMobileData
        onChosen: (first) => root.model.setSendsSoundOverMobileData(first)
    }
    CardDivider { width: root.width; visible: root.model.syncsSound }
    ChoicePair {
        width: root.width
        namePrefix: "syncSoundFromOthers"
        title: TolvaUIStrings.text("Sound from other devices")
        firstText: TolvaUIStrings.text("When played")
        secondText: TolvaUIStrings.text("Keep all on this device")
        firstChosen: !root.model.keepsAllSound
        onChosen: (first) => root.model.setKeepsAllSound(!first)
    }
    CardDivider { width: root.width; visible: root.model.storageUsedText.length > 0 }
    ValueRow {
        objectName: "syncStorageRow"
        width: root.width
        visible: root.model.storageUsedText.length > 0
        title: TolvaUIStrings.text("iCloud storage used")
        Text {
            objectName: "syncStorageUsed"
            text: root.model.storageUsedText
            font: Theme.font(Theme.Body)
            color: Theme.secondaryText
            textFormat: Text.PlainText
        }
    }
}
