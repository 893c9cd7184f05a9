#include "AudioIO/AudioIOError.hpp"

#include <cmath>
#include <utility>

namespace tolva::AudioIO {

AudioIOError::AudioIOError(Case kind, std::string name, double rate)
    : kind_(kind), name_(std::move(name)), rate_(rate) {}

AudioIOError AudioIOError::cannotOpen(std::string fileName) {
  return {Case::cannotOpen, std::move(fileName), 0};
}
AudioIOError AudioIOError::readFailed(std::string fileName) {
  return {Case::readFailed, std::move(fileName), 0};
}
AudioIOError AudioIOError::unsupportedContainer(std::string fileExtension) {
  return {Case::unsupportedContainer, std::move(fileExtension), 0};
}
AudioIOError AudioIOError::writeFailed(std::string fileName) {
  return {Case::writeFailed, std::move(fileName), 0};
}
AudioIOError AudioIOError::writerFinished() { return {Case::writerFinished, {}, 0}; }
AudioIOError AudioIOError::invalidSampleRate(double rate) {
  return {Case::invalidSampleRate, {}, rate};
}

const char* AudioIOError::what() const noexcept {
  switch (kind_) {
    case Case::cannotOpen: return "cannotOpen";
    case Case::readFailed: return "readFailed";
    case Case::unsupportedContainer: return "unsupportedContainer";
    case Case::writeFailed: return "writeFailed";
    case Case::writerFinished: return "writerFinished";
    case Case::invalidSampleRate: return "invalidSampleRate";
  }
  return "AudioIOError";
}

bool AudioIOError::operator==(const AudioIOError& other) const {
  const bool sameRate =
      rate_ == other.rate_ || (std::isnan(rate_) && std::isnan(other.rate_));
  return kind_ == other.kind_ && name_ == other.name_ && sameRate;
}

}  // namespace tolva::AudioIO
