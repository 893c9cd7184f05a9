#include "AppModel/TouchRows.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::AppModel {

namespace {

using Row = RecordingControl::SessionRow;
constexpr double secondsPerDay = 86'400;

Row::State stateOf(const Records::Session& session) {
  if (session.stage != TolvaCore::JobStage::readyForReview) return Row::State::processing;
  return session.verifiedAt ? Row::State::verified : Row::State::toReview;
}

Row::AudioFate audioFate(const Records::Session& session, std::int64_t days, bool keepsForever, TolvaCore::Date now) {
  if (session.audioDestroyedAt) return {Row::AudioFate::Deleted{}};
  if (!session.verifiedAt || keepsForever) return {Row::AudioFate::Kept{}};
  const auto due = session.verifiedAt->advanced(static_cast<double>(days) * secondsPerDay);
  const auto left = std::ceil(due.secondsSince(now) / secondsPerDay);
  return {Row::AudioFate::DeletesIn{std::max<std::int64_t>(0, static_cast<std::int64_t>(left))}};
}

}  // namespace

RecordingControl::FolderRef folderRef(const Records::Folder& folder) {
  return {folder.id, folder.kind, folder.name, folder.displayCode};
}

RecordingControl::SessionRow sessionRow(const Records::Session& session, std::int64_t segmentsToCheck,
                                        std::int64_t markedMoments, std::int64_t audioDaysAfterApproval,
                                        bool keepsAudioForever, TolvaCore::Date now) {
  return {session.id,
          session.title,
          session.date,
          session.durationSeconds,
          stateOf(session),
          segmentsToCheck,
          markedMoments,
          audioFate(session, audioDaysAfterApproval, keepsAudioForever, now),
          std::nullopt,
          std::nullopt,
          false};
}

}  // namespace tolva::AppModel
