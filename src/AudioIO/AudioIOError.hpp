#pragma once
#include <exception>
#include <string>

namespace tolva::AudioIO {

// The one error of sound file reading and writing. It carries the case and its
// payload only; callers turn it into words for people.
class AudioIOError : public std::exception {
 public:
  enum class Case {
    cannotOpen,            // payload: file name
    readFailed,            // payload: file name
    unsupportedContainer,  // payload: lower-cased file extension
    writeFailed,           // payload: file name
    writerFinished,        // no payload
    invalidSampleRate,     // payload: the rate
  };

  static AudioIOError cannotOpen(std::string fileName);
  static AudioIOError readFailed(std::string fileName);
  static AudioIOError unsupportedContainer(std::string fileExtension);
  static AudioIOError writeFailed(std::string fileName);
  static AudioIOError writerFinished();
  static AudioIOError invalidSampleRate(double rate);

  Case kind() const { return kind_; }
  // The file name or extension of the cases that carry one, else empty.
  const std::string& name() const { return name_; }
  // The refused rate of `invalidSampleRate`, else 0.
  double rate() const { return rate_; }

  // The case's name, e.g. "cannotOpen".
  const char* what() const noexcept override;

  // Equal by case and payload (a NaN rate equals a NaN rate, so an error
  // compares equal to its own copy).
  bool operator==(const AudioIOError& other) const;

 private:
  AudioIOError(Case kind, std::string name, double rate);

  Case kind_;
  std::string name_;
  double rate_;
};

}  // namespace tolva::AudioIO
