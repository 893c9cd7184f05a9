#include "Modes/ModePolicy.hpp"

#include "Printers.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace tolva::Modes;
using namespace tolva::TolvaCore;

namespace {

using enum RecordingMode;
using enum SessionType;
const auto none = std::nullopt;
SpeakerCountHint exactly(std::int64_t n) { return SpeakerCountHint::exactly(n); }
SpeakerCountHint between(std::int64_t lower, std::int64_t upper) { return SpeakerCountHint::between(lower, upper); }
const SpeakerCountHint unknown = SpeakerCountHint::unknown();

struct Row {
  RecordingMode mode;
  std::optional<SessionType> sessionType;
  std::optional<std::int64_t> declared;
  SpeakerCountHint oneTrack;
  SpeakerCountHint twoTracks;
};

}  // namespace

TEST(SpeakerCountHintRulesTest, HintsFollowTheModeAndTheDeclaredParticipants) {
  // clang-format off
  const Row table[] = {
      {session,      none,       none, exactly(2),     exactly(1)},
      {session,      individual, none, exactly(2),     exactly(1)},
      {session,      couple,     none, exactly(3),     exactly(2)},
      {session,      family,     none, between(3, 6),  between(2, 5)},
      {session,      family,     0,    between(3, 6),  between(2, 5)},
      {session,      family,     1,    between(3, 6),  exactly(1)},
      {session,      family,     4,    exactly(4),     exactly(4)},
      {session,      couple,     -3,   exactly(3),     exactly(2)},
      {meeting,      none,       none, unknown,        unknown},
      {meeting,      none,       0,    unknown,        unknown},
      {meeting,      none,       1,    unknown,        between(1, 3)},
      {meeting,      none,       2,    between(2, 4),  between(1, 4)},
      {meeting,      none,       3,    between(2, 5),  between(1, 5)},
      {meeting,      none,       6,    between(4, 8),  between(4, 8)},
      {meeting,      family,     6,    between(4, 8),  between(4, 8)},
      {lecture,      none,       none, unknown,        unknown},
      {lecture,      couple,     5,    unknown,        unknown},
      {conversation, none,       none, unknown,        unknown},
      {conversation, none,       0,    unknown,        unknown},
      {conversation, none,       -1,   unknown,        unknown},
      {conversation, none,       1,    exactly(1),     exactly(1)},
      {conversation, individual, 5,    exactly(5),     exactly(5)},
  };
  // clang-format on
  for (const auto& row : table) {
    const auto policy = ModePolicy::of(row.mode);
    SCOPED_TRACE(std::string(rawValue(row.mode)) + " declared " +
                 (row.declared ? std::to_string(*row.declared) : "none"));
    EXPECT_EQ(policy.speakerCountHint(row.sessionType, row.declared), row.oneTrack);
    EXPECT_EQ(policy.twoTrackSpeakerCountHint(row.sessionType, row.declared), row.twoTracks);
  }
}

TEST(SpeakerCountHintRulesTest, AHugeDeclaredCountDoesNotOverflow) {
  constexpr auto most = std::numeric_limits<std::int64_t>::max();
  const auto meeting = ModePolicy::of(RecordingMode::meeting);
  EXPECT_EQ(meeting.speakerCountHint(none, most), between(most - 2, most));
  EXPECT_EQ(meeting.twoTrackSpeakerCountHint(none, most - 1), between(most - 3, most));
}

TEST(SpeakerCountHintRulesTest, OnlyAConversationWithOneParticipantSkipsSeparation) {
  const std::optional<std::int64_t> declaredCounts[] = {none, 0, 1, 2, 7};
  for (const auto mode : allCases<RecordingMode>())
    for (const auto declared : declaredCounts)
      EXPECT_EQ(ModePolicy::of(mode).separatesSpeakers(declared), !(mode == conversation && declared == 1))
          << rawValue(mode) << " " << declared.value_or(-99);
}
