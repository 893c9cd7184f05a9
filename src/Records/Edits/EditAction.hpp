#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tolva::Records {

// One correction of a transcript. Stored, synced and kept in division undo
// records in the same JSON form, so its case and field names never change.
struct EditAction {
  struct SetText {
    TolvaCore::Uuid segment;
    std::string text;
    bool operator==(const SetText&) const = default;
  };
  struct SetSpeaker {
    TolvaCore::Uuid segment;
    std::optional<TolvaCore::SpeakerID> speaker;  // none clears it
    bool operator==(const SetSpeaker&) const = default;
  };
  // Cuts before word `atWordIndex`; the second half becomes `newSegmentID`.
  struct Split {
    TolvaCore::Uuid segment;
    std::int64_t atWordIndex = 0;
    TolvaCore::Uuid newSegmentID;
    std::optional<std::string> firstText;
    std::optional<std::string> secondText;
    bool operator==(const Split&) const = default;
  };
  // Joins `second` onto the end of `first`.
  struct Merge {
    TolvaCore::Uuid first;
    TolvaCore::Uuid second;
    bool operator==(const Merge&) const = default;
  };
  struct SetVerified {
    TolvaCore::Uuid segment;
    bool isVerified = false;
    bool operator==(const SetVerified&) const = default;
  };
  // Every segment of `speaker` is given `into`.
  struct JoinSpeaker {
    TolvaCore::SpeakerID speaker;
    TolvaCore::SpeakerID into;
    bool operator==(const JoinSpeaker&) const = default;
  };
  // Undoes the earlier edit `edit`.
  struct Revert {
    TolvaCore::Uuid edit;
    bool operator==(const Revert&) const = default;
  };

  std::variant<SetText, SetSpeaker, Split, Merge, SetVerified, JoinSpeaker, Revert> value;

  // The segment the action works on: `first` of a merge; none for joining
  // speakers and for reverts.
  std::optional<TolvaCore::Uuid> segmentID() const;
  bool isSpeakerEdit() const {
    return std::holds_alternative<SetSpeaker>(value) || std::holds_alternative<JoinSpeaker>(value);
  }
  // setText, split, merge and setVerified.
  bool isTextEdit() const;
  const Revert* revert() const { return std::get_if<Revert>(&value); }

  bool operator==(const EditAction&) const = default;

  // {"caseName": {labelled fields}}, absent optionals left out, the joined
  // speaker under "_0". Reading takes exactly one case key and ignores others.
  TolvaCore::Json toJson() const;
  static EditAction fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Records
