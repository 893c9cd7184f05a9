#include "RecordingScreens/PermissionView.hpp"

#include <gtest/gtest.h>

namespace tolva::RecordingScreens {
namespace {

using DesktopRecording::MacRecordingState;
using DesktopRecording::PermissionState;
using DesktopRecording::RecordingPermission;
using Source = DesktopRecording::MacRecordingSource;

MacRecordingState asking(Source source, PermissionState microphone, PermissionState systemAudio) {
  MacRecordingState state;
  state.phase = MacRecordingState::Phase::permissions;
  state.source = source;
  state.microphonePermission = microphone;
  state.systemAudioPermission = systemAudio;
  return state;
}

std::vector<RecordingPermission> permissionsOf(const PermissionView& view) {
  std::vector<RecordingPermission> list;
  for (const auto& row : view.rows) list.push_back(row.permission);
  return list;
}

TEST(PermissionView, ACallAsksForBothWithEverythingToGrantThem) {
  const auto view = PermissionView::of(asking(Source::call, PermissionState::notAsked, PermissionState::notAsked));
  EXPECT_EQ(view.title, "Two permissions to record a call");
  EXPECT_TRUE(view.explanation.starts_with("The desktop asks you once for each. Tolva records only while"));
  EXPECT_EQ(permissionsOf(view), (std::vector{RecordingPermission::microphone, RecordingPermission::systemAudio}));
  EXPECT_EQ(view.rows[0].description, "Your side of the conversation.");
  EXPECT_EQ(view.rows[1].description,
            "The other side: the sound the computer plays. Sound only. Tolva never asks to record your screen.");
  EXPECT_FALSE(view.microphoneCard);
  EXPECT_TRUE(view.systemAudioCard);  // also before anything was refused
  EXPECT_TRUE(view.silenceNote);
  EXPECT_TRUE(view.offersMicrophoneOnly);
  EXPECT_FALSE(view.canContinue);
}

TEST(PermissionView, WhatShowsForEachSourceAndAnswer) {
  struct Case {
    const char* name;
    Source source;
    PermissionState microphone, systemAudio;
    std::size_t rows;
    bool microphoneCard, systemAudioCard, silenceNote, microphoneOnly, canContinue;
  };
  const Case cases[] = {
      {"microphone, not asked", Source::microphoneOnly, PermissionState::notAsked, PermissionState::notAsked, 1, false,
       false, false, false, false},
      {"microphone, refused", Source::microphoneOnly, PermissionState::refused, PermissionState::allowed, 1, true, false,
       false, false, false},
      {"computer sound, not asked", Source::macSoundOnly, PermissionState::notAsked, PermissionState::notAsked, 1,
       false, true, true, true, false},
      {"call, microphone refused", Source::call, PermissionState::refused, PermissionState::allowed, 2, true, false,
       true, false, false},
      {"call, both allowed", Source::call, PermissionState::allowed, PermissionState::allowed, 2, false, false, true,
       true, true},
  };
  for (const auto& c : cases) {
    const auto view = PermissionView::of(asking(c.source, c.microphone, c.systemAudio));
    EXPECT_EQ(view.rows.size(), c.rows) << c.name;
    EXPECT_EQ(view.microphoneCard.has_value(), c.microphoneCard) << c.name;
    EXPECT_EQ(view.systemAudioCard.has_value(), c.systemAudioCard) << c.name;
    EXPECT_EQ(view.silenceNote.has_value(), c.silenceNote) << c.name;
    EXPECT_EQ(view.offersMicrophoneOnly, c.microphoneOnly) << c.name;
    EXPECT_EQ(view.canContinue, c.canContinue) << c.name;
  }
  const auto sound = PermissionView::of(asking(Source::macSoundOnly, PermissionState::notAsked, PermissionState::notAsked));
  EXPECT_EQ(sound.title, "Allow Tolva to record the computer\u2019s sound");
  EXPECT_EQ(sound.rows[0].description, "The sound the computer plays. Sound only. Tolva never asks to record your screen.");
  EXPECT_EQ(permissionStateText(PermissionState::refused), "Not allowed");
  EXPECT_EQ(permissionStateText(PermissionState::allowed), "Allowed");
  EXPECT_EQ(permissionStateText(PermissionState::notAsked), "");
  // Out of the permissions step nothing can continue from here.
  auto done = asking(Source::call, PermissionState::allowed, PermissionState::allowed);
  done.phase = MacRecordingState::Phase::setup;
  EXPECT_FALSE(PermissionView::of(done).canContinue);
}

}  // namespace
}  // namespace tolva::RecordingScreens
