#pragma once
// The user's choices of what sync carries.
#include "TolvaCore/Json.hpp"
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::SyncUI {

enum class SyncContent { recordingsAndTranscripts, transcriptsOnly };
enum class SoundFromOtherDevices { whenPlayed, keepAll };

struct SyncChoices {
  SyncContent content = SyncContent::recordingsAndTranscripts;
  bool sendsSoundOverMobileData = false;
  SoundFromOtherDevices soundFromOtherDevices = SoundFromOtherDevices::whenPlayed;

  bool operator==(const SyncChoices&) const = default;

  // {"content", "sendsSoundOverMobileData", "soundFromOtherDevices"} in that
  // order. Reading needs all three keys and ignores others; a missing key, a
  // wrong JSON type or an unknown raw value throws TolvaCore::DecodingError.
  TolvaCore::Json toJson() const;
  static SyncChoices fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::SyncUI

namespace tolva::TolvaCore {
template <>
struct RawCases<SyncUI::SyncContent> {
  static constexpr bool listable = true;
  static constexpr RawCase<SyncUI::SyncContent> table[] = {
      {SyncUI::SyncContent::recordingsAndTranscripts, "recordingsAndTranscripts"},
      {SyncUI::SyncContent::transcriptsOnly, "transcriptsOnly"},
  };
};
template <>
struct RawCases<SyncUI::SoundFromOtherDevices> {
  static constexpr bool listable = true;
  static constexpr RawCase<SyncUI::SoundFromOtherDevices> table[] = {
      {SyncUI::SoundFromOtherDevices::whenPlayed, "whenPlayed"},
      {SyncUI::SoundFromOtherDevices::keepAll, "keepAll"},
  };
};
}  // namespace tolva::TolvaCore
