#pragma once
#include "Records/SyncDevice.hpp"
#include "TolvaCore/Date.hpp"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace tolva::TolvaSync {

// What is known of a library in the cloud before joining it.
struct LibrarySummary {
  // What this device could open with its library key.
  struct Sealed {
    enum class Kind { readable, keyMissing };
    Kind kind = Kind::keyMissing;
    std::optional<Records::SyncDevice> lastChangeDevice;  // readable: the author of the latest change, when known
    std::vector<Records::SyncDevice> devices;             // readable: by name

    static Sealed keyMissing() { return {}; }
    static Sealed readable(std::optional<Records::SyncDevice> lastChangeDevice, std::vector<Records::SyncDevice> devices) {
      return {Kind::readable, std::move(lastChangeDevice), std::move(devices)};
    }
    bool operator==(const Sealed&) const = default;
  };

  std::int64_t recordingCount = 0;
  std::int64_t folderCount = 0;
  std::optional<TolvaCore::Date> lastChange;
  Sealed sealed;

  bool keyIsOnThisDevice() const { return sealed.kind != Sealed::Kind::keyMissing; }
  std::optional<std::string> lastChangeDeviceName() const {
    if (!sealed.lastChangeDevice) return std::nullopt;
    return sealed.lastChangeDevice->name;
  }
  bool operator==(const LibrarySummary&) const = default;
};

// Whether the cloud holds a library: found with its summary, or none.
struct LibraryLookup {
  std::optional<LibrarySummary> found;

  static LibraryLookup none() { return {}; }
  bool operator==(const LibraryLookup&) const = default;
};

class LibraryStartError : public std::exception {
 public:
  enum class Kind {
    libraryAlreadyInCloud,  // no new library is started over one in the cloud
    nothingStarted,         // no started library waits for confirmation
  };
  static LibraryStartError libraryAlreadyInCloud() { return LibraryStartError(Kind::libraryAlreadyInCloud); }
  static LibraryStartError nothingStarted() { return LibraryStartError(Kind::nothingStarted); }

  Kind kind() const { return kind_; }
  bool operator==(const LibraryStartError& other) const { return kind_ == other.kind_; }
  const char* what() const noexcept override {
    return kind_ == Kind::libraryAlreadyInCloud ? "LibraryStartError.libraryAlreadyInCloud"
                                                : "LibraryStartError.nothingStarted";
  }

 private:
  explicit LibraryStartError(Kind kind) : kind_(kind) {}
  Kind kind_;
};

}  // namespace tolva::TolvaSync
