import QtQuick
import Tolva.TolvaUI

// Patient files sync too, encrypted on the device first.
Note {
    objectName: "patientFilesNote"
    tone: ControlLooks.Calm
    systemImage: "person.crop.circle.badge.checkmark"
}
