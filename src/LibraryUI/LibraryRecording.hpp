#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tolva::LibraryUI {

// Where a recording's sound came from.
struct LibrarySource {
  struct Microphone {
    bool operator==(const Microphone&) const = default;
  };
  // Sound played on this computer, by one application or all of them.
  struct App {
    std::string name;
    bool withMicrophone = false;
    bool operator==(const App&) const = default;
  };
  struct Imported {
    bool operator==(const Imported&) const = default;
  };
  std::variant<Microphone, App, Imported> value;
  bool operator==(const LibrarySource&) const = default;
};

// The device of the synced library that made a recording.
struct RecordedOn {
  struct ThisDevice {
    bool operator==(const ThisDevice&) const = default;
  };
  struct OtherDevice {
    std::string name;
    bool operator==(const OtherDevice&) const = default;
  };
  std::variant<ThisDevice, OtherDevice> value;
  bool operator==(const RecordedOn&) const = default;
};

// One row of the library list. A plain value: copied freely, compared field
// by field; two values with one `id` are the same row.
struct LibraryRecording {
  // Where the recording's transcript stands.
  struct Status {
    struct Waiting {
      bool operator==(const Waiting&) const = default;
    };
    // A job runs; the share done, 0 to 1, when one is reported.
    struct Transcribing {
      std::optional<double> fraction;
      bool operator==(const Transcribing&) const = default;
    };
    struct WaitingForAnotherDevice {
      bool operator==(const WaitingForAnotherDevice&) const = default;
    };
    // Made, awaiting the user's check of `places` places (0 or more).
    struct ToCheck {
      std::int64_t places = 0;
      bool operator==(const ToCheck&) const = default;
    };
    struct Ready {
      bool operator==(const Ready&) const = default;
    };
    std::variant<Waiting, Transcribing, WaitingForAnotherDevice, ToCheck, Ready> value;
    bool operator==(const Status&) const = default;
  };

  TolvaCore::Uuid id;
  std::string title;
  TolvaCore::Date date;
  double durationSeconds = 0;
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::conversation;
  LibrarySource source;
  RecordedOn recordedOn;
  std::optional<TolvaCore::Uuid> folderID;
  Status status;

  // The status is toCheck, whatever the number of places.
  bool needsCheck() const { return std::holds_alternative<Status::ToCheck>(status.value); }
  // Transcribing (with or without a fraction), waiting, or waiting for
  // another device.
  bool isInProgress() const {
    return std::holds_alternative<Status::Transcribing>(status.value) ||
           std::holds_alternative<Status::Waiting>(status.value) ||
           std::holds_alternative<Status::WaitingForAnotherDevice>(status.value);
  }

  bool operator==(const LibraryRecording&) const = default;
};

}  // namespace tolva::LibraryUI
