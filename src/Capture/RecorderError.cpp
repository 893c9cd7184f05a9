#include "Capture/RecorderError.hpp"

#include "AudioIO/AudioIOError.hpp"

#include <system_error>

namespace tolva::Capture {

RecorderError RecorderError::converting(std::exception_ptr error, Origin origin) {
  const auto wrap = [origin](std::int64_t code) {
    return origin == Origin::startingCaptureSource ? engineFailed(code) : fileFailed(code);
  };
  try {
    std::rethrow_exception(error);
  } catch (const RecorderError& recorderError) {
    return recorderError;
  } catch (const std::system_error& systemError) {
    return wrap(systemError.code().value());
  } catch (const AudioIO::AudioIOError& audioError) {
    return wrap(static_cast<std::int64_t>(audioError.kind()));
  } catch (...) {
    return wrap(0);
  }
}

const char* RecorderError::what() const noexcept {
  switch (kind_) {
    case Case::sessionFailed: return "sessionFailed";
    case Case::engineFailed: return "engineFailed";
    case Case::fileFailed: return "fileFailed";
    case Case::microphonePermissionDenied: return "microphonePermissionDenied";
    case Case::invalidState: return "invalidState";
    case Case::noInputAvailable: return "noInputAvailable";
    case Case::stalled: return "stalled";
  }
  return "RecorderError";
}

}  // namespace tolva::Capture
