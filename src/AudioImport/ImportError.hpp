#pragma once
#include <exception>

namespace tolva::AudioImport {

// Why a sound or movie file could not be described or imported. It carries
// the case only; the screens word it.
class ImportError : public std::exception {
 public:
  enum class Case {
    unsupportedType,   // no importable type fits the file
    noAudioTrack,      // the file has no sound
    unreadable,        // the file, its sound track or its format cannot be read
    tooShort,          // under AudioImporter::minimumDuration, or no finite duration
    protectedContent,  // the sound is encrypted
    copyFailed,        // a file system step of the import failed
  };

  explicit ImportError(Case kind) : kind_(kind) {}

  Case kind() const { return kind_; }
  // The case's name, e.g. "tooShort".
  const char* what() const noexcept override;

  bool operator==(const ImportError& other) const { return kind_ == other.kind_; }

 private:
  Case kind_;
};

}  // namespace tolva::AudioImport
