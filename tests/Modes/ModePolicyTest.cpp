#include "Modes/ModePolicy.hpp"

#include <gtest/gtest.h>

using namespace tolva::Modes;
using namespace tolva::TolvaCore;

TEST(ModePolicyTest, EachModeHasItsFixedPolicy) {
  using enum RecordingMode;
  using L = SpeakerLabeling;
  using P = PlacementAdvice;
  using T = TranscriptLayout;
  using K = Marker::Kind;
  struct Row {
    RecordingMode mode;
    FolderKind folderKind;
    SpeakerLabeling labeling;
    bool matchesOwner, usesPerSpeakerGain, reducesToTwoGroups;
    TranscriptLayout layout;
    PlacementAdvice placement;
    std::vector<Marker::Kind> markerKinds;
  };
  // clang-format off
  const Row table[] = {
      {session,      FolderKind::patient, L::ownerAndOthers,      true,  true,  false, T::speakerTurns, P::nearQuieterSpeaker, {K::moment}},
      {meeting,      FolderKind::group,   L::numbered,            false, true,  false, T::speakerTurns, P::centreOfTable,      {K::moment}},
      {lecture,      FolderKind::course,  L::lecturerAndAudience, false, false, true,  T::prose,        P::nearLecturer,       {K::chapter, K::audienceQuestion}},
      {conversation, FolderKind::general, L::numbered,            true,  true,  false, T::speakerTurns, P::centreOfTable,      {K::moment}},
  };
  // clang-format on
  for (const auto& row : table) {
    const auto policy = ModePolicy::of(row.mode);
    SCOPED_TRACE(std::string(rawValue(row.mode)));
    EXPECT_EQ(policy.mode, row.mode);
    EXPECT_EQ(policy.folderKind, row.folderKind);
    EXPECT_EQ(policy.labeling, row.labeling);
    EXPECT_EQ(policy.matchesOwner, row.matchesOwner);
    EXPECT_EQ(policy.usesPerSpeakerGain, row.usesPerSpeakerGain);
    EXPECT_EQ(policy.reducesToTwoGroups, row.reducesToTwoGroups);
    EXPECT_EQ(policy.layout, row.layout);
    EXPECT_EQ(policy.placement, row.placement);
    EXPECT_EQ(policy.markerKinds, row.markerKinds);
  }
  EXPECT_NE(ModePolicy::of(meeting), ModePolicy::of(conversation));  // they differ only in matchesOwner
}

TEST(ModePolicyTest, LabelingAndPlacementAreStoredAsTheirRawTexts) {
  EXPECT_EQ(encode(SpeakerLabeling::lecturerAndAudience), Json("lecturerAndAudience"));
  EXPECT_EQ(decode<SpeakerLabeling>(Json("ownerAndOthers")), SpeakerLabeling::ownerAndOthers);
  EXPECT_EQ(fromRawValue<SpeakerLabeling>("numbered"), SpeakerLabeling::numbered);
  EXPECT_EQ(encode(PlacementAdvice::nearQuieterSpeaker), Json("nearQuieterSpeaker"));
  EXPECT_EQ(decode<PlacementAdvice>(Json("centreOfTable")), PlacementAdvice::centreOfTable);
  EXPECT_EQ(fromRawValue<PlacementAdvice>("nearLecturer"), PlacementAdvice::nearLecturer);
  EXPECT_FALSE(fromRawValue<PlacementAdvice>("centerOfTable"));
  EXPECT_FALSE(fromRawValue<SpeakerLabeling>("Numbered"));
  EXPECT_THROW(decode<SpeakerLabeling>(Json("owner")), DecodingError);
}
