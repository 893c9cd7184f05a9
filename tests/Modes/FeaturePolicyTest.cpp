#include "Modes/FeaturePolicy.hpp"

#include <gtest/gtest.h>

using namespace tolva::Modes;
using namespace tolva::TolvaCore;

TEST(FeaturePolicyTest, EachUseHasItsFixedPolicy) {
  using enum RecordingMode;
  // clang-format off
  //                                           general                      therapy
  const FeaturePolicy general = FeaturePolicy::of(AppUse::general);
  const FeaturePolicy therapy = FeaturePolicy::of(AppUse::therapy);
  EXPECT_EQ(general.use,                        AppUse::general);   EXPECT_EQ(therapy.use, AppUse::therapy);
  EXPECT_FALSE(general.offersPatientFolders);                       EXPECT_TRUE(therapy.offersPatientFolders);
  EXPECT_FALSE(general.showsApproval);                              EXPECT_TRUE(therapy.showsApproval);
  EXPECT_FALSE(general.appliesRetention);                           EXPECT_TRUE(therapy.appliesRetention);
  EXPECT_FALSE(general.showsActivityLog);                           EXPECT_TRUE(therapy.showsActivityLog);
  EXPECT_FALSE(general.asksClinicalMaterial);                       EXPECT_TRUE(therapy.asksClinicalMaterial);
  EXPECT_FALSE(general.enrolsVoiceInSetup);                         EXPECT_TRUE(therapy.enrolsVoiceInSetup);
  EXPECT_EQ(general.recordingModes, (std::vector{conversation, meeting, lecture}));
  EXPECT_EQ(therapy.recordingModes, (std::vector{session, conversation, meeting, lecture}));
  EXPECT_EQ(general.newFolderKinds, (std::vector{FolderKind::general}));
  EXPECT_EQ(therapy.newFolderKinds,
            (std::vector{FolderKind::patient, FolderKind::group, FolderKind::course, FolderKind::general}));
  EXPECT_TRUE(general.filesInRecordingsByDefault);                  EXPECT_FALSE(therapy.filesInRecordingsByDefault);
  EXPECT_FALSE(general.usesTherapyWording);                         EXPECT_TRUE(therapy.usesTherapyWording);
  // clang-format on
  EXPECT_NE(general, therapy);
  EXPECT_EQ(FeaturePolicy::of(AppUse::therapy), therapy);
}

TEST(FeaturePolicyTest, AppUseIsStoredAsItsRawText) {
  EXPECT_EQ(allCases<AppUse>(), (std::array{AppUse::general, AppUse::therapy}));
  for (const auto use : allCases<AppUse>()) EXPECT_EQ(decode<AppUse>(encode(use)), use);
  EXPECT_EQ(encode(AppUse::therapy), Json("therapy"));
  EXPECT_EQ(fromRawValue<AppUse>("general"), AppUse::general);
  for (const char* text : {"Therapy", "THERAPY", "", "clinical"}) {
    EXPECT_FALSE(fromRawValue<AppUse>(text)) << text;
    EXPECT_THROW(decode<AppUse>(Json(text)), DecodingError) << text;
  }
  EXPECT_THROW(decode<AppUse>(Json(1)), DecodingError);
}
