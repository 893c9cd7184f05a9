#include "SettingsUI/PrivacyWording.hpp"

#include "SettingsUI/SyncWording.hpp"

namespace tolva::SettingsUI {

namespace {

bool isMac(DeviceCapacity::DeviceKind kind) { return kind == DeviceCapacity::DeviceKind::mac; }

}  // namespace

std::vector<std::string> PrivacyWording::networkParagraphs() const {
  const bool cloud = reach == TolvaUI::LibraryReach::iCloud;
  std::vector<std::string> sentences{
      cloud ? "The app uses the network to download language packs, for iCloud sync, and to send a diagnostics "
              "report if you ask it to."
            : "The app uses the network to download language packs, and to send a diagnostics report if you ask it "
              "to."};
  if (cloud)
    sentences.emplace_back(isMac(kind) ? "Recordings and transcripts are encrypted on this computer before they go to iCloud."
                                       : "Recordings and transcripts are encrypted on the device before they go to "
                                         "iCloud.");
  else
    sentences.emplace_back(isMac(kind) ? "Recordings and transcripts stay on this computer unless you turn on iCloud sync."
                                       : "Recordings and transcripts stay on the device unless you turn on iCloud sync.");
  return sentences;
}

std::vector<std::string> PrivacyWording::summaryParagraphs() const {
  const std::string place = isMac(kind) ? "this computer" : "this device";
  std::vector<std::string> sentences{"Everything is transcribed on " + place + " and stored here encrypted."};
  if (reach == TolvaUI::LibraryReach::iCloud)
    sentences.push_back("iCloud sync is on, so your recordings and transcripts are encrypted on " + place +
                        " before they are stored in your iCloud, with a key that only your devices hold. Pellamy "
                        "never receives them, and Apple cannot read them.");
  else
    sentences.push_back("Your recordings and transcripts stay on " + place + " unless you turn on iCloud sync.");
  sentences.emplace_back(
      "A diagnostics report is sent only if you send it yourself, and it never includes recordings or transcripts.");
  return sentences;
}

std::vector<std::string> PrivacyWording::backupParagraphs() const {
  if (reach == TolvaUI::LibraryReach::iCloud)
    return {"With iCloud sync on, your library is kept in your iCloud too. If the computer is lost, erased or replaced, "
            "turn on sync on the new one to bring it back, with your recovery key if it is asked for.",
            "If you sync Transcripts only, the sound of your recordings is not in iCloud and would be lost with the "
            "computer."};
  return {"Without iCloud sync nothing is backed up. If the computer is lost, erased or replaced, the recordings and "
          "transcripts on it are gone. Export the transcripts you need to keep."};
}

std::vector<std::string> PrivacyWording::iCloudParagraphs() {
  return {"With iCloud sync, Apple stores your library but cannot read it. Apple can see that it exists, how large it "
          "is and when it changes.",
          "Anyone who has both your recovery key and your Apple Account can read your library.",
          "If you lose every device and the recovery key, and the key is not in your iCloud Keychain, nobody can open "
          "the library again."};
}

std::string PrivacyWording::setupPromise() const {
  return isMac(kind) ? "Everything is transcribed on this computer. Recordings, transcripts and names are stored encrypted "
                       "here, and stay here unless you turn on iCloud sync."
                     : "Everything is transcribed on this phone. Recordings, transcripts and names are stored "
                       "encrypted here, and stay here unless you turn on iCloud sync.";
}

std::string PrivacyWording::offlineSentence() const {
  return isMac(kind) ? "From now on the app works without a network. What you record stays on this computer unless you "
                       "turn on iCloud sync."
                     : "From now on the app works without a network. What you record stays on this phone unless you "
                       "turn on iCloud sync.";
}

std::vector<std::string> PrivacyWording::deletionParagraphs() const {
  std::vector<std::string> sentences{"Every recording and transcript on this computer is deleted for good. This cannot be "
                                     "undone."};
  if (reach == TolvaUI::LibraryReach::iCloud) sentences.push_back(leavingSyncText(kind));
  return sentences;
}

std::string PrivacyWording::shareMessage() {
  return "Tolva transcribes sessions on the computer itself, not on a server, and keeps them encrypted. Free on the App "
         "Store:";
}

}  // namespace tolva::SettingsUI
