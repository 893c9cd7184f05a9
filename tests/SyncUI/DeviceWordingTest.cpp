#include "SyncUI/DeviceWording.hpp"
#include "SyncUI/TurnOnWording.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::SyncUI;

namespace {

TEST(DeviceWording, EachKindNamesItselfAndTheComputerSaysThisComputer) {
  struct Case {
    std::string (*wording)(DeviceKind);
    const char* computer;
    const char* iPad;
  };
  const Case cases[] = {
      {thisDeviceText, "this computer", "this iPad"},
      {needsKeyText, "This computer needs your key", "This iPad needs your key"},
      {foundOnThisDeviceText, "Found on this computer", "Found on this iPad"},
      {startEmptyText, "Start empty on this computer, without sync", "Start empty on this iPad, without sync"},
      {useWithoutSyncText, "Use this computer without sync", "Use this iPad without sync"},
      {bringLibraryHereText,
       "This Apple Account already syncs Tolva from another device. Bring the library to this computer?",
       "This Apple Account already syncs Tolva from another device. Bring the library to this iPad?"},
      {withoutKeyText,
       "Without the key, nobody can open the library, and that includes Apple and Pellamy. You can still use Tolva "
       "on this computer without sync.",
       "Without the key, nobody can open the library, and that includes Apple and Pellamy. You can still use Tolva "
       "on this iPad without sync."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.wording(DeviceKind::mac), c.computer);
    EXPECT_EQ(c.wording(DeviceKind::iPad), c.iPad);
  }
  EXPECT_EQ(thisDeviceText(DeviceKind::iPhone), "this iPhone");
}

TEST(DeviceWording, PatientFilesShareOneTextForPhoneAndTablet) {
  EXPECT_EQ(patientFilesSyncText(DeviceKind::iPhone), patientFilesSyncText(DeviceKind::iPad));
  EXPECT_EQ(patientFilesSyncText(DeviceKind::iPhone),
            "Patient files sync too. Like everything else, they are encrypted on this device before they are stored "
            "in your iCloud.");
  EXPECT_NE(patientFilesSyncText(DeviceKind::mac), patientFilesSyncText(DeviceKind::iPad));
}

TEST(DeviceWording, OptionalArgumentsChooseTheLongerSentence) {
  EXPECT_EQ(changedOnTwoDevicesText("Intake", "Studio", DeviceKind::iPhone),
            "“Intake” was corrected on this iPhone and on Studio while apart.");
  EXPECT_EQ(changedOnTwoDevicesText("Intake", std::nullopt, DeviceKind::iPhone),
            "“Intake” was corrected on this iPhone and on another device while apart.");
  EXPECT_EQ(fullBackupEstimateText("3.1 GB", std::nullopt, DeviceKind::mac),
            "A full backup. About 3.1 GB of your iCloud storage for what is on this computer now.");
  EXPECT_EQ(fullBackupEstimateText("3.1 GB", "50 GB", DeviceKind::mac),
            "A full backup. About 3.1 GB of your iCloud storage for what is on this computer now; you have 50 GB "
            "free.");
}

TEST(TurnOnWording, ContentDetailsFollowWhatTheEstimateKnows) {
  EXPECT_EQ(recordingsAndTranscriptsDetail(std::nullopt, DeviceKind::mac, "en_US"),
            "A full backup of your recordings and transcripts.");
  EXPECT_EQ(transcriptsOnlyDetail(std::nullopt, "en_US"),
            "The sound stays on the device that recorded it and is not backed up.");
  SyncSizeEstimate estimate{3'100'000'000, 4'000'000, std::nullopt};
  EXPECT_EQ(recordingsAndTranscriptsDetail(estimate, DeviceKind::mac, "en_US"),
            "A full backup. About 3.1 GB of your iCloud storage for what is on this computer now.");
  EXPECT_EQ(transcriptsOnlyDetail(estimate, "en_US"),
            "About 4 MB. The sound stays on the device that recorded it and is not backed up.");
  estimate.iCloudFreeBytes = 48'000'000'000;
  EXPECT_EQ(recordingsAndTranscriptsDetail(estimate, DeviceKind::iPhone, "en_US"),
            "A full backup. About 3.1 GB of your iCloud storage for what is on this iPhone now; you have 48 GB free.");
}

TEST(TurnOnWording, LibrarySizeUsesFoldersFromTwoOn) {
  EXPECT_EQ(librarySizeText({23, 0, {}, {}, true}), "23 recordings");
  EXPECT_EQ(librarySizeText({23, 1, {}, {}, true}), "23 recordings");
  EXPECT_EQ(librarySizeText({23, 2, {}, {}, true}), "23 in 2 folders");
}

TEST(TurnOnWording, KeyProblemTexts) {
  using Problem = RecoveryKeyEntry::Problem;
  using Kind = RecoveryKeyRejection::Kind;
  const std::string general = "That did not work. Try again in a moment.";
  struct Case {
    KeyProblem problem;
    std::string text;
  };
  const Case cases[] = {
      {Problem{Problem::Kind::wrongLength, 20, 0, {}}, "A recovery key has 32 letters and digits, and this has 20."},
      {Problem{Problem::Kind::notInAnyKey, 0, 1, "O"},
       "Character 1, “O”, is not in any recovery key. Keys have no 0, 1, I or O; check that character against the "
       "key you saved."},
      {RecoveryKeyRejection(Kind::failed, SyncFailure::noConnection),
       "There is no network connection. Try again when there is one."},
      {RecoveryKeyRejection(Kind::failed, SyncFailure::iCloudUnavailable),
       "iCloud is not available. Check that you are signed in to iCloud and that iCloud is on for Tolva, then try "
       "again."},
      {RecoveryKeyRejection(Kind::failed, SyncFailure::cancelled), general},
      {RecoveryKeyRejection(Kind::failed, SyncFailure::failed), general},
      {RecoveryKeyRejection(Kind::mistyped),
       "This key has a typing mistake somewhere. Check it against the key you saved."},
      {RecoveryKeyRejection(Kind::notThisLibrary),
       "This is a recovery key, but not the key of the library in iCloud. Check that it is the latest one you "
       "saved."},
  };
  for (const auto& c : cases) EXPECT_EQ(keyProblemText(c.problem), c.text);
}

}  // namespace
